#include "engine/ui/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/interface.h"
#include "engine/ui/projection.h"
#include "engine/ui/rect.h"

namespace engine::ui {

ENGINE_REGISTER(Canvas);

namespace {

std::vector<Ref<Canvas>> enabled_canvases;

/// From a space whose origin is the screen's middle and whose unit is `scale` pixels, to homogeneous pixels. A point at
/// depth z appears smaller by `w_at_zero + z * w_per_depth`.
Mat4 CenteredView(float scale, float w_at_zero, float w_per_depth) {
  const Vec4 middle(Screen::Size() / 2.0F, 0, 1);
  return {Vec4(scale, 0, 0, 0), Vec4(0, scale, 0, 0), middle * w_per_depth, middle * w_at_zero};
}

/// How far from the eye a plane is, in pixels, when a unit on it covers one pixel.
float FocalLength(const Camera& camera) {
  return Screen::Size().y / 2 / std::tan(glm::radians(camera.field_of_view) / 2);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("mode", &Canvas::mode);
  type.Field("order", &Canvas::order);
  type.Field("camera", &Canvas::camera);
  type.Field("distance", &Canvas::distance);
  type.Field("reference_size", &Canvas::reference_size);
}

std::span<const Ref<Canvas>> Canvas::All() { return enabled_canvases; }

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
  const Ref<Canvas> own = object.GetComponent<Canvas>();
  if (own && own->mode == CanvasMode::kWorld) return own;
  const Ref<Canvas> outer = object.Parent() ? RootOf(*object.Parent()) : Ref<Canvas>();
  return outer ? outer : own;
}

bool Canvas::IsRoot() const { return RootOf(*Owner()).Get() == this; }

float Canvas::ScaleFactor() const {
  const Vec2 scales = Screen::Size() / reference_size;
  return std::min(scales.x, scales.y);
}

Mat4 Canvas::ToScreen(const SceneObject& object) const {
  // Going through local poses, not world ones, keeps a camera canvas from trembling far from the world's origin.
  if (Owner() != &object) return ToScreen(*object.Parent()) * LocalMatrix(object);
  return OwnSpaceToScreen();
}

Mat4 Canvas::OwnSpaceToScreen() const {
  const Ref<Camera> viewer = Viewer();
  if (mode != CanvasMode::kWorld)
    return CenteredView(ScaleFactor(), 1, viewer ? ScaleFactor() / FocalLength(*viewer) : 0);
  if (!viewer) return Mat4(0);

  const SceneObject& eye = *viewer->Owner();
  Mat4 from_eye = Owner()->WorldMatrix();
  from_eye[3] -= Vec4(eye.Position(), 0);
  return CenteredView(FocalLength(*viewer), 0, 1) * glm::mat4_cast(glm::inverse(eye.Rotation())) * from_eye;
}

Ref<Camera> Canvas::Viewer() const {
  if (mode == CanvasMode::kOverlay) return {};
  return camera ? camera : Camera::Main();
}

void Canvas::Refresh() {
  if (!IsRoot()) return;
  CoverScreen();
  Rect::Of(*Owner())->RebuildLayout();
}

void Canvas::CoverScreen() {
  if (mode == CanvasMode::kWorld) return;
  SceneObject& object = *Owner();
  const Ref<Rect> rect = Rect::Of(object);
  for (const int axis : {0, 1}) rect->Assign(axis, 0, Screen::Size()[axis] / ScaleFactor());

  if (const Ref<Camera> viewer = Viewer()) {
    const SceneObject& eye = *viewer->Owner();
    object.SetPosition(eye.Position() + eye.Forward() * distance);
    object.SetRotation(eye.Rotation());
    object.SetLocalScale(Vec3(ScaleFactor() * distance / FocalLength(*viewer)));
  } else {
    object.SetPosition(Vec3(Screen::Size() / 2.0F, 0));
    object.SetLocalScale(Vec3(ScaleFactor()));
  }
}

void Canvas::OnCreated() { Refresh(); }

void Canvas::OnEnabled() {
  if (enabled_canvases.empty()) Renderer::SetOverlayPainter(&Interface::Paint);
  enabled_canvases.emplace_back(this);
}

void Canvas::OnDisabled() { std::erase(enabled_canvases, Ref<Canvas>(this)); }

}  // namespace engine::ui
