// What each state of a fighter does as it is entered, in every frame, and as it is left.

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/cover/cover.h"
#include "scenes/enemies/mind/fighter_brain.h"
#include "scenes/enemies/mind/search_graph.h"

using namespace engine;

namespace Mirelock {

using enum FighterState;

namespace {

// Without this slack, a fighter that stopped a little off its starting place would set out for it
// again on each return to idle.
constexpr float kHomeDistance = 0.25F;
// The least time spent backing off before the distance is judged again.
constexpr float kAvoidSeconds = 2;
constexpr float kRunAwaySeconds = 8;
// How long a fighter may keep firing at a threat's cover after it starts to investigate.
constexpr float kSuppressSeconds = 2.5F;

}  // namespace

// Asking for the current state does nothing, so a state may repeat its request in every frame
// without being entered anew. If another state is already queued, the request replaces it, even
// when it names the current one.
void FighterBrain::Request(FighterState state) {
  if (state != _state || _futureSetState != none) Restart(state);
}

// Queues a state even if it is the current one. There is one slot, so the last call before the
// change wins. While the state is process, calls are dropped.
void FighterBrain::Restart(FighterState state) {
  // What the parts reply to being stopped must not replace the state that they were stopped for.
  if (_state != process && !_isLeavingState) _futureSetState = state;
}

// Leave must run while _state still names the old state, and Enter after it names the new one.
// Entering the same state again keeps _previousState, so it still tells where the fighter came
// from.
void FighterBrain::ChangeState(FighterState next) {
  if (next != _state) _previousState = _state;
  _hasOpenFire = _failedToAvoidInThisState = false;
  // The saved destination belonged to the state being left; kept, it would send the fighter there
  // from the new one.
  _moveTargetBeforeAllySpacing.reset();
  _isLeavingState = true;
  Leave(next);
  // Lowered before Enter, since entering may itself ask for another state, as patrol does when it
  // has no waypoints.
  _isLeavingState = false;
  _state = next;
  _stateTime = 0;
  ApplySpeed();
  Enter();

  if (IsAlerted() && _isInDarkness) Message("ToTurnOnLight");
  // The exchange stores the new value and yields the old one, so the message goes out only on the
  // step from calm to alerted.
  if (!std::exchange(_wasAlerted, IsAlerted()) && _wasAlerted) Message("OnAlerted");
}

void FighterBrain::Leave(FighterState next) {
  // A hit starts a search in any state; it ends with that state.
  Message("ToStopSearch");
  if (_isInDarkness && (_state == patrol || _state == search || _state == investigate)) Message("ToHideFlashlight");
  switch (_state) {
    case patrol: Message("ToStopVisitingWaypoints"); break;
    case maintainPosition:
      Message("OnStopHoldingPosition");
      Message("ToStopCrouching");
      Message("ToCloseFire");
      break;
    case takeCover:
    case takeDefenseCover:
    case switchCover:
    case retreatToCover:
    case fightInCover:
    case hideInCover:
      // Cover is kept only on the way to fighting or hiding in it. Going from fightInCover to
      // hideInCover sends nothing, while going to switchCover leaves the cover first.
      if (next != fightInCover && next != hideInCover) Message("ToLeaveCover");
      if (_state != switchCover && _state != retreatToCover) Message("ToCloseFire");
      break;
    case avoidGrenade: Message("ToStopMoving"); break;
    case assault:
      Message("ToStopAssault");
      Message("ToCloseFire");
      break;
    case investigate:
      Message("ToStopInvestigation");
      Message("ToCloseFire");
      break;
    case standAndFight:
    case keepCloseTo:
    case circle:
    case process: Message("ToCloseFire"); break;
    case flee: Message("ToStopFleeing"); break;
    case call: Message("ToHideRadio"); break;
    default: break;
  }
}

// A state that cannot hold queues another one here instead of failing: fightInCover without cover
// asks for takeCover, and hideInCover for retreatToCover. That change comes later, not within this
// call.
void FighterBrain::Enter() {
  const Vec3 threat = LastKnownThreatPosition();
  switch (_state) {
    case none:
    case idle: return EnterIdle();
    case idleButAlerted:
      Message("ToArm");
      Message("ToStopMoving");
      return Message("ToScan");
    case patrol: return EnterPatrol();
    case standAndFight: Message("ToStopMoving"); return OpenCombat();
    case keepCloseTo: Message("ToRunTo", _keepCloseTo.Position); return OpenCombat();
    case maintainPosition: return EnterMaintainPosition();
    case takeCover:
    case takeDefenseCover:
    case retreatToCover:
    case switchCover: return EnterCoverSearch();
    case fightInCover: return _motor->IsInCover() ? OpenCombat() : Request(takeCover);
    case hideInCover:
      Message("ToCloseFire");
      Message("ToStopAiming");
      if (!_motor->IsInCover()) Request(retreatToCover);
      return;
    case avoidAndFight: Message("ToRunFrom", threat); return OpenCombat();
    case runAway: Message("ToRunFrom", threat); return Alarm();
    case avoidGrenade:
      Message("ToCloseFire");
      Message("ToSprintFrom", _avoidedGrenadePosition);
      return Alarm();
    case circle: OpenCombat(); return Message("ToCircle", threat);
    case assault: OpenCombat(); return Message("ToStartAssault", threat);
    case search: return EnterSearch();
    case investigate: return EnterInvestigate();
    case flee:
      Message("ToCloseFire");
      Message("ToLeaveCover");
      Message("ToStartFleeing", threat);
      Message("OnScared");
      return Alarm();
    case call:
      Message("ToHideFlashlight");
      Message("ToDisarm");
      Message("ToTakeRadio");
      // If no part answers the call, the fighter goes back to what it did before.
      if (!Ask("ToCall")) Request(_previousState);
      return;
    case process:
      Message("ToStopMoving");
      if (_isCombatProcess) {
        Message("ToArm");
        if (Threat()) {
          TurnAndAim();
          Message("ToOpenFire");
        }
      }
      return Alarm();
  }
}

// Walks home only if the settings ask for it and home is more than kHomeDistance away; otherwise
// it stops where it is.
void FighterBrain::EnterIdle() {
  Message("ToDisarm");
  if (!Start.ReturnOnIdle || DistanceTo(StartingLocation()) <= kHomeDistance) return Message("ToStopMoving");
  Message("ToWalkTo", StartingLocation());
  Message("ToFaceWalkDirection");
}

void FighterBrain::EnterPatrol() {
  if (_motor->IsInCover()) Message("ToLeaveCover");
  Message("ToDisarm");
  if (!Ask("ToStartVisitingWaypoints")) Request(idle);
}

void FighterBrain::EnterMaintainPosition() {
  // Lowered so that RunMaintainPosition has the fighter crouch on this arrival too.
  _hasReachedMaintainPosition = false;
  Message("ToRunTo", _maintainPosition);
  if (Threat()) {
    OpenCombat();
  } else {
    Message("ToArm");
    Message("ToFaceWalkDirection");
    Alarm();
  }
  Message("OnHoldPosition", _maintainPosition);
}

// Starts the search; RunCoverSearch acts on the outcome. The answer is reset before any message
// goes out, so that one given in reply is not overwritten.
void FighterBrain::EnterCoverSearch() {
  _coverAnswer = CoverAnswer::failed;  // It stays so unless a part of the mind begins to search.
  _isLookingForCover = false;
  Message("ToRunToCovers");
  if (_state == switchCover) return Message("ToSwitchCover");

  if (_state == takeDefenseCover) {
    Message("ToTakeDefenseCover", _defensePosition);
  } else {
    Message("OnNoMaxCoverPivotDistance");
    Threat() ? Message("ToTakeCoverAgainst", LastKnownThreatPosition()) : Message("ToTakeCover");
  }
  Alarm();
  if (_state == retreatToCover) Message("OnRetreat");
}

void FighterBrain::EnterSearch() {
  // The configured position serves only a search that is the fighter's first state; later ones go
  // by the threat or search freely.
  const bool starts_at_position = _previousState == none && Start.Mode == AIStartMode::searchPosition;
  if (Threat()) {
    const Vec3 place = LastKnownThreatPosition();
    // With cover, the normal points against the cover's forward direction; without it, from the
    // threat's place towards the fighter.
    const Vec3 normal = ThreatCover() ? -ThreatCover()->Forward() : Normalized(Position() - place);
    Message("ToSearchAt", SearchPoint(place, normal, !ThreatCover()));
  } else if (starts_at_position) {
    Message("ToSearchAt", SearchPoint(Start.Position, Normalized(Position() - Start.Position), false));
  } else {
    Message("ToSearch");
  }
  Message("ToArm");
  if (_isInDarkness) Message("ToLight");
  Message("ToStartAiming");
  Message("OnSearch");
}

// Goes to look where the threat was last known to be. A place that rests on neither cover, sight,
// hearing nor the start settings is too vague, so the fighter searches instead, or fights or runs
// if it may not.
void FighterBrain::EnterInvestigate() {
  const bool was_sent = Start.Mode == AIStartMode::investigate;
  // SetThreat stores the place without the reaction that TakeThreat would set off, which could
  // request another state while this one is being entered.
  if (was_sent && !Threat()) SetThreat({.position = Start.Position});
  Message("ToArm");
  if (_isInDarkness) Message("ToLight");
  TurnAndAim();
  Message("ToStartAiming");
  Message("ToCloseFire");
  if (!ThreatCover() && !HasSeenTheEnemy() && !HasHeardTheEnemy() && !was_sent) {
    if (!TrySearch()) FightOrRunAway();
    return;
  }
  // Fires at the cover of a threat whose place is certain, to keep it down. This must follow the
  // ToCloseFire above, and RunState ends it after kSuppressSeconds.
  if (ThreatCover() && IsActualThreatPosition() && HasSeenTheEnemy()) {
    Message("ToHideFlashlight");
    Message("ToArm");
    Message("ToOpenFire");
  }
  Message("ToInvestigatePosition", LastKnownThreatPosition());
}

// The weapon is drawn and aimed before fire opens.
void FighterBrain::OpenCombat() {
  Message("ToArm");
  TurnAndAim();
  Message("ToOpenFire");
  Alarm();
}

// The flag stays raised, so however many states call this, the message is sent on the first call
// only.
void FighterBrain::Alarm() {
  if (!std::exchange(_wasAlarmed, true)) Message("OnAlarmed");
}

// A state without a row, such as standAndFight, leaves the motor's speed as it was.
void FighterBrain::ApplySpeed() {
  if (!Speed.Enabled) return;
  const std::pair<FighterState, float> speeds[] = {{none, Speed.Patrol},
                                                   {idle, Speed.Patrol},
                                                   {idleButAlerted, Speed.Patrol},
                                                   {patrol, Speed.Patrol},
                                                   {takeCover, Speed.TakeCover},
                                                   {switchCover, Speed.SwitchCover},
                                                   {takeDefenseCover, Speed.RetreatToCover},
                                                   {avoidAndFight, Speed.Avoid},
                                                   {avoidGrenade, Speed.Avoid},
                                                   {retreatToCover, Speed.RetreatToCover},
                                                   {circle, Speed.Circle},
                                                   {assault, Speed.Assault},
                                                   {investigate, Speed.Investigate},
                                                   {search, Speed.Search},
                                                   {runAway, Speed.Flee},
                                                   {flee, Speed.Flee}};
  for (const auto& [state, speed] : speeds) {
    if (state == _state) _motor->Speed = speed;
  }
}

// Runs the current state for one frame. Changes are only queued, so code after a request still
// runs in the old state, and a later request in the same frame replaces an earlier one.
void FighterBrain::RunState() {
  switch (_state) {
    case none: return Request(patrol);
    case standAndFight: return RunStandAndFight();
    case keepCloseTo:
      // The margin brings the fighter well inside before it looks for cover: with a distance of 10
      // it must come within 9.
      if (DistanceTo(_keepCloseTo.Position) < 0.9F * _keepCloseTo.Distance) {
        takeCoverOrAssault();
      } else {
        TurnAndAim();
        if (!_failedToAvoidInThisState) CheckAvoidance();
      }
      return ThrowGrenades();
    case maintainPosition: return RunMaintainPosition();
    case takeCover:
    case takeDefenseCover:
    case retreatToCover:
    case switchCover: return RunCoverSearch();
    case fightInCover: return RunFightInCover();
    case hideInCover:
      // The order matters: backing off and making room come before the return to the fight.
      // Without a threat it stays hidden however long it has been.
      if (!CheckAvoidance() && !KeepAllySpacing() && _stateTime > Retreat.HideDuration && Threat())
        Request(fightInCover);
      return;
    case avoidAndFight:
      TurnAndAim();
      // While the threat is still too near, CheckAvoidance holds this state and the fight does not
      // resume.
      if (_stateTime > kAvoidSeconds && !CheckAvoidance()) ResumeFight();
      ManageInvestigationAndFire({});
      return;
    case runAway:
      Message("ToFaceWalkDirection");
      if (_stateTime > kRunAwaySeconds) ResumeFight();
      return;
    case avoidGrenade: return RunAvoidGrenade();
    case circle: return RunCircle();
    case assault:
      TurnAndAim();
      // Old news does not stop an assault; only losing sight of the threat can.
      ManageInvestigationAndFire({.time = false});
      return;
    case investigate:
      if (_stateTime > kSuppressSeconds) SetFire(false);
      return;
    case process: return RunProcess();
    default: return;
  }
}

// Stands and shoots for StandDuration, then assaults, circles a near threat or takes cover from a
// far one.
void FighterBrain::RunStandAndFight() {
  if (_stateTime < StandDuration) {
    TurnAndAim();
    if (!_failedToAvoidInThisState) {
      KeepAllySpacing();
      CheckAvoidance();
    }
  } else if (!TryAssault()) {
    Request(ThreatDistance() <= DistanceToGoToCoverFromStandOrCircle ? circle : takeCover);
  }
  // Comes after the choice above so that an investigation, if one starts, replaces it.
  ManageInvestigationAndFire({});
  ThrowGrenades();
}

void FighterBrain::RunMaintainPosition() {
  if (DistanceTo(_maintainPosition) < 1 && !std::exchange(_hasReachedMaintainPosition, true)) Message("ToCrouch");
  // True means that the threat is lost, so it is dropped; the test below then asks again whether
  // there is one.
  if (Threat() && ManageInvestigationAndFire({})) {
    SetFire(false);
    RemoveThreat();
  }
  if (Threat()) TurnAndAim();
  ThrowGrenades();
}

// Acts on the answer to the search. Failed leads to another state, pending waits, and anything
// else means that the fighter is on its way to cover.
void FighterBrain::RunCoverSearch() {
  if (_coverAnswer == CoverAnswer::failed) {
    // A retreat that finds no cover gives up as the others do, rather than stand where it is for good.
    if (_state != switchCover) {
      if (!HasLiveThreat()) return Request(idleButAlerted);
      if (!TryAssault()) Request(circle);
    } else if (CanSeeTheThreat() || _motor->IsInCover()) {
      FightOrRunAway();
    } else if (!TryInvestigate()) {
      Request(takeCover);
    }
    return;
  }
  // A retreat keeps its eyes on the threat all the way, and fires from nowhere.
  if (_state == retreatToCover) {
    if (Threat()) TurnAndAim();
    CheckAvoidance();
    return;
  }
  if (_coverAnswer == CoverAnswer::pending) return;

  // The exchange makes these messages go out once for a search rather than in every frame.
  if (std::exchange(_isLookingForCover, false)) {
    Message("ToArm");
    if (Threat()) {
      Message("ToOpenFire");
    } else if (_state != switchCover) {
      Message("ToFaceWalkDirection");
    }
    if (_state == switchCover) Message("OnCoverSwitch");
  }
  if (Threat()) TurnAndAim();
  CheckAvoidance();
  // Running to cover often breaks the line of sight, so only the age of the news counts here.
  ManageInvestigationAndFire({.visibility = false});
}

// The requests rise in priority down the method: a threat too near overrides a change of cover,
// and an investigation overrides both.
void FighterBrain::RunFightInCover() {
  TurnAndAim();
  if (!_motor->IsInCover()) {
    Request(takeCover);
  } else if (_stateTime > CoverSwitchWait) {
    Request(switchCover);
  }
  CheckAvoidance();
  KeepAllySpacing();
  ManageInvestigationAndFire({});
  ThrowGrenades();
}

void FighterBrain::RunAvoidGrenade() {
  if (_stateTime < GrenadeAvoidance.Duration && DistanceTo(_avoidedGrenadePosition) < _avoidedGrenadeRange) {
    Message("ToKeepSprintingFrom", _avoidedGrenadePosition);
  } else {
    // Goes back to the interrupted state. Neither avoidGrenade nor none is one to resume, so those
    // become idleButAlerted.
    Request(_previousState == avoidGrenade || _previousState == none ? idleButAlerted : _previousState);
  }
}

// Circles for CircleDuration, then seeks cover or assaults if the threat is far, and fights or
// runs if it is near.
void FighterBrain::RunCircle() {
  if (_stateTime < CircleDuration) {
    TurnAndAim();
    CheckAvoidance();
    ManageInvestigationAndFire({});
  } else if (ThreatDistance() > DistanceToGoToCoverFromStandOrCircle) {
    takeCoverOrAssault();
  } else {
    FightOrRunAway();
  }
}

void FighterBrain::RunProcess() {
  if (!_isCombatProcess) return;
  TurnAndAim();
  // Here having a threat is enough to fire; range and sight are not considered.
  SetFire(Threat() != nullptr);
}

}  // namespace Mirelock
