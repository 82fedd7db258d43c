/*
 * Eases a stored result towards the pad's scaled value by a share of the distance per call.
 */
#include "engine/ui/touch_pad.h"

#include "engine/prelude.h"

namespace engine::ui {

ENGINE_REGISTER(TouchPad);

Vec2 TouchPad::Smoothed(float smoothness, float sensitivity) {
  smoothed_ = Lerp(smoothed_, Value() * sensitivity * Time::Delta(), smoothness * Time::Delta());
  return smoothed_;
}

}  // namespace engine::ui
