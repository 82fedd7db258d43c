#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/ui/rect.h"
#include "engine/ui/sprites/shape.h"

namespace engine {
class Model;
}

namespace engine::ui {

class Painter;

/// A picture for the interface: a PNG file, a pictogram, a model's portrait, or else a generated shape.
class Sprite : public Asset, public Shape {
 public:
  std::string png;    ///< A path below the content folder.
  std::string glyph;  ///< One character. An emoji has its own colours; any other is white.
  Ref<Model> model;

  std::vector<Shape> layers;  ///< Painted over the sprite's own shape.
  Vec2 size{64, 64};          ///< Canvas units at which shapes are painted.
  /// The rim that does not stretch. A rounded shape has one anyway; a PNG's is in its pixels.
  std::optional<Sides> slice;

  static void Describe(Type<Sprite>& type);

  void Paint(Painter& painter, const Area& area) const;

 private:
  /// The sprite's pixels and how they fit a rectangle.
  struct Picture;

  void OnLoaded() override;

  const Picture& GetPicture() const;
  std::string Recipe() const;
  Picture MakePicture() const;
  Picture PaintShape() const;
  std::vector<Shape> AllLayers() const;

  mutable const Picture* picture_ = nullptr;
};

}  // namespace engine::ui
