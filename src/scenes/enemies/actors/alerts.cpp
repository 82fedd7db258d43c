/*
 * Looks up the character colliders that touch a sphere around a noise and calls Hear on the
 * listener of each one's object before returning.
 */
#include "scenes/enemies/actors/alerts.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "scenes/enemies/actors/ai_listener.h"
#include "scenes/enemies/layers.h"

using namespace engine;

namespace Mirelock {

void Alerts::Broadcast(Vec3 position, float range, bool isHostile, Ref<Actor> actor, bool isDirect) {
  if (range <= 0) return;
  const GeneratedAlert alert{position, range, isHostile, actor, isDirect};
  for (const Ref<Collider> collider : Physics::OverlapSphere(position, range, Layers::Character(), Triggers::kIgnore)) {
    const Ref<AIListener> listener = collider ? AIListeners::Get(collider->Owner()) : nullptr;
    // Hearing scales the range per listener: at range 20, one with Hearing 0.5 must stand closer
    // than 10.
    if (listener && Distance(listener->Position(), position) < listener->Hearing * range) listener->Hear(alert);
  }
}

}  // namespace Mirelock
