/*
 * Takes in orders and reports as messages and turns them into state requests for a fighting enemy.
 * Handlers mostly store a fact or ask for a state; OnFrame carries out the pending change,
 * refreshes what is known of the threat and then runs the state. State() already gives the pending
 * state, so handlers called later in the same frame judge by where the brain is heading. Many
 * reports matter only in certain states and are ignored in others, as they may arrive after the
 * brain has moved on.
 */
#include "scenes/enemies/mind/fighter_brain.h"

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/hit.h"
#include "scenes/enemies/mind/ai_sight.h"

using namespace engine;

namespace Mirelock {

using enum FighterState;

namespace {

constexpr float kSamePlaceDistance = 0.5F;

FighterState FirstState(AIStartMode mode) {
  switch (mode) {
    case AIStartMode::idle: return idle;
    case AIStartMode::patrol: return patrol;
    case AIStartMode::alerted: return idleButAlerted;
    case AIStartMode::investigate: return investigate;
    // Any start mode not listed above begins with a search.
    default: return search;
  }
}

}  // namespace

ENGINE_REGISTER(FighterBrain);

// Calm or seeking states use one pair of light messages and the other states another. The flag is
// kept because OnWaypointsFound needs it when a patrol begins in the dark.
template <bool kDark>
void FighterBrain::NoteDarkness() {
  _isInDarkness = kDark;
  if (State() == patrol || State() == search || State() == investigate) {
    Message(kDark ? Name("ToLight") : Name("ToHideFlashlight"));
  } else {
    Message(kDark ? Name("ToTurnOnLight") : Name("ToUnlight"));
  }
}

void FighterBrain::Describe(Type<FighterBrain>& type) {
  // ToForget needs no entry below: BaseBrain registers it through a pointer to a virtual member,
  // which calls this class's override.
  type.Base<BaseBrain>();
  type.Field("AvoidDistance", &FighterBrain::AvoidDistance);
  type.Field("AllySpacing", &FighterBrain::AllySpacing);
  type.Field("StandDuration", &FighterBrain::StandDuration);
  type.Field("CircleDuration", &FighterBrain::CircleDuration);
  type.Field("CoverSwitchWait", &FighterBrain::CoverSwitchWait);
  type.Field("GuessDistance", &FighterBrain::GuessDistance);
  type.Field("TakeCoverImmediatelyChance", &FighterBrain::TakeCoverImmediatelyChance);
  type.Field("DistanceToGoToCoverFromStandOrCircle", &FighterBrain::DistanceToGoToCoverFromStandOrCircle);
  type.Field("ImmediateThreatReaction", &FighterBrain::ImmediateThreatReaction);
  type.Field("AttackAggressors", &FighterBrain::AttackAggressors);
  type.Field("Start", &FighterBrain::Start);
  type.Field("Speed", &FighterBrain::Speed);
  type.Field("Approximation", &FighterBrain::Approximation);
  type.Field("Retreat", &FighterBrain::Retreat);
  type.Field("Investigation", &FighterBrain::Investigation);
  type.Field("GrenadeAvoidance", &FighterBrain::GrenadeAvoidance);
  type.Field("Grenades", &FighterBrain::Grenades);
  type.Method("ToAttack", &FighterBrain::ToAttack);
  type.Method("ToSetThreat", &FighterBrain::ToSetThreat);
  type.Method("ToHoldPosition", &FighterBrain::ToHoldPosition);
  type.Method("ToFindDefenseCover", &FighterBrain::ToFindDefenseCover);
  type.Method("ToFindCover", &FighterBrain::ToFindCover);
  type.Method("ToKeepCloseTo", &FighterBrain::ToKeepCloseTo);
  type.Method("ToBecomeScared", &FighterBrain::ToBecomeScared);
  type.Method("ToMakeCall", &FighterBrain::ToMakeCall);
  type.Method("ToStopActions", &FighterBrain::ToStopActions);
  type.Method("ToEnterProcess", &FighterBrain::ToEnterProcess);
  type.Method("ToExitProcess", &FighterBrain::ToExitProcess);
  type.Method("ToExitProcessAndMaintainPosition", &FighterBrain::ToExitProcessAndMaintainPosition);
  type.Method("SetIdleAlertedState", &FighterBrain::SetIdleAlertedState);
  DescribeReports(type);
}

void FighterBrain::DescribeReports(Type<FighterBrain>& type) {
  type.Method("OnSeeActor", &FighterBrain::OnSeeActor);
  type.Method("OnUnseeActor", &FighterBrain::OnUnseeActor);
  type.Method("OnSeeDeath", &FighterBrain::OnSeeDeath);
  type.Method("OnHit", &FighterBrain::OnHit);
  type.Method("OnFoundFriend", &FighterBrain::OnFoundFriend);
  type.Method("OnLostFriend", &FighterBrain::OnLostFriend);
  type.Method("OnFriendHit", &FighterBrain::OnFriendHit);
  type.Method("OnFriendKnowsEnemy", &FighterBrain::OnFriendKnowsEnemy);
  type.Method("OnFriendFoundEnemy", &FighterBrain::OnFriendFoundEnemy);
  type.Method("OnSeenByFriend", &FighterBrain::OnSeenByFriend);
  type.Method("OnUnseenByFriend", &FighterBrain::OnUnseenByFriend);
  type.Method("OnSpawn", &FighterBrain::OnSpawn);
  type.Method("OnCoverSearch", &FighterBrain::OnCoverSearch);
  type.Method("OnFoundCover", &FighterBrain::OnFoundCover);
  type.Method("OnNoCover", &FighterBrain::OnNoCover);
  type.Method("OnFinishTakeCover", &FighterBrain::OnFinishTakeCover);
  type.Method("OnInvalidCover", &FighterBrain::OnInvalidCover);
  type.Method("OnCircleFail", &FighterBrain::OnCircleFail);
  type.Method("OnMoveFromFail", &FighterBrain::OnMoveFromFail);
  type.Method("OnPointInvestigated", &FighterBrain::OnPointInvestigated);
  type.Method("OnFinishSearch", &FighterBrain::OnFinishSearch);
  type.Method("OnWaypointsFound", &FighterBrain::OnWaypointsFound);
  type.Method("OnAssaultStop", &FighterBrain::OnAssaultStop);
  type.Method("OnCallMade", &FighterBrain::OnCallMade);
  type.Method("OnNeedLight", &FighterBrain::NoteDarkness<true>);
  type.Method("OnDontNeedLight", &FighterBrain::NoteDarkness<false>);
  // The answers all lead to the same flag, since Ask clears it, sends one question and reads it
  // right after. A part therefore has to answer while the question is being delivered; a later
  // answer is lost.
  for (const Name answer :
       std::initializer_list<Name>{"AssaultResponse", "CallResponse", "InvestigationResponse", "SearchResponse"}) {
    type.Method(answer, &FighterBrain::Answer);
  }

  // It overhears the orders to fire and to move, whoever gives them.
  type.Method(
      "ToOpenFire", +[](FighterBrain& brain) { brain._hasOpenFire = true; });
  type.Method(
      "ToCloseFire", +[](FighterBrain& brain) { brain._hasOpenFire = false; });
  type.Method("ToStopMoving", &FighterBrain::NoteStop);
  for (const Name order : std::initializer_list<Name>{"ToWalkTo", "ToRunTo", "ToSprintTo"}) {
    type.Method(order, &FighterBrain::NoteMoveTarget);
  }
  // These orders name no destination, so the noted one no longer holds. The target saved from
  // before an ally was avoided is kept, unlike in NoteStop.
  for (const Name order :
       std::initializer_list<Name>{"ToCircle", "ToWalkInDirection", "ToRunInDirection", "ToSprintInDirection",
                                   "ToWalkFrom", "ToRunFrom", "ToSprintFrom"}) {
    type.Method(
        order, +[](FighterBrain& brain) { brain._moveTarget.reset(); });
  }
}

void FighterBrain::OnCreated() {
  BaseBrain::OnCreated();
  _actor->IsAggressive = true;
  _sight = GetComponent<AISight>();
  // Only a request: the state is entered in the first OnFrame, not during creation.
  Request(FirstState(Start.Mode));
}

void FighterBrain::OnFrame() {
  if (!IsAlive()) return;
  _stateTime += Time::Delta();
  // The pending state is cleared before ChangeState runs, so a request made during the change is
  // not wiped out and waits for the next frame.
  if (_futureSetState != none) ChangeState(std::exchange(_futureSetState, none));
  // Civilians are a source of news only while there is no living threat of its own.
  if (!HasLiveThreat()) ListenToCivilians();
  KeepWatchingThreat();
  // A brain told to hold its position does not leave it for a grenade.
  if (!IsHoldingIndefinitely()) AvoidGrenades();
  // A state that is on its way out decides nothing more.
  if (_futureSetState == none) RunState();
}

// Relies on the order of the enum: none, idle, idleButAlerted and patrol do not count as alerted.
// A search counts only with a threat, so one begun by the start mode does not.
bool FighterBrain::IsAlerted() const { return State() > patrol && (State() != search || Threat()); }

float FighterBrain::InvestigationWait() const {
  return ThreatCover() ? Investigation.WaitForCovered : Investigation.WaitForUncovered;
}

void FighterBrain::ToAttack(Ref<Actor> target) {
  // Locks the target: while it lives and is the current threat, MayChangeTarget answers no.
  _lockedTarget = target;
  TakeSeenThreat(target);
  // An order to attack ends the holding of a position; other states go on and deal with the new
  // threat themselves.
  if (State() == maintainPosition) takeCoverOrAssault();
}

void FighterBrain::ToSetThreat(const Mirelock::Threat& threat) {
  _lockedTarget = threat.Actor;
  // The order is treated as a fresh and exact sighting, so the threat's age starts at zero.
  TakeThreat({.threat = threat.Actor, .position = threat.Position, .time = Now(), .isVisible = true, .isActual = true});
}

void FighterBrain::ToForget() {
  BaseBrain::ToForget();
  Request(patrol);
}

void FighterBrain::ToHoldPosition(Vec3 position) {
  _maintainPosition = position;
  // Restart, as the brain may already be holding another position when the new one comes.
  Restart(maintainPosition);
}

void FighterBrain::ToFindDefenseCover(Vec3 position) {
  _defensePosition = position;
  Request(takeDefenseCover);
}

void FighterBrain::ToKeepCloseTo(const KeepCloseTo& order) {
  // The distance is updated even when the order leads to no move.
  _keepCloseTo.Distance = order.Distance;
  // Avoids breaking off a walk that already ends close enough. With a distance of 5, a brain 8
  // away but heading for a point 3 from the ordered position just carries on.
  const bool is_on_its_way = _moveTarget && Distance(*_moveTarget, order.Position) <= order.Distance;
  if (State() == avoidGrenade || DistanceTo(order.Position) <= order.Distance || is_on_its_way) return;
  _keepCloseTo.Position = order.Position;
  Restart(keepCloseTo);
}

void FighterBrain::ToStopActions() {
  // Unlike ToForget, this leaves the forgotten threat as it was.
  RemoveThreat();
  Request(idleButAlerted);
}

void FighterBrain::ToEnterProcess(bool isFighting) {
  _isCombatProcess = isFighting;
  Request(process);
}

void FighterBrain::ToExitProcess() {
  // State() also counts a process that is only pending, so an exit in the same frame replaces it
  // before it is entered.
  if (State() == process) _futureSetState = idleButAlerted;
}

void FighterBrain::ToExitProcessAndMaintainPosition() {
  if (State() == process) _futureSetState = _previousState == maintainPosition ? maintainPosition : idleButAlerted;
}

void FighterBrain::OnCoverSearch() {
  // Discards the answer to an earlier search, which could otherwise be taken for this one's.
  // OnFoundCover or OnNoCover then settles it.
  _coverAnswer = CoverAnswer::pending;
  _isLookingForCover = true;
}

void FighterBrain::OnFinishTakeCover() {
  if (State() == takeCover || State() == takeDefenseCover || State() == switchCover) {
    // The threat may have died or been forgotten on the way, and then there is nobody to fight. A
    // retreat below ends in hiding even with a living threat.
    Request(HasLiveThreat() ? fightInCover : hideInCover);
  } else if (State() == retreatToCover) {
    Request(hideInCover);
  }
}

void FighterBrain::OnInvalidCover() {
  // Each pair keeps its purpose: a fighter looks for another fighting cover, one in retreat for
  // another refuge. States such as switchCover ignore the message.
  if (State() == takeCover || State() == fightInCover) Restart(takeCover);
  if (State() == retreatToCover || State() == hideInCover) Restart(retreatToCover);
}

void FighterBrain::OnCircleFail() {
  // Investigating comes first; cover or assault is chosen only if no part of the mind takes up the
  // investigation.
  if (State() == circle && !TryInvestigate()) takeCoverOrAssault();
}

void FighterBrain::OnMoveFromFail() {
  if (State() != avoidAndFight) return;
  // Set before the decision below, so that it can take the failed retreat into account.
  _failedToAvoidInThisState = true;
  FightOrRunAway();
}

void FighterBrain::OnPointInvestigated(Vec3 position) {
  if (State() != investigate) return;
  // The threat's last known place may have changed on the way. If it is now 2 units from the point
  // just checked, the brain goes there next instead of concluding anything.
  if (Distance(position, LastKnownThreatPosition()) >= kSamePlaceDistance) {
    Message("ToInvestigatePosition", LastKnownThreatPosition());
    return;
  }
  // An exact position less than a second old means the threat is practically present, so no search
  // is asked for. Otherwise a search is tried, and fighting or fleeing follows only if that is
  // impossible.
  const bool is_here_now = IsActualThreatPosition() && ThreatAge() < 1;
  if (is_here_now || !TrySearch()) FightOrRunAway();
}

// A search that ends without result drops the threat and returns to patrol.
void FighterBrain::OnFinishSearch() { ToForget(); }

void FighterBrain::OnWaypointsFound() {
  // Finding waypoints also counts as the answer to a question asked through Ask.
  Answer();
  // The dark may have been reported before the patrol began, when other light messages applied.
  if (State() == patrol && _isInDarkness) Message("ToLight");
}

void FighterBrain::OnAssaultStop() {
  if (State() == assault) Request(circle);
}

void FighterBrain::OnCallMade() {
  // A call is an interruption, so the brain goes back to what it did before.
  if (State() == call) Request(_previousState);
}

void FighterBrain::NoteMoveTarget(Vec3 target) {
  _moveTarget = target;
  // Where it was going before it stepped aside from an ally is where it goes on to afterwards.
  if (_moveTargetBeforeAllySpacing) _moveTargetBeforeAllySpacing = target;
}

// Drops both targets, so that a walk which was called off is not taken up again after stepping
// aside from an ally.
void FighterBrain::NoteStop() {
  _moveTarget.reset();
  _moveTargetBeforeAllySpacing.reset();
}

}  // namespace Mirelock
