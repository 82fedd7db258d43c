/*
 * Zones send their enter or leave message, with themselves as the argument, to the object of the
 * collider that crosses their trigger. Whoever keeps the zone can then ask it, through Offer, for
 * a view distance.
 */
#include "scenes/enemies/actors/visibility_zones.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"

using namespace engine;

namespace Mirelock {

ENGINE_REGISTER(DarkZone);
ENGINE_REGISTER(GrassZone);
ENGINE_REGISTER(LightZone);

void VisibilityZone::Describe(engine::Type<VisibilityZone>& type) { type.Field("Type", &VisibilityZone::Type); }

float VisibilityZone::Resolve(float value, float viewDistance) const {
  // For a view distance of 20, a multiplier of 0.5 gives 10, while a constant 4 stays 4.
  return Type == VisibilityType::multiplier ? value * viewDistance : value;
}

void VisibilityZone::OnTriggerEnter(Ref<Collider> other) { other->Owner()->Send(_enterMessage, Ref(this)); }

void VisibilityZone::OnTriggerExit(Ref<Collider> other) { other->Owner()->Send(_leaveMessage, Ref(this)); }

void HidingZone::Describe(engine::Type<HidingZone>& type) {
  type.Base<VisibilityZone>();
  type.Field("DefaultValue", &HidingZone::DefaultValue);
  type.Field("AlertValue", &HidingZone::AlertValue);
}

float HidingZone::Offer(float viewDistance, bool isAlerted) const {
  // An alerted viewer gets the other value: in a DarkZone with its defaults, 10 instead of 4.
  return Resolve(isAlerted ? AlertValue : DefaultValue, viewDistance);
}

void LightZone::Describe(engine::Type<LightZone>& type) {
  type.Base<VisibilityZone>();
  type.Field("Value", &LightZone::Value);
}

}  // namespace Mirelock
