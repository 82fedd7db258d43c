#pragma once

#include "engine/ui/touch_area.h"

namespace engine::ui {

class Rect;

/// A stick for one finger, which may land anywhere on this object's graphics. Its value is at most 1 long.
class TouchJoystick : public TouchArea {
 public:
  Ref<Rect> base;              ///< The ring. The stick is at its limit on the ring's edge.
  Ref<Rect> knob;              ///< A child of the base, anchored at its centre.
  bool follows_press = false;  ///< The base jumps under the finger, and returns afterwards.
  float dead_zone = 0.1F;      ///< Share of the ring's radius.

  static void Describe(Type<TouchJoystick>& type);

 private:
  void OnGrab(const PointerEvent& event) override;
  void OnMove(const PointerEvent& event) override;
  void OnLetGo() override;

  Vec2 FromCenter(const PointerEvent& event) const;

  Vec2 rest_position_;
};

}  // namespace engine::ui
