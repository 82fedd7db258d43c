/*
 * Sets a canvas group's alpha from a curve at each physics step, by a clock that starts at 0 and
 * is not set back.
 */
#include "fps/core/effects/fps_maess_center_push.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

using namespace engine;

ENGINE_REGISTER(FPS_MaessCenterPush);

void FPS_MaessCenterPush::Describe(Type<FPS_MaessCenterPush>& type) {
  type.Field("text", &FPS_MaessCenterPush::text);
  type.Field("canvasGroup", &FPS_MaessCenterPush::canvasGroup).Required();
  type.Field("animationCurve", &FPS_MaessCenterPush::animationCurve);
}

void FPS_MaessCenterPush::OnPhysicsStep() {
  // Read before the clock advances, so the first step shows the curve's value at 0.
  canvasGroup->alpha = animationCurve.Evaluate(floTime);
  floTime += Time::Delta();
}
