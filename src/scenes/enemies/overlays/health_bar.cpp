/*
 * Copies the health fraction of the target's actor into the fill image in each late frame; while
 * no actor is found, the fill keeps its last value.
 */
#include "scenes/enemies/overlays/health_bar.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "scenes/enemies/actors/actor.h"

namespace Mirelock {

ENGINE_REGISTER(HealthBar);

void HealthBar::Describe(engine::Type<HealthBar>& type) {
  type.Field("Target", &HealthBar::Target);
  type.Field("Fill", &HealthBar::Fill);
}

void HealthBar::OnLateFrame() {
  if (const engine::Ref<Actor> actor = Actors::Get(Target)) Fill->fill_amount = actor->HealthFraction();
}

}  // namespace Mirelock
