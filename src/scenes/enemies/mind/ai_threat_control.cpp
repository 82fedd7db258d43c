/*
 * Remembers enemies that were seen or reported by friends, and on each frame while alive picks one
 * and sends it on as ToSetThreat. Visible ones have their positions refreshed, while hidden ones
 * keep the last known place and are forgotten after MemoryDuration. When none qualifies, nothing
 * is sent.
 */
#include "scenes/enemies/mind/ai_threat_control.h"

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/mind/fighter_brain.h"

using namespace engine;

namespace Mirelock {

ENGINE_REGISTER(AIThreatControl);

void AIThreatControl::Describe(Type<AIThreatControl>& type) {
  type.Field("MemoryDuration", &AIThreatControl::MemoryDuration);
  type.Field("Priority", &AIThreatControl::Priority);
  type.Field("HealthDistance", &AIThreatControl::HealthDistance);
  type.Method("OnSeeActor", &AIThreatControl::OnSeeActor);
  type.Method("OnUnseeActor", &AIThreatControl::OnUnseeActor);
  type.Method("OnFriendFoundEnemy", &AIThreatControl::OnFriendFoundEnemy);
  type.Method("ToOverrideThreat", &AIThreatControl::ToOverrideThreat);
  type.Method("ToSetThreatReference", &AIThreatControl::ToSetThreatReference);
  type.Method("ToForget", &AIThreatControl::ToForget);
}

void AIThreatControl::OnSeeActor(Ref<Actor> actor) { Remember(actor, actor->Position(), true); }

void AIThreatControl::OnUnseeActor(Ref<Actor> actor) {
  // One that was forgotten while in view is not remembered when it leaves.
  const ActorMemory* known = Find(actor);
  if (known && known->IsVisible) Remember(actor, actor->Position(), false);
}

void AIThreatControl::OnFriendFoundEnemy(Ref<Actor> ally) {
  const Ref<BaseBrain> brain = ally->GetComponent<BaseBrain>();
  if (!brain || !brain->Threat()) return;
  const ActorMemory* known = Find(brain->Threat());
  // A friend's word does not replace what it sees for itself.
  if (!known || !known->IsVisible) Remember(brain->Threat(), brain->LastKnownThreatPosition(), false);
}

void AIThreatControl::ToForget() {
  // An enemy still in view is not remembered as seen until OnSeeActor comes anew, which AISight
  // sends when one enters its view.
  _memory.clear();
  _previous = nullptr;
  _threatOverride = nullptr;
}

// The pointer holds until _memory next grows or loses an entry.
AIThreatControl::ActorMemory* AIThreatControl::Find(Ref<Actor> actor) {
  const auto found = std::ranges::find(_memory, actor, &ActorMemory::Actor);
  return found == _memory.end() ? nullptr : &*found;
}

void AIThreatControl::Remember(Ref<Actor> actor, Vec3 position, bool isVisible) {
  if (actor->Side == _actor->Side) return;
  ActorMemory* known = Find(actor);
  (known ? *known : _memory.emplace_back()) = {actor, position, Now(), isVisible};
}

void AIThreatControl::OnFrame() {
  if (!IsAlive()) return;
  std::erase_if(_memory, [this](const ActorMemory& each) {
    return !each.Actor || !each.Actor->IsAlive() || (!each.IsVisible && Now() - each.Time > MemoryDuration);
  });
  for (ActorMemory& each : _memory) {
    if (each.IsVisible) each.Position = each.Actor->Position();
  }
  const ActorMemory* chosen = Choose();
  if (!chosen) return;
  _previous = chosen->Actor;
  _previousThreatHealth = _previous->Health();
  Message("ToSetThreat", Threat{chosen->Actor, chosen->Position});
}

const AIThreatControl::ActorMemory* AIThreatControl::Choose() {
  // A living override shuts out all others; if it is not in memory, no threat is sent.
  if (_threatOverride && _threatOverride->IsAlive()) return Find(_threatOverride);
  const Ref<FighterBrain> brain = GetComponent<FighterBrain>();
  // Without an immediate reaction, visible enemies are passed over until the brain has a threat,
  // but hidden ones in memory, such as those reported by friends, still count.
  const bool reacts_to_sight = !brain || brain->Threat() || brain->ImmediateThreatReaction;
  const Vec3 origin = (_reference && _reference->IsAlive() ? _reference : _actor)->Position();
  const bool by_health = Priority == ThreatPriority::LeastHealth;

  const ActorMemory* best = nullptr;
  float best_score = kInfinity;
  for (const ActorMemory& each : _memory) {
    const float distance = Distance(origin, each.Position);
    if ((each.IsVisible && !reacts_to_sight) || (by_health && distance > HealthDistance)) continue;
    const float score = by_health ? each.Actor->Health() : distance;
    if (score >= best_score) continue;
    best = &each;
    best_score = score;
  }
  const ActorMemory* previous = Find(_previous);
  // By health, the old threat is kept unless the weakest is at least 1 below what the old one had
  // when last chosen: from 50, a 49.5 does not draw it away but a 49 does. With nobody within
  // HealthDistance the score stays infinite, and the old one is kept as well.
  return by_health && previous && best_score > _previousThreatHealth - 1 ? previous : best;
}

}  // namespace Mirelock
