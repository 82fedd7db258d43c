/*
 * Fills the ring each frame, from the owner's value or from its own timer, and keeps it turned to
 * the camera.
 */
#include "survival_ui/world/action_progress.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "survival/game/the_game.h"
#include "survival_ui/world/face_camera.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(ActionProgress);

void ActionProgress::Describe(Type<ActionProgress>& type) {
  type.Field("fill", &ActionProgress::fill).Required();
  type.Field("duration", &ActionProgress::duration);
  type.Field("manual", &ActionProgress::manual);
}

void ActionProgress::OnFrame() {
  // A pause also stops the timer, so the ring goes on where it stood.
  if (TheGame::Get()->IsPaused()) return;
  FaceCamera(*Owner());
  if (manual) {
    fill->fill_amount = manual_value;
    return;
  }
  timer += Time::Delta();
  // With a duration of 4, a timer of 1 fills a quarter.
  fill->fill_amount = InverseLerp(0, duration, timer);
  if (timer > duration) Destroy(Owner());
}

}  // namespace Thornvale
