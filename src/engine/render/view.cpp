/*
 * Builds a camera's matrices and tests moving boxes against the six planes taken from their
 * product.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Frustum::Frustum(const Mat4& view_projection) {
  // A row dotted with a point gives one clip coordinate, so -w <= x <= w becomes the planes w + x
  // and w - x. They are not normalised; only the sign counts.
  const Mat4 rows = glm::transpose(view_projection);
  for (size_t axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = rows[3] + rows[axis];
    planes_[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::MaySee(const Bounds& box, const Vec3& sweep) const {
  const Vec3 center = box.Center();
  const Vec3 extents = box.Extents();
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    const Vec3 normal(plane);
    // A sweep counts only where it leads inwards.
    const float reach = glm::dot(glm::abs(normal), extents) + std::max(glm::dot(normal, sweep), 0.0F);
    return glm::dot(normal, center) + plane.w + reach >= 0;
  });
}

Mat4 View::WorldToView() const { return glm::translate(Mat4(glm::transpose(glm::mat3(right, up, forward))), -eye); }

Mat4 View::Projection() const {
  const Vec2 edge = half_size * near_clip;
  return glm::frustumLH_NO(-edge.x, edge.x, -edge.y, edge.y, near_clip, far_clip);
}

}  // namespace engine
