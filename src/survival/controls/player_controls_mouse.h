#pragma once

#include <vector>

#include "data/tools/component_single_get.h"
#include "engine/core/layers.h"
#include "engine/math/geometry.h"

namespace Thornvale {

class Selectable;

/// Turns the mouse, or the first finger, into gestures on the world, and measures pinches. It acts on nothing itself.
/// Presses over the interface never reach the world.
class PlayerControlsMouse : public ComponentSingleGet<PlayerControlsMouse> {
 public:
  engine::LayerMask selectable_layer = engine::kAllLayers;
  engine::LayerMask floor_layer = engine::LayerMask::Of(9);

  // Each carries the point of the floor under the pointer.
  engine::Event<engine::Vec3> onClick;  ///< At the press. If that is on an object, the point is the object's.
  engine::Event<engine::Vec3> onRightClick;
  engine::Event<engine::Vec3> onLongClick;  ///< Once, for a press that stays still.
  engine::Event<engine::Vec3> onHold;       ///< Every frame of a press that has moved or has been a long click.
  engine::Event<engine::Vec3> onRelease;
  engine::Event<engine::Vec3> onClickFloor;                            ///< After `onClick`, if on no object.
  engine::Event<engine::Ref<Selectable>, engine::Vec3> onClickObject;  ///< After `onClick`.

  static void Describe(engine::Type<PlayerControlsMouse>& type);

  static engine::Ref<PlayerControlsMouse> Get() { return Instance(); }

  bool IsMouseOverUI() const;
  bool IsMouseInsideCamera() const;
  bool IsInGameplay() const { return !IsMouseOverUI() && IsMouseInsideCamera(); }

  /// Pixels from the bottom left.
  engine::Vec2 GetMousePosition() const;
  engine::Vec2 GetClampMousePos() const;
  /// Where rays are cast: the pointer, or the middle of the screen while it is hidden.
  engine::Vec2 GetCursorPosition() const;
  /// From 0 to 1 across the screen.
  engine::Vec2 GetScreenPos() const;
  /// The point under the pointer, 10 m ahead of the camera.
  engine::Vec3 GetMouseWorldPosition() const;
  engine::Ray GetMouseCameraRay() const;

  // What the last cast found. There is one for each gesture, and none in between.

  engine::Vec3 GetPointingPos() const { return floor_pos; }
  /// Some may have been destroyed since.
  const std::vector<engine::Ref<Selectable>>& GetRaycastList() const { return raycast_list; }
  bool IsInRaycast(engine::Ref<Selectable> select) const;
  engine::Ref<Selectable> GetNearestRaycastList(engine::Vec3 pos) const;
  /// Casts now.
  void MobileCheckRaycast();

  bool HasMouse() const { return has_mouse; }
  bool IsUsingMouse() const { return IsMovingMouse(kIdleSeconds); }
  /// Whether it moved or was held within the last `offset` seconds.
  bool IsMovingMouse(float offset = 0.1F) const { return using_timer <= offset; }
  float GetTimeSinceLastMouseMove() const { return using_timer; }
  bool IsMouseHold() const { return mouse_hold_left; }
  bool IsMouseHoldRight() const { return mouse_hold_right; }
  /// Whether the left button is down, even over the interface.
  bool IsMouseHoldUI() const;
  float GetMouseHoldDuration() const { return hold_total_timer; }
  float GetMouseScroll() const { return mouse_scroll; }
  engine::Vec2 GetMouseDelta() const { return mouse_delta; }
  /// How far two fingers spread this frame, in screen heights.
  float GetTouchZoom() const { return zoom_value; }
  /// Degrees by which two fingers twisted this frame, counter-clockwise.
  float GetTouchRotate() const { return rotate_value; }
  bool IsDoubleTouch() const;

  // Each casts and raises its event, unless the pointer is over the interface.

  void OnMouseClick();
  void OnMouseRelease() { Raise(onRelease); }
  void OnRightMouseClick() { Raise(onRightClick); }
  void OnLongMouseClick() { Raise(onLongClick); }
  void OnMouseHold() { Raise(onHold); }

 private:
  static constexpr float kIdleSeconds = 1;

  void OnCreated() override;
  void OnFrame() override;

  void ReadButtons();
  void ReadMotion();
  void FollowPress();
  void ReadTwoFingers();
  void Raise(const engine::Event<engine::Vec3>& gesture);
  /// As `Raise`, where the pointer is known to be off the interface.
  void CastAndRaise(const engine::Event<engine::Vec3>& gesture);
  void RaycastSelectables();
  void RaycastFloorPos();

  float mouse_scroll = 0;
  engine::Vec2 mouse_delta;
  bool mouse_hold_left = false;
  bool mouse_hold_right = false;
  bool was_held_on_ui = false;  ///< In the last frame.
  float using_timer = kIdleSeconds;
  float hold_timer = 0;  ///< Seconds since the press, or since its long click.
  float hold_total_timer = 0;
  bool is_holding = false;
  bool has_mouse = false;
  bool can_long_click = false;
  engine::Vec2 hold_start;
  engine::Vec2 last_pos;
  engine::Vec3 floor_pos;
  float zoom_value = 0;
  float rotate_value = 0;
  bool is_zoom_mode = false;  ///< Two fingers were down in the last frame.
  engine::Vec2 prev_touch1;
  engine::Vec2 prev_touch2;
  std::vector<engine::Ref<Selectable>> raycast_list;
};

}  // namespace Thornvale
