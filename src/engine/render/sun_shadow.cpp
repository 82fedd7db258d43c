/*
 * Fits a square, sun-facing box round the ground ahead of the camera and converts between the
 * world and the shadow map that covers it. `Follow` moves the box and stores its matrix, which the
 * other methods read, so it has to run before them.
 */
#include "engine/render/sun_shadow.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/view.h"

namespace engine {
namespace {

constexpr float kRadiusPerDistance = 0.62F;
constexpr float kDepthPerRadius = 4;  // Room for tall things between the sun and the view.

}  // namespace

void SunShadow::Follow(const View& view, const Vec3& to_sun, float distance) {
  const float radius = distance * kRadiusPerDistance;
  // With a distance of 50 and a map of 2048 texels, the radius is 31 and a texel is 62 / 2048,
  // about 0.03 metres.
  texel_metres_ = 2 * radius / static_cast<float>(map_size_);

  // A sun almost straight overhead is parallel to the usual up vector, which would leave the view
  // matrix undefined.
  const Vec3 up = std::abs(to_sun.y) > 0.999F ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  const glm::mat3 to_light(glm::lookAtLH(Vec3(0), -to_sun, up));
  // Stepping from the last centre, not from the origin, keeps a turning sun from sweeping the grid across the view.
  const Vec3 step = to_light * (view.eye + view.forward * (distance / 2) - center_);
  // The transpose of a rotation is its inverse, so this turns the rounded step back into world
  // space. With texels of 0.5, a step of 1.3 becomes 1.5.
  center_ += glm::transpose(to_light) * (glm::round(step / texel_metres_) * texel_metres_);

  const float depth = radius * kDepthPerRadius;
  view_projection_ =
      glm::orthoLH_NO(-radius, radius, -radius, radius, -depth, depth) * glm::translate(Mat4(to_light), -center_);
}

Mat4 SunShadow::WorldToMap() const {
  // Halves the range -1..1 and then shifts it by a half, giving 0..1.
  return glm::scale(glm::translate(Mat4(1), Vec3(0.5F)), Vec3(0.5F)) * view_projection_;
}

glm::ivec4 SunShadow::TexelsCovering(std::span<const Vec3> points, float margin) const {
  if (points.empty()) return glm::ivec4(0);
  const Mat4 to_map = WorldToMap();
  Vec2 low(kInfinity);
  Vec2 high(-kInfinity);
  for (const Vec3& point : points) {
    const Vec2 at = Vec2(to_map * Vec4(point, 1)) * static_cast<float>(map_size_);
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  const auto size = static_cast<float>(map_size_);
  const glm::ivec2 first(glm::clamp(glm::floor(low - margin), 0.0F, size));
  const glm::ivec2 last(glm::clamp(glm::ceil(high + margin), 0.0F, size));
  // For x from 10.4 to 12.2 and a margin of 4, the texels run from 6 to 17, so the width is 11.
  // Points wholly off one side clamp to the same edge and give 0.
  return {first, glm::max(last - first, 0)};
}

}  // namespace engine
