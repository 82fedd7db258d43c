// What a fighter learns of threats: by sight, by ear, by being hit, and from its friends.

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/body/hit.h"
#include "scenes/enemies/mind/ai_sight.h"
#include "scenes/enemies/mind/ai_util.h"
#include "scenes/enemies/mind/fighter_brain.h"
#include "scenes/enemies/util.h"

using namespace engine;

namespace Mirelock {

using enum FighterState;

namespace {

// With the default approximation, this makes any place nearer than about 5.6 metres count as
// exact.
constexpr float kNegligibleError = 0.25F;
constexpr int kGuessTries = 6;
// Rejects a guess that would land on another floor or a ledge.
constexpr float kSameFloorHeight = 0.2F;
constexpr float kFlinchSeconds = 0.5F;
// A friend's sighting must be newer by more than this to replace the fighter's own, which stops
// friends who watch the same threat from trading near-equal news.
constexpr float kNewerBySeconds = 0.1F;

// Null for a null actor and for one without a FighterBrain, so callers need a single test.
Ref<FighterBrain> BrainOf(Ref<Actor> actor) { return actor ? actor->GetComponent<FighterBrain>() : nullptr; }

}  // namespace

// Tells what the eyes report now, whereas CanSeeTheThreat goes by the last report and may differ
// from it.
bool FighterBrain::Sees(Ref<Actor> actor) const {
  return std::ranges::find(_visibleActors, actor) != _visibleActors.end();
}

void FighterBrain::TakeSeenThreat(Ref<Actor> actor) {
  TakeThreat({.threat = actor,
              .position = actor->Position(),
              .cover = actor->Cover(),
              .time = Now(),
              .isVisible = true,
              .isActual = true});
}

// The way in for news that may change what the fighter does: it stores the report, tells friends,
// then reacts. The comparisons come first because SetThreat replaces what they compare with.
void FighterBrain::TakeThreat(const ThreatReport& report) {
  const bool is_another = report.threat != Threat();
  const bool was_seen = CanSeeTheThreat();
  if (report.threat != _lockedTarget) _lockedTarget = nullptr;
  if (report.threat) _isInAggressiveMode = true;
  _hasCheckedIfTheLastKnownPositionIsNearCover = false;
  SetThreat(report);

  // A watched threat is reported again in every frame, so friends are told only when it is new or
  // has just come into sight.
  if (CanSeeTheThreat() && (is_another || !was_seen)) TellFriendsOfEnemy();
  if (!IsActiveAndEnabled()) return;
  // A fighter that holds its position for good does not change state over a threat; it only opens
  // fire on a new one.
  if (!IsHoldingIndefinitely()) {
    ReactToThreat(report);
  } else if (Threat() && is_another) {
    Message("ToOpenFire");
  }
}

void FighterBrain::TellFriendsOfEnemy() {
  // A copy, so that merging in _friends without duplicates leaves the member as it was.
  std::vector<Ref<Actor>> listeners = _friendsThatCanSeeMe;
  for (const Ref<FighterBrain> ally : _friends) {
    if (ally && std::ranges::count(listeners, ally->_actor) == 0) listeners.push_back(ally->_actor);
  }
  for (const Ref<Actor> ally : listeners) {
    if (ally) ally->Owner()->Send("OnFriendFoundEnemy", _actor);
  }
}

void FighterBrain::ReactToThreat(const ThreatReport& report) {
  const bool is_calm = !IsAlerted();
  // The chance is tested against 0 first, since a roll of exactly 0 would otherwise pass at no
  // chance at all.
  if (is_calm && TakeCoverImmediatelyChance > 0 && Random::Value() <= TakeCoverImmediatelyChance)
    return Request(takeCover);
  // Vague news only redirects an investigation that is already under way.
  if (State() == investigate && !report.isActual) return Message("ToInvestigatePosition", report.position);
  // A fighter already in action keeps its state; only a calm, searching or investigating one
  // chooses anew.
  if (!is_calm && State() != search && State() != investigate) return;

  if (report.isVisible) {
    FightOrRunAway();
  } else if (report.isSeenByFriend || !TryInvestigate()) {
    takeCoverOrAssault();
  }
}

// Blurs a position by an error that grows with distance. With the defaults, a noise 17.5 metres
// away has an error of 5, so the guess lies about 1.25 to 5 metres off, moved to where one can
// stand. If all tries fail, the given position is kept but not marked as actual.
void FighterBrain::GuessThreat(Ref<Actor> actor, Vec3 position, bool isHeard) {
  const float error = Approximation.Get(DistanceTo(position));
  ThreatReport guess{
      .threat = actor, .position = position, .time = Now(), .isHeard = isHeard, .isActual = error < kNegligibleError};
  for (int i = 0; i < kGuessTries && !guess.isActual; ++i) {
    const Vec3 direction = Util::HorizontalVector(Random::Range(0.0F, 360.0F));
    const auto place = AIUtil::GetClosestStandablePosition(position + direction * Random::Range(error / 4, error));
    if (!place || std::abs(place->y - position.y) >= kSameFloorHeight) continue;
    guess.position = *place;
    break;
  }
  TakeThreat(guess);
}

// Sight is asked again after each step, as the double check or the eyes may just have ended it. A
// threat still in view has its position, cover and time renewed.
void FighterBrain::KeepWatchingThreat() {
  if (CanSeeTheThreat() && _sight) _sight->DoubleCheck(Threat());
  // A threat that was only said to be visible, as an attacker is, stays so only if the eyes agree.
  if (CanSeeTheThreat() && _sight && Threat() != _lockedTarget && !Sees(Threat())) UnseeThreat();
  if (CanSeeTheThreat()) {
    TakeSeenThreat(Threat());
    _invisibleTime = 0;
  } else {
    _invisibleTime += Time::Delta();
  }
}

void FighterBrain::ListenToCivilians() {
  const auto alerted = std::ranges::find_if(_visibleActors, [this](Ref<Actor> actor) {
    return actor && actor->Side == _actor->Side && !actor->IsAggressive && actor->IsAlerted();
  });
  if (alerted == _visibleActors.end() || !IsReactive()) return;
  // The place is where the civilian stands, not where its threat is.
  TakeThreat({.threat = (*alerted)->Threat(), .position = (*alerted)->Position(), .time = Now()});
}

void FighterBrain::OnSeeActor(Ref<Actor> actor) {
  _visibleActors.push_back(actor);
  if (actor->Side == _actor->Side) {
    if (actor->IsAggressive) actor->Owner()->Send("OnSeenByFriend", _actor);
    return;
  }
  // A live threat with fresh news is not dropped for another that walks into view.
  const bool is_busy_with_another = HasLiveThreat() && IsThreatFresh() && actor != Threat();
  if (actor == Threat() || (MayChangeTarget() && IsReactive() && !is_busy_with_another)) TakeSeenThreat(actor);
}

void FighterBrain::OnUnseeActor(Ref<Actor> actor) {
  std::erase(_visibleActors, actor);
  if (actor->Side == _actor->Side) {
    if (actor->IsAggressive) actor->Owner()->Send("OnUnseenByFriend", _actor);
  } else if (actor == Threat()) {
    UnseeThreat();
    // A threat that went behind known cover is not investigated; the fighter takes cover or
    // assaults instead.
    if (State() == standAndFight && (ThreatCover() || !TryInvestigate())) takeCoverOrAssault();
  }
}

void FighterBrain::OnSeeDeath(Ref<Actor> actor) {
  std::erase(_visibleActors, actor);
  if (actor != Threat()) return;
  RemoveThreat();
  // Filters a copy, since the friends and the dead removed here must stay in the list of visible
  // actors.
  std::vector<Ref<Actor>> enemies = _visibleActors;
  std::erase_if(enemies,
                [this](Ref<Actor> other) { return !other || !other->IsAlive() || other->Side == _actor->Side; });
  if (const Ref<Actor> next = AIUtil::FindClosestActor(enemies, Position())) {
    TakeSeenThreat(next);
  } else if (!IsHoldingIndefinitely() && !TryInvestigate() && !TrySearch()) {
    FightOrRunAway();
  }
}

// Turns on whoever attacked the fighter or a friend, unless a live threat holds it and
// AttackAggressors is off. An unseen attacker beyond GuessDistance gives only a guessed place.
void FighterBrain::ReactToAggressor(Ref<Actor> attacker, bool isHeard, bool isSeenByFriend) {
  const bool may_turn = IsReactive() && (!HasLiveThreat() || AttackAggressors) && MayChangeTarget();
  if (!attacker || attacker->Side == _actor->Side || !may_turn) return;
  if (!Sees(attacker) && DistanceTo(attacker->Position()) > GuessDistance) {
    return GuessThreat(attacker, attacker->Position(), isHeard);
  }
  TakeThreat({attacker, attacker->Position(), attacker->Cover(), Now(), isHeard || Sees(attacker), false, true,
              isSeenByFriend});
}

// The threat comes first: RetreatIfHurt judges by it, and its request must replace the one that
// the reaction queued.
void FighterBrain::OnHit(const Hit& hit) {
  if (!IsAlive()) return;
  ReactToAggressor(Actors::Get(hit.Attacker), true, false);
  RetreatIfHurt();
  for (const Ref<FighterBrain> ally : _friends) {
    if (ally) ally->Owner()->Send("OnFriendHit", _actor);
  }
}

void FighterBrain::RetreatIfHurt() {
  if (_actor->Health() > Retreat.Health || State() == flee) return;
  if (!HasLiveThreat() || (!_motor->IsInCover() && !IsHoldingIndefinitely())) {
    Request(retreatToCover);
  } else if (_stateTime > kFlinchSeconds && (State() == fightInCover || State() == hideInCover)) {
    // Each hit swaps fighting for hiding and back, but not within kFlinchSeconds of the last
    // change, so rapid hits do not make the fighter flicker between them.
    _futureSetState = State() == fightInCover ? hideInCover : fightInCover;
  }
}

void FighterBrain::OnAlert(const GeneratedAlert& alert) {
  const Ref<Actor> source = alert.Actor;
  if (!IsAlive() || !MayChangeTarget() || !source || source == _actor) return;
  if (source->Side == _actor->Side) return HearAlly(alert);
  if (!source->IsAlive()) return;

  // The present threat has made a sound while out of sight, so its new place is worth taking even
  // if the old news is still fresh.
  const bool gives_itself_away = alert.IsDirect && source == Threat() && !CanSeeTheThreat();
  if (HasLiveThreat() && !gives_itself_away && (IsThreatFresh() || CanSeeTheThreat())) return;
  if (DistanceTo(alert.Position) >= GuessDistance) {
    GuessThreat(source, alert.Position, true);
  } else {
    TakeThreat({.threat = source, .position = alert.Position, .time = Now(), .isHeard = true});
  }
}

// An ally with a brain is believed only while it sees its threat. From any other, a hostile alert
// gives a place with no known threat. Both use the place of the alert.
void FighterBrain::HearAlly(const GeneratedAlert& alert) {
  if (HasLiveThreat() && IsThreatFresh()) return;
  if (const Ref<FighterBrain> ally = BrainOf(alert.Actor)) {
    if (ally->CanSeeTheThreat()) {
      TakeThreat({.threat = ally->Threat(), .position = alert.Position, .time = Now(), .isSeenByFriend = true});
    }
  } else if (alert.IsHostile) {
    TakeThreat({.position = alert.Position, .time = Now()});
  }
}

void FighterBrain::OnFoundFriend(Ref<Actor> ally) {
  const Ref<FighterBrain> brain = BrainOf(ally);
  // A friend already listed is skipped, so its news is not passed on twice.
  if (!brain || std::ranges::count(_friends, brain) > 0) return;
  _friends.push_back(brain);
  if (!brain->Threat()) return;
  const bool has_just_seen = brain->HasSeenTheEnemy() && brain->ThreatAge() < brain->InvestigationWait();
  Message(has_just_seen ? Name("OnFriendFoundEnemy") : Name("OnFriendKnowsEnemy"), ally);
}

void FighterBrain::OnSeenByFriend(Ref<Actor> ally) {
  if (std::ranges::count(_friendsThatCanSeeMe, ally) == 0) _friendsThatCanSeeMe.push_back(ally);
}

void FighterBrain::OnLostFriend(Ref<Actor> ally) { std::erase(_friends, BrainOf(ally)); }

void FighterBrain::OnFriendHit(Ref<Actor> ally) {
  // Blames the threat that the friend knows of, as the message does not say who attacked.
  if (const Ref<FighterBrain> brain = BrainOf(ally)) ReactToAggressor(brain->Threat(), false, brain->CanSeeTheThreat());
}

void FighterBrain::CopyThreatOf(const FighterBrain& ally) {
  ThreatReport report = ally.Known();
  // Sight and hearing were the ally's own; the fighter has only been told.
  report.isVisible = report.isHeard = false;
  report.isSeenByFriend = report.isActual;
  TakeThreat(report);
}

void FighterBrain::OnFriendKnowsEnemy(Ref<Actor> ally) {
  const Ref<FighterBrain> brain = BrainOf(ally);
  // A fighter whose own threat is dead takes no second-hand news here, and the next line keeps a
  // forgotten threat from being brought back.
  if (!brain || ally->Side != _actor->Side || (Threat() && !HasLiveThreat()) || !IsReactive()) return;
  if (brain->Threat() != Threat() && brain->Threat() != ForgottenThreat()) CopyThreatOf(*brain);
}

void FighterBrain::OnFriendFoundEnemy(Ref<Actor> ally) {
  const Ref<FighterBrain> brain = BrainOf(ally);
  if (!brain || ally->Side != _actor->Side || !brain->HasSeenTheEnemy() || !brain->IsActualThreatPosition()) return;
  if (!IsAlive() || CanSeeTheThreat() || !IsReactive()) return;
  const bool is_sure = HasSeenTheEnemy() && IsActualThreatPosition();
  // A fighter sure of its threat switches only from stale news to fresh. One that is unsure goes
  // by time: having last seen it at second 10, it needs a friend's sighting later than 10.1.
  const bool is_better = is_sure ? !IsThreatFresh() && brain->IsThreatFresh()
                                 : brain->LastSeenThreatTime() > LastSeenThreatTime() + kNewerBySeconds;
  if (!HasLiveThreat() || is_better) CopyThreatOf(*brain);
}

// A caller with a brain shares what it knows, and one without gives only its own place to look at.
// With no caller, the fighter searches or, failing that, patrols.
void FighterBrain::OnSpawn(Ref<Actor> caller) {
  if (const Ref<FighterBrain> brain = BrainOf(caller)) {
    const ThreatReport& known = brain->Known();
    TakeThreat({.threat = known.threat,
                .position = known.position,
                .cover = known.cover,
                .time = known.time,
                .isActual = true});
  } else if (caller) {
    TakeThreat({.position = caller->Position(), .time = Now()});
  } else if (!TrySearch()) {
    Request(patrol);
  }
}

}  // namespace Mirelock
