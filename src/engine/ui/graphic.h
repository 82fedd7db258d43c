#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect.h"

namespace engine {
class Material;
}

namespace engine::ui {

class Painter;

/// Something drawn in a rectangle: the base of `Image` and `Text`. An object has at most one.
class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  Ref<Material> material;     ///< Optional. The interface is unlit, so only its colour counts.
  bool takes_pointer = true;  ///< Whether the pointer and ray tests hit it, however clear it is.

  static void Describe(Type<Graphic>& type);

  Ref<Rect> GetRect() const;

  /// A second colour that multiplies `color`: controls show their state with it. It fades in real time.
  Color Tint() const;
  void FadeTint(Color target, float seconds);
  void SetTint(Color tint) { FadeTint(tint, 0); }

  virtual void Paint(Painter& painter, const Area& area) const = 0;

 private:
  void OnCreated() override;

  Color tint_from_{1, 1, 1, 1};
  Color tint_to_{1, 1, 1, 1};
  float fade_start_ = 0;  ///< Unscaled seconds.
  float fade_seconds_ = 0;
};

}  // namespace engine::ui
