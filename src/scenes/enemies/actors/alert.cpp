/*
 * Broadcasts an alert from the object's position, either on request or each time the component is
 * enabled.
 */
#include "scenes/enemies/actors/alert.h"

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/actors/alerts.h"

namespace Mirelock {

ENGINE_REGISTER(Alert);

void Alert::Describe(engine::Type<Alert>& type) {
  type.Field("Range", &Alert::Range);
  type.Field("AutoActivate", &Alert::AutoActivate);
  type.Field("IsHostile", &Alert::IsHostile);
  type.Field("Generator", &Alert::Generator);
  type.Method("Activate", &Alert::Activate);
}

void Alert::Activate() {
  // An actor on the same object takes precedence over `Generator`, and the last argument tells
  // whether there was one.
  Alerts::Broadcast(Position(), Range, IsHostile, _actor ? _actor : Generator, _actor != nullptr);
}

void Alert::OnCreated() { _actor = GetComponent<Actor>(); }

void Alert::OnEnabled() {
  if (AutoActivate) Activate();
}

}  // namespace Mirelock
