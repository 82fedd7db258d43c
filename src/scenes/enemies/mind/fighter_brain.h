#pragma once

#include <optional>
#include <vector>

#include "scenes/enemies/actors/alerts.h"
#include "scenes/enemies/body/motor_listeners.h"
#include "scenes/enemies/mind/base_brain.h"
#include "scenes/enemies/mind/fighter_settings.h"

namespace Mirelock {

class AISight;

/// The first four are calm.
enum class FighterState {
  none,
  idle,
  idleButAlerted,
  patrol,
  standAndFight,
  keepCloseTo,
  maintainPosition,
  takeCover,
  takeDefenseCover,
  switchCover,
  retreatToCover,
  fightInCover,
  hideInCover,
  avoidAndFight,
  runAway,
  avoidGrenade,
  circle,
  assault,
  search,
  investigate,
  flee,
  call,
  process,
};

/// Decides what an enemy does, and has the other parts of its mind do it. A change of state is asked for, and carried
/// out at the start of the next frame. Each topic has its own source file, fighter_*.cpp.
class FighterBrain : public BaseBrain, public IAlertListener, public ICharacterHealthListener {
 public:
  float AvoidDistance = 4;   ///< A threat that is seen nearer than this is backed away from.
  float AllySpacing = 1.2F;  ///< An ally nearer than this is stepped away from.
  float StandDuration = 2;
  float CircleDuration = 2;
  float CoverSwitchWait = 10;
  float GuessDistance = 30;  ///< What is heard from further off is only guessed at.
  float TakeCoverImmediatelyChance = 0;
  float DistanceToGoToCoverFromStandOrCircle = 6;
  bool ImmediateThreatReaction = true;  ///< Reacts to what it sees before it has ever had a threat.
  bool AttackAggressors = true;         ///< Turns to a new attacker although it has a threat.
  AIStartSettings Start;
  FighterSpeedSettings Speed;
  AIApproximationSettings Approximation;
  FighterRetreatSettings Retreat;
  FighterInvestigationWaitSettings Investigation;
  FighterGrenadeAvoidSettings GrenadeAvoidance;
  AIGrenadeSettings Grenades;

  static void Describe(engine::Type<FighterBrain>& type);

  /// The state that it is in, or about to enter.
  FighterState State() const { return _futureSetState != FighterState::none ? _futureSetState : _state; }
  bool IsAlerted() const;
  /// Seconds for which news of the threat stays fresh.
  float InvestigationWait() const;

  // Orders (fighter_brain.cpp)

  void ToAttack(engine::Ref<Actor> target);
  void ToSetThreat(const Mirelock::Threat& threat);
  void ToForget() override;
  void ToHoldPosition(engine::Vec3 position);
  void ToFindDefenseCover(engine::Vec3 position);
  void ToFindCover() { Request(FighterState::takeCover); }
  void ToKeepCloseTo(const KeepCloseTo& order);
  void ToBecomeScared() { Request(FighterState::flee); }
  void ToMakeCall() { Request(FighterState::call); }
  void ToStopActions();
  void ToEnterProcess(bool isFighting);
  void ToExitProcess();
  void ToExitProcessAndMaintainPosition();
  void SetIdleAlertedState() { Request(FighterState::idleButAlerted); }

 private:
  enum class CoverAnswer { pending, found, failed };

  /// What a state that shoots checks about its threat.
  struct Watch {
    bool visibility = true;
    bool time = true;
  };

  void OnCreated() override;
  void OnFrame() override;
  void OnResurrect() override { SetIdleAlertedState(); }

  // What the other parts report (fighter_brain.cpp)
  static void DescribeReports(engine::Type<FighterBrain>& type);
  void Answer() { _isAnswered = true; }
  void OnCoverSearch();
  void OnFoundCover() { _coverAnswer = CoverAnswer::found; }
  void OnNoCover() { _coverAnswer = CoverAnswer::failed; }
  void OnFinishTakeCover();
  void OnInvalidCover();
  void OnCircleFail();
  void OnMoveFromFail();
  void OnPointInvestigated(engine::Vec3 position);
  void OnFinishSearch();
  void OnWaypointsFound();
  void OnAssaultStop();
  void OnCallMade();
  template <bool kDark>
  void NoteDarkness();
  void NoteMoveTarget(engine::Vec3 target);
  void NoteStop();

  // What it learns of threats (fighter_threats.cpp)
  void OnAlert(const GeneratedAlert& alert) override;
  void OnSeeActor(engine::Ref<Actor> actor);
  void OnUnseeActor(engine::Ref<Actor> actor);
  void OnSeeDeath(engine::Ref<Actor> actor);
  void OnHit(const Hit& hit);
  void OnFoundFriend(engine::Ref<Actor> ally);
  void OnLostFriend(engine::Ref<Actor> ally);
  void OnFriendHit(engine::Ref<Actor> ally);
  void OnFriendKnowsEnemy(engine::Ref<Actor> ally);
  void OnFriendFoundEnemy(engine::Ref<Actor> ally);
  void OnSeenByFriend(engine::Ref<Actor> ally);
  void OnUnseenByFriend(engine::Ref<Actor> ally) { std::erase(_friendsThatCanSeeMe, ally); }
  void OnSpawn(engine::Ref<Actor> caller);
  void TakeThreat(const ThreatReport& report);
  void TakeSeenThreat(engine::Ref<Actor> actor);
  void GuessThreat(engine::Ref<Actor> actor, engine::Vec3 position, bool isHeard);
  void CopyThreatOf(const FighterBrain& ally);
  void TellFriendsOfEnemy();
  void ReactToThreat(const ThreatReport& report);
  void ReactToAggressor(engine::Ref<Actor> attacker, bool isHeard, bool isSeenByFriend);
  void HearAlly(const GeneratedAlert& alert);
  void RetreatIfHurt();
  void ListenToCivilians();
  void KeepWatchingThreat();
  bool IsReactive() const { return _isInAggressiveMode || ImmediateThreatReaction; }
  bool MayChangeTarget() const { return !HasLiveThreat() || Threat() != _lockedTarget; }
  bool IsThreatFresh() const { return ThreatAge() <= InvestigationWait(); }
  bool Sees(engine::Ref<Actor> actor) const;

  // The states (fighter_states.cpp)
  void Request(FighterState state);
  void Restart(FighterState state);
  void ChangeState(FighterState next);
  void Leave(FighterState next);
  void Enter();
  void EnterIdle();
  void EnterPatrol();
  void EnterMaintainPosition();
  void EnterCoverSearch();
  void EnterSearch();
  void EnterInvestigate();
  void OpenCombat();
  void Alarm();
  void ApplySpeed();
  void RunState();
  void RunStandAndFight();
  void RunMaintainPosition();
  void RunCoverSearch();
  void RunFightInCover();
  void RunAvoidGrenade();
  void RunCircle();
  void RunProcess();

  // Decisions (fighter_decisions.cpp). Each `Try` asks for its state if a part of the mind answers that it can.
  template <class... Value>
  bool Ask(engine::Name question, const Value&... value) {
    _isAnswered = false;
    Message(question, value...);
    return _isAnswered;
  }
  bool TryAssault();
  bool TryInvestigate();
  bool TrySearch();
  void FightOrRunAway();
  void takeCoverOrAssault();
  void ResumeFight();
  /// Opens and closes fire, and answers whether it has set out to investigate instead.
  bool ManageInvestigationAndFire(Watch watch);
  bool AssumeThreatIsHiding();
  bool InvestigateIfReachable();
  void SetFire(bool open);
  void TurnAndAim();
  bool CheckAvoidance();
  bool KeepAllySpacing();
  void AvoidGrenades();
  void ThrowGrenades();
  bool TryThrow();
  bool HasGun() const;
  bool IsHoldingIndefinitely() const { return State() == FighterState::maintainPosition; }
  float ThreatDistance() const { return DistanceTo(LastKnownThreatPosition()); }

  engine::Ref<AISight> _sight;
  FighterState _state = FighterState::none;
  FighterState _previousState = FighterState::none;
  FighterState _futureSetState = FighterState::none;
  float _stateTime = 0;
  bool _isLeavingState = false;
  bool _isAnswered = false;
  bool _isInAggressiveMode = false;  ///< It has had a threat.
  bool _wasAlerted = false;
  bool _wasAlarmed = false;
  bool _hasOpenFire = false;
  bool _isInDarkness = false;
  bool _isCombatProcess = false;
  bool _failedToAvoidInThisState = false;

  engine::Ref<Actor> _lockedTarget;
  std::vector<engine::Ref<Actor>> _visibleActors;
  std::vector<engine::Ref<Actor>> _friendsThatCanSeeMe;
  std::vector<engine::Ref<FighterBrain>> _friends;
  float _invisibleTime = 0;
  bool _hasCheckedIfTheLastKnownPositionIsNearCover = false;
  float _reachabilityCheckTime = -engine::kInfinity;  ///< When the threat was last found to be out of reach.

  CoverAnswer _coverAnswer = CoverAnswer::failed;
  bool _isLookingForCover = false;
  engine::Vec3 _defensePosition;
  engine::Vec3 _maintainPosition;
  bool _hasReachedMaintainPosition = false;
  KeepCloseTo _keepCloseTo;
  std::optional<engine::Vec3> _moveTarget;
  std::optional<engine::Vec3> _moveTargetBeforeAllySpacing;

  engine::Vec3 _avoidedGrenadePosition;
  float _avoidedGrenadeRange = 0;
  float _grenadeAvoidReaction = 0;
  int _thrownGrenadeCount = 0;
  float _grenadeTimer = 0;
  float _grenadeCheckTimer = 0;
};

}  // namespace Mirelock
