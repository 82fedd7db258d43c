/*
 * Keeps the created zones in a shared list and passes the physics trigger callbacks on as the
 * onEnter and onExit events. The collider is measured once, on creation, and the position tests
 * and random picks use that stored box, so a zone that moves later keeps its old area for them.
 */
#include "world/zones/zone.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "survival/player/player_character.h"

namespace Thornvale {

using namespace engine;

ENGINE_REGISTER(Zone);

void Zone::Describe(Type<Zone>& type) {
  type.Field("onEnter", &Zone::onEnter);
  type.Field("onExit", &Zone::onExit);
}

Ref<Zone> Zone::Get(const std::string& uid) {
  return zone_list.First([&uid](Ref<Zone> zone) { return zone->GetUID() == uid; });
}

void Zone::OnCreated() {
  SavedComponent::OnCreated();
  zone_list.Add(this);
  // Needs a collider on the same object, which is also where the crossing callbacks come from.
  bounds = GetComponent<Collider>()->WorldBounds();
}

void Zone::OnTriggerEnter(Ref<Collider> other) { OnEnter(other->GetComponent<PlayerCharacter>()); }

void Zone::OnTriggerExit(Ref<Collider> other) { OnExit(other->GetComponent<PlayerCharacter>()); }

Vec3 Zone::PickRandomPosition() const {
  Vec3 point;
  for (int axis = 0; axis < 3; ++axis) point[axis] = Random::Range(bounds.min[axis], bounds.max[axis]);
  return point;
}

bool Zone::IsInside(Vec3 pos) const { return IsInsideXZ(pos) && bounds.min.y < pos.y && pos.y < bounds.max.y; }

bool Zone::IsInsideXZ(Vec3 pos) const {
  return bounds.min.x < pos.x && pos.x < bounds.max.x && bounds.min.z < pos.z && pos.z < bounds.max.z;
}

}  // namespace Thornvale
