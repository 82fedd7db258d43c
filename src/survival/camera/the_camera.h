#pragma once

#include <memory>

#include "data/tools/component_single_get.h"

namespace engine {
class Camera;
}

namespace Thornvale {

class PlayerData;

/// When the mouse turns the view: while the right button is held, from one right click to the next, always or never.
enum class FreelookMode { Hold = 0, Toggle = 10, Always = 20, Never = 30 };
ENGINE_ENUM(FreelookMode, Hold, Toggle, Always, Never);

/// The view of a survival scene. It drives a rig of two objects: a follow point that stays with the player and carries
/// the turn and the pitch, and below that a view point whose distance is the zoom. The camera copies the view point.
class TheCamera : public ComponentSingleGet<TheCamera> {
 public:
  bool move_enabled = true;
  float rotate_speed = 120;  ///< Degrees per second.
  float zoom_speed = 0.5F;
  float zoom_in_max = 0.5F;  ///< The distance is `follow_offset` times one minus the zoom.
  float zoom_out_max = 1;
  bool smooth_camera = false;
  float smooth_speed = 10;
  float smooth_rotate_speed = 90;
  float rotate_speed_touch = 10;
  float zoom_speed_touch = 1;
  FreelookMode freelook_mode = FreelookMode::Hold;
  float freelook_speed_x = 150;
  float freelook_speed_y = 120;
  float freelook_max_up = 0.4F;  ///< Limits of the view direction's y.
  float freelook_max_down = 0.8F;
  engine::Ref<engine::SceneObject> follow_target;  ///< The first player, if left empty.
  engine::Vec3 follow_offset;

  float current_zoom = 0;  ///< Kept in the save.
  /// The follow point. The camera keeps whatever pitch others give it.
  engine::Ref<engine::SceneObject> cam_target;

  static void Describe(engine::Type<TheCamera>& type);

  static engine::Ref<TheCamera> Get() { return _instance; }
  /// The scene's main camera where there is no survival camera.
  static engine::Ref<engine::Camera> GetCamera();
  engine::Ref<engine::Camera> GetCam() const { return cam; }

  /// Locks and hides the pointer, for free look.
  void SetLockMode(bool locked);
  /// Only in `FreelookMode::Toggle`.
  void ToggleLock();
  bool IsLocked() const { return is_locked; }
  bool IsFreelook() const;
  bool IsFreeRotation() const { return IsFreelook(); }

  /// Jumps there at once.
  void MoveToTarget(engine::Vec3 target);
  void Shake(float intensity = 2, float duration = 0.5F);
  /// Added to `follow_offset`.
  void SetZoom(float zoom) { current_zoom = zoom; }
  void SetOffset(engine::Vec3 offset) { custom_offset = offset; }

  bool IsInside(engine::Vec2 screen_pos) const;
  /// The view's forward and right on the ground plane.
  engine::Vec3 GetFacingFront() const;
  engine::Vec3 GetFacingRight() const;
  engine::Vec3 GetFacingDir() const { return Forward(); }
  engine::Quat GetFacingRotation() const { return engine::LookRotation(GetFacingFront()); }
  engine::Quat GetRotation() const { return GetFacingRotation(); }
  engine::Vec3 GetTargetPos() const { return cam_target->Position(); }
  engine::Quat GetTargetRotation() const { return cam_target->Rotation(); }
  engine::Vec3 GetTargetPosOffsetFace(float dist) const { return GetTargetPos() + GetFacingFront() * dist; }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

  engine::Routine RestoreZoom();
  void UpdateControls();
  void UpdateCamera();
  void UpdateFreeCamera();
  /// Brings the rig to the followed object, the wanted rotation and the zoom.
  void Follow(engine::Quat wanted);
  void UpdateShake();

  engine::Vec3 custom_offset;
  engine::Vec3 current_vel;
  float add_rotate = 0;  ///< This frame's turn, in degrees per second.
  bool is_locked = false;
  engine::Ref<engine::SceneObject> cam_target_transform;  ///< The view point.
  engine::Ref<engine::Camera> cam;
  float shake_timer = 0;
  float shake_intensity = 1;
  std::shared_ptr<PlayerData> playerData;  ///< Set once the saved zoom has been read.

  static inline engine::Ref<TheCamera> _instance;
};

}  // namespace Thornvale
