#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/ui/sprites/bitmap.h"

namespace engine {
class Texture;
}

namespace engine::ui {

/// The textures that all sprites and glyphs share, so that a whole interface takes a few draw calls.
class Atlas {
 public:
  /// Names a picture: what it is made from, which must live as long as the program, and which of its forms it is.
  struct Key {
    const void* source = nullptr;
    std::uint64_t variant = 0;

    bool operator==(const Key&) const = default;
  };

  /// Where a picture is.
  struct Region {
    Ref<Texture> texture;
    Vec2 lower_left{0, 0};  ///< Texture coordinates.
    Vec2 upper_right{0, 0};
    Vec2 size{0, 0};    ///< Pixels.
    Vec2 offset{0, 0};  ///< As given to `Add`.
    /// Shares of the region, from its lower left corner, as it is filtered: outside `ink` nothing shows, and inside
    /// `opaque` nothing shows through.
    engine::Rect ink{Vec2(0), Vec2(1)};
    engine::Rect opaque{Vec2(0), Vec2(0)};
  };

  /// Null if the picture is not there. A region stands until `BeginPicture`.
  static const Region* Find(const Key& key);
  static const Region& Add(const Key& key, const Bitmap& bitmap, Vec2 offset = {0, 0});

  /// A white region, for plain colour.
  static const Region& White();

  /// Starts afresh when too much has piled up, as after many changes of the window's size.
  static void BeginPicture();
};

}  // namespace engine::ui
