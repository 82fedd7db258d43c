/*
 * Keeps a list of the living actors in view and sends messages on the changes between one look and
 * the next. The dead are cleared from the list on each frame, while the full look comes at random
 * intervals around UpdateDelay.
 */
#include "scenes/enemies/mind/ai_sight.h"

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/mind/ai_util.h"

using namespace engine;

namespace Mirelock {

ENGINE_REGISTER(AISight);

void AISight::Describe(Type<AISight>& type) {
  type.Field("Distance", &AISight::Distance);
  type.Field("ObstacleIgnoreDistance", &AISight::ObstacleIgnoreDistance);
  type.Field("FieldOfView", &AISight::FieldOfView);
  type.Field("UpdateDelay", &AISight::UpdateDelay);
}

bool AISight::CheckVisibility(const Actor& actor) const {
  return AIUtil::IsInSight(*_actor, actor.TopPosition(), actor.GetViewDistance(Distance, false), FieldOfView,
                           ObstacleIgnoreDistance);
}

void AISight::DoubleCheck(Ref<Actor> actor) {
  // Only an actor that was on the list is reported, and erasing it keeps Look() from reporting it
  // again.
  if (!CheckVisibility(*actor) && std::erase(_visible, actor) > 0) Message("OnUnseeActor", actor);
}

bool AISight::IsInDarkness(const Actor& actor) const {
  const float range = actor.GetViewDistance(Distance, false);
  // With a Distance of 25 cut to a range of 10, an actor 15 away counts as in darkness, one 8 away
  // does not.
  return range < Distance && engine::Distance(_actor->TopPosition(), actor.TopPosition()) > range;
}

void AISight::OnFrame() {
  if (!IsAlive()) return;
  DropTheDead();
  _wait -= Time::Delta();
  if (_wait > 0) return;
  _wait = Random::Range(0.8F * UpdateDelay, 1.2F * UpdateDelay);
  Look();
}

void AISight::DropTheDead() {
  for (size_t i = _visible.size(); i-- > 0;) {
    const Ref<Actor> actor = _visible[i];
    if (actor && actor->IsAlive()) continue;
    _visible.erase(_visible.begin() + static_cast<std::ptrdiff_t>(i));
    if (actor) NoticeDead(actor);
  }
}

void AISight::NoticeDead(Ref<Actor> actor) {
  // A death is reported once per actor, except for the current threat's, which goes out at each
  // look that sees the body.
  if (_seenDeadHash.insert(actor).second || actor == _actor->Threat()) Message("OnSeeDeath", actor);
}

void AISight::Look() {
  const std::vector<Ref<Actor>> before = std::exchange(_visible, {});
  for (const Ref<Actor> actor : AIUtil::FindActorsIncludingDead(_actor->TopPosition(), Distance, _actor)) {
    if (!CheckVisibility(*actor)) continue;
    if (actor->IsAlive()) {
      _visible.push_back(actor);
    } else {
      NoticeDead(actor);
    }
  }
  // A copy, since _visible may change, as in DoubleCheck(), while the loops send messages.
  const std::vector<Ref<Actor>> now = _visible;
  for (const Ref<Actor> actor : before) {
    if (std::ranges::find(now, actor) == now.end()) Message("OnUnseeActor", actor);
  }
  for (const Ref<Actor> actor : now) {
    if (std::ranges::find(before, actor) == before.end()) Message("OnSeeActor", actor);
  }
}

}  // namespace Mirelock
