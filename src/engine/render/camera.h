#pragma once

#include "engine/render/roster.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along its object's forward axis, whatever the object's scale, and fills the screen. Screen points are pixels
/// from the bottom left and viewport points run from 0 to 1; the z of both is the distance ahead of the camera.
class Camera : public Component {
 public:
  float field_of_view = 60;  ///< Vertical, in degrees.
  float near_clip = 0.1F;
  float far_clip = 300;
  /// Makes this a camera for held items: it draws this object and all below it, over the world and with its own field
  /// of view, and the main camera leaves them out.
  Ref<SceneObject> held_items;

  static void Describe(Type<Camera>& type);

  /// The enabled camera that shows the world; of several, the one enabled last. Empty if there is none.
  static Ref<Camera> Main();

  /// Width over height.
  float Aspect() const;
  Rect PixelRect() const;
  View CurrentView() const;

  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  /// Both rays start on the near plane.
  Ray ViewportPointToRay(const Vec2& viewport) const;
  Ray ScreenPointToRay(const Vec2& screen) const;

 private:
  void OnEnabled() override { listing_.Join(*this); }
  void OnDisabled() override { listing_.Leave(); }

  Roster<Camera> listing_;
};

}  // namespace engine
