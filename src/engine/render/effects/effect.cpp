/*
 * Turns an effect's colour into the packed vertex colour its triangles carry, dimmed by the
 * daylight unless the effect is additive or glows.
 */
#include "engine/render/effects/effect.h"

#include "engine/prelude.h"
#include "engine/render/triangle_list.h"

namespace engine {

void Effect::Describe(Type<Effect>& type) {
  type.Field("additive", &Effect::additive);
  type.Field("glows", &Effect::glows);
}

PackedColor Effect::VertexColor(const Color& color, const Vec3& daylight) const {
  if (additive) return Glowing(color);
  return Premultiplied(glows ? color : color * Color{daylight.r, daylight.g, daylight.b});
}

}  // namespace engine
