/*
 * Moves a survival scene's camera by way of a rig built in OnCreated, made of cam_target and its
 * child cam_target_transform. Each late frame reads the input, lets Follow place the rig, copies
 * the child's pose to the camera and adds the shake last, so the shake never enters the rig and
 * the next copy removes it. The lock state decides whether mouse movement turns the view, and the
 * zoom is written to the save once RestoreZoom has fetched it.
 */
#include "survival/camera/the_camera.h"

#include "data/save/player_data.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "survival/controls/player_controls.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival/player/player_character.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kStartPitchDegrees = 20;
constexpr float kZoomEasePerSecond = 10;
constexpr float kFreelookPitchShare = 0.5F;
constexpr float kShakeMetres = 0.02F;
// Four sways a second sideways and three and a half up and down, so the two drift apart instead of
// tracing one line.
constexpr Vec2 kShakeRadiansPerSecond{8 * kPi, 7 * kPi};

bool IsBlockedByPanel() {
  const auto ui = TheUI::Get();
  // A scene without the UI counts as unblocked.
  return ui && ui->IsBlockingPanelOpened();
}

Quat WithoutRoll(Vec3 angles) { return Euler(angles.x, angles.y, 0); }

}  // namespace

ENGINE_REGISTER(TheCamera);

void TheCamera::Describe(Type<TheCamera>& type) {
  type.Field("move_enabled", &TheCamera::move_enabled);
  type.Field("rotate_speed", &TheCamera::rotate_speed);
  type.Field("zoom_speed", &TheCamera::zoom_speed);
  type.Field("zoom_in_max", &TheCamera::zoom_in_max);
  type.Field("zoom_out_max", &TheCamera::zoom_out_max);
  type.Field("smooth_camera", &TheCamera::smooth_camera);
  type.Field("smooth_speed", &TheCamera::smooth_speed);
  type.Field("smooth_rotate_speed", &TheCamera::smooth_rotate_speed);
  type.Field("rotate_speed_touch", &TheCamera::rotate_speed_touch);
  type.Field("zoom_speed_touch", &TheCamera::zoom_speed_touch);
  type.Field("freelook_mode", &TheCamera::freelook_mode);
  type.Field("freelook_speed_x", &TheCamera::freelook_speed_x);
  type.Field("freelook_speed_y", &TheCamera::freelook_speed_y);
  type.Field("freelook_max_up", &TheCamera::freelook_max_up);
  type.Field("freelook_max_down", &TheCamera::freelook_max_down);
  type.Field("follow_target", &TheCamera::follow_target);
  type.Field("follow_offset", &TheCamera::follow_offset);
}

Ref<Camera> TheCamera::GetCamera() { return _instance ? _instance->cam : Camera::Main(); }

void TheCamera::OnCreated() {
  _instance = this;
  cam = GetComponent<Camera>();
  cam_target = SceneObject::Create("CameraTarget");
  cam_target->SetPose(Position() - follow_offset, Euler(kStartPitchDegrees, 0, 0));
  cam_target_transform = SceneObject::Create("CameraTargetCam", cam_target);
  cam_target_transform->SetLocalPosition(follow_offset);
  cam_target_transform->SetLocalRotation(Owner()->LocalRotation());
}

void TheCamera::OnFirstFrame() {
  PlayerControlsMouse::Get()->onRightClick.Add(this, [this](Vec3) { ToggleLock(); });
  StartRoutine(RestoreZoom());
}

// The pointer's state outlives the scene, and the next one may be a menu.
void TheCamera::OnDestroyed() { SetLockMode(false); }

Routine TheCamera::RestoreZoom() {
  // Until this frame has passed playerData is null, which keeps UpdateControls from writing the
  // starting zoom over the saved one.
  co_await NextFrame();
  playerData = PlayerData::Get();
  current_zoom = playerData->current_zoom;
}

void TheCamera::OnLateFrame() {
  if (!follow_target) {
    if (const auto player = PlayerCharacter::GetFirst()) follow_target = player->Owner();
    // Even when a player has just been found, the rig starts to follow only in the next frame.
    return;
  }
  if (!move_enabled) return;

  UpdateControls();
  if (IsFreelook()) {
    UpdateFreeCamera();
  } else {
    UpdateCamera();
  }
  Owner()->SetPose(cam_target_transform->Position(), cam_target_transform->Rotation());
  // UpdateControls returns early while a panel blocks and so leaves the lock as it was; the
  // pointer has to be released here.
  if (IsBlockedByPanel()) SetLockMode(false);
  UpdateShake();
}

void TheCamera::UpdateControls() {
  // Cleared before the early return, or the last turn would go on behind an open panel.
  add_rotate = 0;
  if (IsBlockedByPanel()) return;
  const auto controls = PlayerControls::Get();
  const auto mouse = PlayerControlsMouse::Get();

  add_rotate = controls->GetRotateCam() * rotate_speed + mouse->GetTouchRotate() * rotate_speed_touch;
  current_zoom += mouse->GetTouchZoom() * zoom_speed_touch + mouse->GetMouseScroll() * zoom_speed;
  // With the default limits the zoom runs from -1 to 0.5, so Follow scales the offset from twice
  // its length down to half.
  current_zoom = Clamp(current_zoom, -zoom_out_max, zoom_in_max);
  if (playerData) playerData->current_zoom = current_zoom;

  // These modes set the lock afresh each frame. Toggle is left out because its lock must last
  // between the clicks that reach ToggleLock.
  if (freelook_mode == FreelookMode::Hold) {
    SetLockMode(mouse->IsMouseHoldRight());
  } else if (freelook_mode != FreelookMode::Toggle) {
    SetLockMode(freelook_mode == FreelookMode::Always);
  }
  if (controls->IsGamePad()) Screen::SetCursorVisible(!is_locked && mouse->IsUsingMouse());
}

void TheCamera::UpdateCamera() { Follow(WithoutRoll(cam_target->EulerAngles() + kUp * (add_rotate * Time::Delta()))); }

void TheCamera::UpdateFreeCamera() {
  Vec2 input = PlayerControls::Get()->GetFreelook();
  // A gamepad can bring on free look without a lock; mouse movement then stays out of the turn.
  if (is_locked) input += PlayerControlsMouse::Get()->GetMouseDelta();

  const Quat before = cam_target->Rotation();
  // Yaw turns about the world's vertical and pitch about the rig's own right axis; WithoutRoll
  // then drops any roll that the combination leaves.
  const Quat yaw = AngleAxis(input.x * freelook_speed_x * Time::Delta(), kUp);
  const Quat pitch = AngleAxis(-input.y * freelook_speed_y * kFreelookPitchShare * Time::Delta(), cam_target->Right());
  Follow(WithoutRoll(EulerAngles(yaw * pitch * before)));

  const float view_height = cam_target_transform->Forward().y;
  // The limits are sines of the view's angle: 0.4 stops it about 24 degrees above the horizon, 0.8
  // about 53 below. Going past one undoes this frame's whole rotation, yaw included, but keeps the
  // position that Follow set.
  if (view_height > freelook_max_up || view_height < -freelook_max_down) cam_target->SetRotation(before);
}

void TheCamera::Follow(Quat wanted) {
  const float delta = Time::Delta();
  Vec3 position = follow_target->Position();
  if (smooth_camera) {
    // The default speed of 10 gives a smoothing time of 0.1 seconds. SmoothDamp carries its
    // velocity from frame to frame in current_vel, so nothing else should write to it.
    position = SmoothDamp(cam_target->Position(), position, current_vel, 1 / smooth_speed, delta);
    wanted = Slerp(cam_target->Rotation(), wanted, smooth_rotate_speed * delta);
  }
  cam_target->SetPose(position, wanted);

  const Vec3 offset = (follow_offset + custom_offset) * (1 - current_zoom);
  // Zoom and offset changes ease in even when smooth_camera is off: at 60 frames per second, each
  // frame covers about a sixth of what is left.
  cam_target_transform->SetLocalPosition(
      Lerp(cam_target_transform->LocalPosition(), offset, kZoomEasePerSecond * delta));
}

void TheCamera::UpdateShake() {
  if (shake_timer <= 0) return;
  shake_timer -= Time::Delta();
  const Vec2 phase = kShakeRadiansPerSecond * shake_timer;
  const Vec3 shake_vector = Vec3(std::cos(phase.x), std::sin(phase.y), 0) * kShakeMetres;
  // The default intensity of 2 moves the camera up to 4 centimetres along each axis.
  Owner()->Translate(shake_vector * shake_intensity);
}

void TheCamera::SetLockMode(bool locked) {
  // Acts only on a change, so the repeated calls from UpdateControls do not reset the cursor each
  // frame.
  if (is_locked == locked) return;
  is_locked = locked;
  Screen::SetCursorLocked(locked);
  Screen::SetCursorVisible(!locked);
}

void TheCamera::ToggleLock() {
  if (freelook_mode == FreelookMode::Toggle) SetLockMode(!is_locked);
}

bool TheCamera::IsFreelook() const {
  return freelook_mode != FreelookMode::Never && (is_locked || PlayerControls::IsAnyGamePad());
}

void TheCamera::MoveToTarget(Vec3 target) {
  // The camera moves by the same vector as the follow point, which keeps its view of the target
  // and leaves smoothing no distance to cover.
  Owner()->Translate(target - cam_target->Position());
  cam_target->SetPosition(target);
}

void TheCamera::Shake(float intensity, float duration) {
  shake_intensity = intensity;
  shake_timer = duration;
}

bool TheCamera::IsInside(Vec2 screen_pos) const { return cam->PixelRect().Contains(screen_pos); }

// Flattening before normalizing takes the pitch out, so looking level and looking 30 degrees down
// give the same direction.
Vec3 TheCamera::GetFacingFront() const { return Normalized(Flat(Forward())); }

Vec3 TheCamera::GetFacingRight() const { return Normalized(Flat(Owner()->Right())); }

}  // namespace Thornvale
