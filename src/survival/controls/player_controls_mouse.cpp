/*
 * Polls the pointer once a frame and turns it into events and into state that other code can
 * query. `OnFrame` runs four steps in a fixed order: the buttons set the hold flags, which the
 * motion timer and the press timers then read, and pinches come last. A gesture casts two rays
 * before its event goes out, one for selectable objects and one for the floor. Their results stay
 * in `raycast_list` and `floor_pos` until the next cast, so listeners and getters see the same
 * hit.
 */
#include "survival/controls/player_controls_mouse.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "survival/camera/the_camera.h"
#include "survival/controls/player_controls.h"
#include "survival_ui/hud/player_ui.h"
#include "survival_ui/the_ui.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kLongClickSeconds = 0.5F;
constexpr float kHoldSeconds = 0.2F;
constexpr float kLongClickSlackPixels = 5;
constexpr float kMotionPixels = 0.01F;
constexpr float kMaxTwistDegrees = 45;  ///< In one frame.
constexpr float kObjectReach = 99;      ///< Metres, as are the next two.
constexpr float kFloorReach = 100;
constexpr float kWorldPointDepth = 10;

// Decides whether the object cast may find anything. The floor cast does not ask, so placing a
// building still gets a floor point. A missing interface or HUD counts as no obstacle.
bool AreObjectsOutOfReach() {
  const auto ui = TheUI::Get();
  const auto hud = PlayerUI::GetFirst();
  return (ui && ui->IsBlockingPanelOpened()) || (hud && hud->IsBuildMode());
}

}  // namespace

ENGINE_REGISTER(PlayerControlsMouse);

void PlayerControlsMouse::Describe(Type<PlayerControlsMouse>& type) {
  type.Order(kInputOrder);
  type.Field("selectable_layer", &PlayerControlsMouse::selectable_layer);
  type.Field("floor_layer", &PlayerControlsMouse::floor_layer);
}

void PlayerControlsMouse::OnCreated() {
  setInstance();
  // Starting from the present position keeps the first frame from counting as movement, which
  // would set `has_mouse` for good.
  last_pos = GetMousePosition();
}

void PlayerControlsMouse::OnFrame() {
  ReadButtons();
  ReadMotion();
  FollowPress();
  ReadTwoFingers();
}

void PlayerControlsMouse::ReadButtons() {
  if (Input::KeyDown(Key::MouseLeft) && IsInGameplay()) {
    hold_start = GetMousePosition();
    // Each press starts as a possible long click with both timers at zero. `FollowPress` can
    // withdraw that state but never grants it, so a broken press needs a new button press to count
    // again.
    can_long_click = true;
    is_holding = true;
    hold_timer = 0;
    hold_total_timer = 0;
    OnMouseClick();
  }
  // A button that closes its own panel is gone by now, but its release is not meant for the floor beneath.
  if (Input::KeyUp(Key::MouseLeft) && !was_held_on_ui) OnMouseRelease();
  if (Input::KeyDown(Key::MouseRight) && IsInGameplay()) OnRightMouseClick();

  // The interface is asked once a frame while a button is held, and not at all otherwise: it walks every element.
  const bool held_left = Input::KeyHeld(Key::MouseLeft);
  const bool held_right = Input::KeyHeld(Key::MouseRight);
  const bool held = held_left || held_right;
  const bool over_ui = held && IsMouseOverUI();
  const bool in_gameplay = held && !over_ui && IsMouseInsideCamera();
  // Kept for the next frame: the release test above reads it before this line runs again, and so
  // learns where the pointer was while the button was still down.
  was_held_on_ui = held_left && over_ui;
  mouse_hold_left = held_left && in_gameplay;
  mouse_hold_right = held_right && in_gameplay;
}

void PlayerControlsMouse::ReadMotion() {
  mouse_scroll = Input::Wheel();
  mouse_delta = {Input::Axis("Mouse X"), Input::Axis("Mouse Y")};
  const bool moved = Distance(GetMousePosition(), last_pos) > kMotionPixels;
  // `last_pos` moves only with a counted movement, so slow drift adds up: at 0.004 pixels a frame
  // the third frame reaches 0.012 and counts.
  if (moved) last_pos = GetMousePosition();
  if (moved || mouse_hold_left || mouse_hold_right) using_timer = 0;
  // Added after the reset, so a frame with movement reads one frame's time, not zero.
  using_timer += Time::Delta();
  // Latches: once the pointer has been used, later idling does not clear it.
  has_mouse = has_mouse || IsUsingMouse();
}

void PlayerControlsMouse::FollowPress() {
  // Dragging onto the interface ends the press for good. Coming back with the button still down
  // does not resume it.
  is_holding = is_holding && mouse_hold_left;
  // Leaving the 5 pixel circle round the press rules out a long click, even if the pointer returns
  // to it.
  can_long_click =
      can_long_click && mouse_hold_left && Distance(hold_start, GetMousePosition()) < kLongClickSlackPixels;
  if (!is_holding) return;

  // A press still held is off the interface in this frame, which `ReadButtons` has just found.
  hold_timer += Time::Delta();
  // Not reset by the long click or the release, so after a press it keeps that press's length
  // until the next one.
  hold_total_timer += Time::Delta();
  if (can_long_click && hold_timer > kLongClickSeconds) {
    // Restarting the timer delays the hold events. A still press gives its long click after 0.5 s
    // and its first hold about 0.2 s later, near 0.7 s. A press that moved at 0.1 s gives its
    // first hold just after 0.2 s.
    hold_timer = 0;
    can_long_click = false;
    CastAndRaise(onLongClick);
  }
  if (!can_long_click && hold_timer > kHoldSeconds) CastAndRaise(onHold);
}

void PlayerControlsMouse::ReadTwoFingers() {
  zoom_value = 0;
  rotate_value = 0;
  const auto touches = Input::Touches();
  // Swaps in the new mode and yields the old one. The first frame with two fingers has no earlier
  // pair to compare with, so it just stores the positions and leaves both values at zero. A third
  // finger ends the mode.
  const bool was_zoom_mode = std::exchange(is_zoom_mode, touches.size() == 2);
  if (!is_zoom_mode) return;

  if (was_zoom_mode) {
    const Vec2 before = prev_touch2 - prev_touch1;
    const Vec2 now = touches[1].position - touches[0].position;
    // Dividing by the height makes the zoom independent of resolution: fingers going from 300 to
    // 354 pixels apart on a screen 1080 high give 0.05.
    zoom_value = (Length(now) - Length(before)) / Screen::Size().y;
    rotate_value = Clamp(SignedAngle(before, now), -kMaxTwistDegrees, kMaxTwistDegrees);
  }
  prev_touch1 = touches[0].position;
  prev_touch2 = touches[1].position;
}

void PlayerControlsMouse::OnMouseClick() {
  if (IsMouseOverUI()) return;
  MobileCheckRaycast();
  // Relies on the cast just made: of the objects under the pointer, it takes the one nearest to
  // the floor point, not the one nearest to the camera.
  if (const auto chosen = GetNearestRaycastList(floor_pos)) {
    onClick.Invoke(chosen->Position());
    onClickObject.Invoke(chosen, floor_pos);
  } else {
    onClick.Invoke(floor_pos);
    onClickFloor.Invoke(floor_pos);
  }
}

void PlayerControlsMouse::Raise(const Event<Vec3>& gesture) {
  if (!IsMouseOverUI()) CastAndRaise(gesture);
}

void PlayerControlsMouse::CastAndRaise(const Event<Vec3>& gesture) {
  MobileCheckRaycast();
  gesture.Invoke(floor_pos);
}

void PlayerControlsMouse::MobileCheckRaycast() {
  RaycastSelectables();
  RaycastFloorPos();
}

void PlayerControlsMouse::RaycastSelectables() {
  // Empties the member before the new cast, so each object loses its hover even when the cast is
  // then skipped. In that case the list stays empty and a click goes to the floor.
  for (const Ref<Selectable> select : std::exchange(raycast_list, {})) {
    if (select) select->SetHover(false);
  }
  if (AreObjectsOutOfReach()) return;
  for (const RaycastHit& hit : Physics::RaycastAll(GetMouseCameraRay(), kObjectReach, selectable_layer)) {
    const auto select = hit.object->GetComponentInParent<Selectable>();
    // An object with several colliders is hit several times but listed once. Hits without a
    // `Selectable` above them are passed over.
    if (!select || IsInRaycast(select)) continue;
    raycast_list.push_back(select);
    select->SetHover(true);
  }
}

void PlayerControlsMouse::RaycastFloorPos() {
  const Ray ray = GetMouseCameraRay();
  if (const auto hit = Physics::Raycast(ray, kFloorReach, floor_layer, Triggers::kIgnore)) {
    floor_pos = hit->point;
  } else if (const auto distance = Plane(kUp, kZero).Intersect(ray)) {
    floor_pos = ray.PointAt(*distance);
  }
}

bool PlayerControlsMouse::IsInRaycast(Ref<Selectable> select) const {
  return std::ranges::find(raycast_list, select) != raycast_list.end();
}

Ref<Selectable> PlayerControlsMouse::GetNearestRaycastList(Vec3 pos) const {
  // Filters again at the time of asking, since an object may have been destroyed or become
  // unclickable after the cast.
  Instances<Selectable> clickable;
  for (const Ref<Selectable> select : raycast_list) {
    if (select && select->CanBeClicked()) clickable.Add(select);
  }
  return clickable.Nearest(pos, kObjectReach);
}

bool PlayerControlsMouse::IsMouseOverUI() const { return !ui::Interface::Raycast(GetMousePosition()).empty(); }

bool PlayerControlsMouse::IsMouseInsideCamera() const { return TheCamera::Get()->IsInside(GetMousePosition()); }

bool PlayerControlsMouse::IsMouseHoldUI() const { return Input::KeyHeld(Key::MouseLeft); }

bool PlayerControlsMouse::IsDoubleTouch() const { return Input::Touches().size() > 1; }

Vec2 PlayerControlsMouse::GetMousePosition() const { return Input::MousePosition(); }

Vec2 PlayerControlsMouse::GetClampMousePos() const { return glm::clamp(GetMousePosition(), Vec2(0), Screen::Size()); }

Vec2 PlayerControlsMouse::GetCursorPosition() const {
  return Screen::CursorVisible() ? GetClampMousePos() : Screen::Size() / 2.0F;
}

Vec2 PlayerControlsMouse::GetScreenPos() const { return GetMousePosition() / Screen::Size(); }

Vec3 PlayerControlsMouse::GetMouseWorldPosition() const {
  return TheCamera::GetCamera()->ScreenToWorldPoint(Vec3(GetMousePosition(), kWorldPointDepth));
}

Ray PlayerControlsMouse::GetMouseCameraRay() const {
  return TheCamera::GetCamera()->ScreenPointToRay(GetCursorPosition());
}

}  // namespace Thornvale
