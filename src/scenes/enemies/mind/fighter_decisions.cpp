// The choices that a fighter's states share.

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/mind/ai_sight.h"
#include "scenes/enemies/mind/ai_util.h"
#include "scenes/enemies/mind/fighter_brain.h"
#include "scenes/enemies/util.h"
#include "scenes/enemies/weapons/character_inventory.h"
#include "scenes/enemies/weapons/grenade.h"
#include "scenes/enemies/weapons/grenade_path.h"

using namespace engine;

namespace Mirelock {

using enum FighterState;

namespace {

// Applies only to a threat with no known cover; one in cover is not counted as lost by being out
// of sight.
constexpr float kLostAfterSeconds = 1;
constexpr float kHidingPlaceRadius = 3;
// Spares a path search in every frame while the threat stays out of reach.
constexpr float kRecheckSeconds = 5;

}  // namespace

// Request only queues the state, so true means that an assault is due, not that it has begun. A
// refusal leaves the state and the queue as they were, which lets callers chain a fallback after
// it.
bool FighterBrain::TryAssault() {
  const bool can = Ask("AssaultCheck", LastKnownThreatPosition());
  if (can) Request(assault);
  return can;
}

bool FighterBrain::TryInvestigate() {
  const bool can = Ask("InvestigationCheck");
  if (can) Request(investigate);
  return can;
}

bool FighterBrain::TrySearch() {
  const bool can = Ask("SearchCheck");
  if (can) Request(search);
  return can;
}

// A gun that is carried but not in hand counts too, so a fighter holding a blade with a pistol in
// its inventory still fights as a gunman.
bool FighterBrain::HasGun() const {
  const Ref<CharacterInventory> inventory = GetComponent<CharacterInventory>();
  const auto is_gun = [](const WeaponDescription& weapon) { return weapon.Gun() != nullptr; };
  return is_gun(_motor->Weapon) || (inventory && std::ranges::any_of(inventory->Weapons, is_gun));
}

void FighterBrain::FightOrRunAway() {
  if (HasGun()) {
    Request(_motor->IsInCover() ? fightInCover : standAndFight);
  } else if (!TryAssault()) {
    Request(runAway);
  }
}

void FighterBrain::takeCoverOrAssault() {
  if (!TryAssault()) Request(takeCover);
}

// If it has no gun and the assault is refused, nothing is requested: the fighter stays in its
// state, whose next frame asks again.
void FighterBrain::ResumeFight() {
  if (HasGun()) {
    Request(standAndFight);
  } else {
    TryAssault();
  }
}

// Sends a message only on a change, so states can call it in every frame. It does not update
// _hasOpenFire itself.
void FighterBrain::SetFire(bool open) {
  if (open != _hasOpenFire) Message(open ? Name("ToOpenFire") : Name("ToCloseFire"));
}

// Returns true only when an investigation has just been requested. The watch picks which reasons
// count: the age of the news, the loss of sight, or both. In all other cases it settles whether to
// fire.
bool FighterBrain::ManageInvestigationAndFire(Watch watch) {
  if (!Threat()) {
    SetFire(false);
    return false;
  }
  const bool timed_out = watch.time && !IsThreatFresh();
  bool lost = watch.visibility && _invisibleTime > kLostAfterSeconds && !ThreatCover();
  // Old news is investigated whatever cover is near, so the guess is tried only while the news is
  // fresh.
  if (lost && !timed_out && AssumeThreatIsHiding()) lost = false;
  // A threat that vanished into darkness is not lost yet; it is investigated only once the news of
  // it is stale.
  if (timed_out || (lost && !(_sight && _sight->IsInDarkness(*Threat())))) return InvestigateIfReachable();

  // The threat is not lost, so the next loss gets its path check at once rather than after the
  // wait.
  _reachabilityCheckTime = -kInfinity;
  // With no working sight the range is 0, which no distance is below, so fire stays closed.
  const float range = _sight && _sight->IsEnabled() ? _sight->Distance : 0;
  SetFire(ThreatDistance() < range && HasLiveThreat());
  return false;
}

// Supposes that a threat that vanished stepped behind nearby cover. The flag is raised before the
// test, so a failed guess is not repeated until TakeThreat lowers it with newer news.
bool FighterBrain::AssumeThreatIsHiding() {
  if (std::exchange(_hasCheckedIfTheLastKnownPositionIsNearCover, true)) return false;
  const std::optional<CoverPoint> hiding = Util::GetClosestCover(LastKnownThreatPosition(), kHidingPlaceRadius);
  // If the line to the cover point were clear, the fighter would see the threat there, so only a
  // hidden point will do.
  if (!hiding || !AIUtil::IsObstructed(Position() + kUp * 2.0F, hiding->point + kUp * 0.5F)) return false;
  TakeThreat({.threat = Threat(), .position = hiding->point, .cover = hiding->cover});
  return true;
}

// A failure stamps the time: refused at second 12, it tries again only after second 17, and holds
// fire meanwhile. A stamp of minus infinity makes the next call check at once.
bool FighterBrain::InvestigateIfReachable() {
  if (Now() - _reachabilityCheckTime > kRecheckSeconds) {
    if (AIUtil::Path(Position(), LastKnownThreatPosition()).IsComplete() && TryInvestigate()) {
      _reachabilityCheckTime = -kInfinity;
      Message("ToClearSearchHistory");
      return true;
    }
    _reachabilityCheckTime = Now();
  }
  SetFire(false);
  return false;
}

// Only a live threat can be asked for the height of its body; otherwise the fighter aims one unit
// above the remembered place.
void FighterBrain::TurnAndAim() {
  const Vec3 place = LastKnownThreatPosition();
  if (HasLiveThreat()) {
    Message("ToTarget", ActorTarget{place, Threat()->RelativeTopPosition(), Threat()->RelativeStandingTopPosition()});
  } else {
    Message("ToTurnAt", place);
    Message("ToAimAt", place + kUp);
  }
}

bool FighterBrain::CheckAvoidance() {
  const bool too_close = CanSeeTheThreat() && ThreatDistance() < AvoidDistance;
  if (too_close) Request(avoidAndFight);
  return too_close;
}

// Steps away from the nearest ally, putting the current destination aside, and runs on to it once
// there is room again. Returns true while an ally is too near.
bool FighterBrain::KeepAllySpacing() {
  std::vector<Ref<Actor>> allies = AIUtil::FindActors(Position(), AllySpacing, _actor);
  std::erase_if(allies, [this](Ref<Actor> actor) { return actor->Side != _actor->Side; });
  const Ref<Actor> nearest = AIUtil::FindClosestActor(allies, Position());
  if (nearest) {
    // The test keeps a destination saved in an earlier frame from being overwritten by an empty
    // one.
    if (_moveTarget) _moveTargetBeforeAllySpacing = _moveTarget;
    Message("ToWalkInDirection", Position() - nearest->Position());
  } else if (const std::optional<Vec3> target = std::exchange(_moveTargetBeforeAllySpacing, std::nullopt)) {
    Message("ToRunTo", *target);
  }
  return nearest != nullptr;
}

void FighterBrain::AvoidGrenades() {
  const auto& live = Grenade::All();
  const auto near = std::ranges::find_if(
      live, [this](Ref<Grenade> each) { return DistanceTo(each->Position()) < each->ExplosionRadius; });
  // The time adds up only while some grenade is in range and drops to 0 otherwise. With a reaction
  // time of 1 and frames of 0.25 seconds, the fourth frame in range starts the escape.
  _grenadeAvoidReaction = near == live.end() ? 0 : _grenadeAvoidReaction + Time::Delta();
  if (near == live.end() || _grenadeAvoidReaction < GrenadeAvoidance.ReactionTime) return;
  _avoidedGrenadePosition = (*near)->Position();
  _avoidedGrenadeRange = (*near)->ExplosionRadius;
  Request(avoidGrenade);
}

// Two timers take turns: one counts up to the delay before a throw, the other counts down between
// refused tries. By default the first try comes after 5 seconds and further ones about 2 seconds
// apart. Both stand still in frames that return early.
void FighterBrain::ThrowGrenades() {
  if (!Threat() || !IsThreatFresh() || _thrownGrenadeCount >= Grenades.GrenadeCount) return;
  if (!CanSeeTheThreat() && !ThreatCover() && !_isInDarkness) return;

  if (_grenadeTimer < (_thrownGrenadeCount == 0 ? Grenades.FirstCheckDelay : Grenades.Interval)) {
    _grenadeTimer += Time::Delta();
    _grenadeCheckTimer = 0;
  } else if (!_motor->PotentialGrenade()) {
    _grenadeCheckTimer = 0;
  } else if (_grenadeCheckTimer > 0) {
    _grenadeCheckTimer -= Time::Delta();
  } else if (TryThrow()) {
    _grenadeTimer = 0;
    ++_thrownGrenadeCount;
  } else {
    _grenadeCheckTimer = Grenades.CheckInterval;
  }
}

// Refuses if a grenade already lies near the target, if no path is found, or if the path ends too
// far from the target or too near an ally. Allies are measured from where the path ends, not from
// the target.
bool FighterBrain::TryThrow() {
  const Vec3 target = LastKnownThreatPosition();
  const auto lies_there = [target](Ref<Grenade> each) {
    return Distance(each->Position(), target) < each->ExplosionRadius / 2;
  };
  if (std::ranges::any_of(Grenade::All(), lies_there)) return false;

  std::array<Vec3, GrenadePath::kMaxPoints> points;
  const std::span path = std::span(points).first(_motor->CalculateGrenadePath(target, points));
  if (path.empty() || Distance(path.back(), target) > Grenades.MaxRadius) return false;
  const auto is_ally = [this](Ref<Actor> actor) { return actor->Side == _actor->Side; };
  if (std::ranges::any_of(AIUtil::FindActors(path.back(), Grenades.AvoidDistance), is_ally)) return false;

  _motor->InputThrowGrenade(path, _motor->Grenade.Step);
  return true;
}

}  // namespace Mirelock
