/*
 * Charges a threat and fights it hand to hand. An assault starts and stops by message, and RunTo
 * leads the body to the threat. From then on OnFrame runs the clocks of the bout and Duel chooses
 * between closing in, guarding, striking and backing off. A bout ends by time, by hits landed or
 * by an unreachable threat, and a gunner's ends once he is near enough. AIMelee is the simpler
 * form, which swings at a visible threat within reach.
 */
#include "scenes/enemies/mind/ai_assault.h"

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/body/hit.h"
#include "scenes/enemies/mind/ai_util.h"
#include "scenes/enemies/mind/base_brain.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kRetargetDistance = 0.5F;
constexpr float kRangeSlack = 1;
constexpr float kStepSeconds = 0.2F;
constexpr float kLowSwingDegrees = 30;

bool IsLow(const Actor& actor) { return actor.Motor() && actor.Motor()->IsLow(); }

CharacterMovement ShortStep(Vec3 direction, float speed) {
  CharacterMovement step(direction, speed);
  // The minimum duration carries the step on for a moment after the input that asked for it.
  step.MinDuration = kStepSeconds;
  return step;
}

}  // namespace

ENGINE_REGISTER(AIAssault);

void AIAssault::Describe(Type<AIAssault>& type) {
  type.Field("NonMeleeDistance", &AIAssault::NonMeleeDistance);
  type.Field("MaxMeleeDistance", &AIAssault::MaxMeleeDistance);
  type.Field("MinMeleeDistance", &AIAssault::MinMeleeDistance);
  type.Field("MeleeHits", &AIAssault::MeleeHits);
  type.Field("MaxDuration", &AIAssault::MaxDuration);
  type.Field("TakeCoverChance", &AIAssault::TakeCoverChance);
  type.Field("MinBlockDuration", &AIAssault::MinBlockDuration);
  type.Field("MaxBlockDuration", &AIAssault::MaxBlockDuration);
  type.Field("PreHitFreezeDuration", &AIAssault::PreHitFreezeDuration);
  type.Field("PostHitFreezeDuration", &AIAssault::PostHitFreezeDuration);
  type.Method("AssaultCheck", &AIAssault::AssaultCheck);
  type.Method("ToStartAssault", &AIAssault::ToStartAssault);
  type.Method("ToStopAssault", &AIAssault::ToStopAssault);
  type.Method("OnThreatPosition", &AIAssault::OnThreatPosition);
  type.Method("OnPositionUnreachable", &AIAssault::OnPositionUnreachable);
}

bool AIAssault::HasMelee() const { return _motor->ActiveWeapon().HasMelee(); }

void AIAssault::AssaultCheck(Vec3 position) {
  const bool gunner_is_far = _motor->ActiveWeapon().Gun() && DistanceTo(position) > NonMeleeDistance;
  if (IsActiveAndEnabled() && (HasMelee() || gunner_is_far)) Message("AssaultResponse");
}

void AIAssault::ToStartAssault(Vec3 position) {
  // Both positions are stored even if the charge is refused below.
  _targetPosition = _threatPosition = position;
  // A gunner who is near enough already has no reason to charge.
  if (!IsActiveAndEnabled() || (!HasMelee() && DistanceTo(position) <= NonMeleeDistance)) return;
  // A repeated order starts the hits and the time afresh, but sends no second OnAssaultStart.
  _bout = {};
  const bool was_assaulting = std::exchange(_isAssaulting, true);
  RunTo(position);
  // The flag is read again because RunTo may have found no way there and ended the assault
  // already.
  if (!was_assaulting && _isAssaulting) Message("OnAssaultStart");
}

void AIAssault::ToStopAssault() {
  // Clearing the flag first makes further calls do nothing, so the messages go out once for each
  // assault.
  if (!std::exchange(_isAssaulting, false)) return;
  // This precedes ToFindCover, as a stop sent later could halt the way to the cover.
  Message("ToStopMoving");
  if (Random::Value() <= TakeCoverChance) Message("ToFindCover");
  Message("OnAssaultStop");
}

void AIAssault::OnThreatPosition(Vec3 position) {
  if (!_isAssaulting || !IsActiveAndEnabled()) return;
  _threatPosition = position;
  // The distance is taken from the last place run to, not from the last report, so small moves add
  // up: two steps of 0.3 in one direction make 0.6 and a new run.
  if (Distance(position, _targetPosition) > kRetargetDistance) RunTo(position);
}

void AIAssault::OnPositionUnreachable(Vec3 position) {
  // A threat within reach can be fought from here, so having no path to it does not matter.
  if (DistanceTo(position) > MaxMeleeDistance) ToStopAssault();
}

void AIAssault::OnSuccessfulHit(const Hit& hit) {
  const Ref<Actor> victim = Actors::Get(hit.Target);
  // The count comes last in the condition, so shots and blows to the body's own side do not add to
  // it. With MeleeHits at 3, the third blow ends the assault.
  if (hit.IsMelee() && victim && victim->Side != _actor->Side && ++_bout.hits >= MeleeHits) ToStopAssault();
}

void AIAssault::RunTo(Vec3 position) {
  _targetPosition = position;
  if (const std::optional<Vec3> ground = AIUtil::GetClosestStandablePosition(position)) {
    Message("ToRunTo", *ground);
  } else {
    OnPositionUnreachable(position);
  }
}

void AIAssault::OnFrame() {
  if (!_isAssaulting || !IsAlive()) return;
  _bout.wait += Time::Delta();
  if (_bout.wait >= MaxDuration || (!HasMelee() && DistanceTo(_targetPosition) <= NonMeleeDistance))
    return ToStopAssault();
  if (!HasMelee()) return;

  const Ref<Actor> threat = _actor->Threat();
  if (_motor->IsPerformingMelee()) {
    if (threat && DistanceTo(threat->Position()) <= MaxMeleeDistance) _motor->InputCombo(threat->Position());
    // Set back throughout the swing, so both the guard and the pause after a hit are timed from
    // its end.
    _blockWait = 0;
    _bout.postHitTime = PostHitFreezeDuration;
    return;
  }
  // This clock runs on when the threat slips out of reach, so a threat that returns may be struck
  // sooner.
  if (_wasEverInMeleeRange) _blockWait += Time::Delta();
  if (_bout.isGoingToHit) {
    _bout.preHitTime -= Time::Delta();
  } else if (_bout.postHitTime > 0) {
    _bout.postHitTime -= Time::Delta();
  }
  if (threat) {
    Duel(*threat);
  } else {
    LeaveMeleeRange();
  }
}

void AIAssault::Duel(const Actor& threat) {
  const float distance = DistanceTo(threat.Position());
  // Reach has some slack once the fight has begun. With a maximum of 2, the bout begins at 2 or
  // nearer and holds up to 3, which keeps a threat at the edge from switching the body between
  // running and fighting.
  const bool is_engaged = _bout.wasInMeleeRange && distance <= MaxMeleeDistance + kRangeSlack;
  // Guarding comes before KeepInReach, which marks the body as in range, so the first frame within
  // reach neither blocks nor strikes.
  if (is_engaged) GuardOrStrike(threat);

  if (distance <= MaxMeleeDistance) {
    KeepInReach(threat);
  } else if (is_engaged) {
    if (_bout.postHitTime < 0) _motor->InputBlock();
    _motor->InputMovement(ShortStep(Normalized(Flat(threat.Position() - Position())), CharacterMovement::kWalk));
  } else {
    // Only a threat this far off stops the guard's clock.
    if (distance > 10 * MaxMeleeDistance) _wasEverInMeleeRange = false;
    LeaveMeleeRange();
  }
}

// One exchange goes in order: a pause after the last swing, a block, a pause with the guard down,
// then the strike. PrepareStrike begins the second pause, and OnFrame counts both down.
void AIAssault::GuardOrStrike(const Actor& threat) {
  if (!_bout.isGoingToHit) {
    if (_bout.postHitTime <= 0) _motor->InputBlock();
  } else if (_bout.preHitTime <= 0 && !(IsLow(threat) && StepBackFrom(threat))) {
    _bout.isGoingToHit = false;
    _motor->InputMelee(threat.Position());
  }
}

void AIAssault::KeepInReach(const Actor& threat) {
  _motor->InputVerticalMeleeAngle(IsLow(threat) ? kLowSwingDegrees : 0);
  Message("ToTurnAt", threat.Position());
  // No strike is prepared while the body is backing off.
  if (!StepBackFrom(threat)) PrepareStrike(threat);
  Message("ToStopMoving");
  _bout.wasInMeleeRange = _wasEverInMeleeRange = true;
}

void AIAssault::PrepareStrike(const Actor& threat) {
  const bool threat_is_striking = threat.Motor() && threat.Motor()->IsPerformingMelee();
  // The guard is held longer against a threat that is in the middle of its own swing.
  if (_bout.isGoingToHit || _blockWait <= (threat_is_striking ? MaxBlockDuration : MinBlockDuration)) return;
  _bout.isGoingToHit = true;
  _bout.preHitTime = PreHitFreezeDuration;
}

// Answers whether a step was ordered. With a minimum of 1, the body runs back from nearer than
// 0.35, walks back from there up to 1, and stays if the way is blocked.
bool AIAssault::StepBackFrom(const Actor& threat) {
  const float distance = DistanceTo(threat.Position());
  const Vec3 back = Normalized(Flat(Position() - threat.Position()));
  if (distance >= MinMeleeDistance || !_motor->IsFreeToMove(back)) return false;
  _motor->InputMovement(
      ShortStep(back, distance < 0.35F * MinMeleeDistance ? CharacterMovement::kRun : CharacterMovement::kWalk));
  return true;
}

void AIAssault::LeaveMeleeRange() {
  _motor->InputVerticalMeleeAngle(0);
  // The chase resumes once, on leaving, and not on each frame spent out of range. It goes to the
  // latest reported position.
  if (std::exchange(_bout.wasInMeleeRange, false)) RunTo(_threatPosition);
}

ENGINE_REGISTER(AIMelee);

void AIMelee::Describe(Type<AIMelee>& type) { type.Field("Distance", &AIMelee::Distance); }

void AIMelee::OnFrame() {
  const Ref<BaseBrain> brain = GetComponent<BaseBrain>();
  // A remembered or guessed position is not enough here: the threat must be in sight and its
  // position current.
  if (!IsAlive() || !brain || !brain->CanSeeTheThreat() || !brain->IsActualThreatPosition()) return;
  const Vec3 target = brain->LastKnownThreatPosition();
  if (DistanceTo(target) > Distance) return;
  Message("ToTurnAt", target);
  // Asked on every frame within reach, with no guard or pauses such as AIAssault keeps.
  _motor->InputMelee(target);
  _motor->InputVerticalMeleeAngle(IsLow(*brain->Threat()) ? kLowSwingDegrees : 0);
}

}  // namespace Mirelock
