/*
 * Converts points between the world, the viewport and the screen for a perspective camera. The
 * viewport conversions work from a View built afresh from the object's pose and the camera's
 * fields, and the screen ones only rescale by the screen's size around them.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/prelude.h"

namespace engine {

ENGINE_REGISTER(Camera);

void Camera::Describe(Type<Camera>& type) {
  type.Order(-100);  // So that `Main` answers in other components' created hooks.
  type.Field("field_of_view", &Camera::field_of_view);
  type.Field("near_clip", &Camera::near_clip);
  type.Field("far_clip", &Camera::far_clip);
  type.Field("held_items", &Camera::held_items);
}

Ref<Camera> Camera::Main() {
  const auto& cameras = Roster<Camera>::All();
  // Searches from the back, skipping cameras for held items.
  const auto latest =
      std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* camera) { return !camera->held_items; });
  return latest == cameras.rend() ? nullptr : *latest;
}

float Camera::Aspect() const { return Screen::Size().x / Screen::Size().y; }

Rect Camera::PixelRect() const { return {Vec2(0), Screen::Size()}; }

View Camera::CurrentView() const {
  const glm::mat3 axes = glm::mat3_cast(Rotation());
  // Half the picture's height at distance 1: 60 degrees gives tan 30, about 0.577.
  const float half_height = std::tan(field_of_view * kDegToRad / 2);
  return {Position(), axes[0], axes[1], axes[2], {half_height * Aspect(), half_height}, near_clip, far_clip};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const View view = CurrentView();
  const Vec3 offset = world - view.eye;
  const float depth = Dot(offset, view.forward);
  // A point level with the eye has no projection, and dividing by its depth would fail. Points
  // behind give a negative depth.
  if (depth == 0) return kZero;
  const Vec2 across = Vec2(Dot(offset, view.right), Dot(offset, view.up)) / (view.half_size * depth);
  return {across * 0.5F + 0.5F, depth};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  return WorldToViewportPoint(world) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  const View view = CurrentView();
  // Viewport 0 to 1 becomes -1 to 1, so 0.5 is the centre.
  return view.eye + view.PictureToRay() * Vec3(Vec2(viewport) * 2.0F - 1.0F, 1) * viewport.z;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return ViewportToWorldPoint(screen / Vec3(Screen::Size(), 1));
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
  const View view = CurrentView();
  const Vec3 ahead = view.PictureToRay() * Vec3(viewport * 2.0F - 1.0F, 1);
  // `ahead` must not be normalised before this, or off-centre rays would start short of the near
  // plane.
  return {view.eye + ahead * near_clip, ahead};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const { return ViewportPointToRay(screen / Screen::Size()); }

}  // namespace engine
