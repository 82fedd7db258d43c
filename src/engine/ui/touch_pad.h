#pragma once

#include "engine/ui/touch_area.h"

namespace engine::ui {

/// An area that one finger strokes to look around. Its value is the pixels that the finger moved during this frame,
/// the frame in which it lifts included.
class TouchPad : public TouchArea {
 public:
  /// The value times `sensitivity` times the frame time, blended into the last result by `smoothness` times the frame
  /// time. Call it once a frame.
  Vec2 Smoothed(float smoothness, float sensitivity);

 private:
  void OnMove(const PointerEvent& event) override { SetValue(event.delta); }
  void OnLateFrame() override { SetValue(Vec2(0)); }

  Vec2 smoothed_;
};

}  // namespace engine::ui
