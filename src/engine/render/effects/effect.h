#pragma once

#include "engine/math/color.h"
#include "engine/render/drawable.h"
#include "engine/render/raster.h"

namespace engine {

class TriangleList;
struct View;

/// A drawable whose blended triangles are made afresh for each picture. All effects in view take one draw call.
class Effect : public Drawable {
 public:
  bool additive = false;  ///< Adds light, as sparks do, rather than covering what is behind.
  bool glows = false;     ///< Keeps its colour in the dark. Additive effects always do.

  static void Describe(Type<Effect>& type);

  /// `daylight` is what the sun and the sky shed on it.
  virtual void Paint(TriangleList& list, const View& view, const Vec3& daylight) const = 0;

 protected:
  /// After the late hooks of whatever moves the object.
  static constexpr int kEffectOrder = 1000;

  PackedColor VertexColor(const Color& color, const Vec3& daylight) const;
};

}  // namespace engine
