/*
 * Runs a wild animal as a state machine. OnFrame advances a timer and the handler of the current
 * state; a slower update looks for threats. A noticed threat leads through Alerted to Attack or
 * Escape, while a blow skips Alerted. Orders from other code enter the same states but set
 * force_action, which stops the animal from giving up. StopAction is the common way back to
 * Wander, and state changes other than death go through ChangeState, which restarts the timer that
 * the pauses and durations are measured by.
 */
#include "world/creatures/animal_wild.h"

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "world/creatures/character.h"
#include "world/creatures/instincts.h"
#include "world/defences/lure.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"

namespace Thornvale {

using namespace engine;

ENGINE_REGISTER(AnimalWild);

namespace {

constexpr float kLongAgo = 99;  // seconds; a new animal strolls, and answers a blow, at once
constexpr float kChaseRangePerDetectRange = 2;
constexpr float kAwakeShareOfActiveRange = 0.8F;
constexpr float kProvocationPause = 2;    // seconds in a state before a blow can change it
constexpr float kRetargetPause = 1;       // seconds
constexpr float kLureHomingInterest = 4;  // below this it circles the lure itself rather than a point on the way
constexpr float kLureMinRadius = 1;       // metres
constexpr float kLureSpentInterest = 0.2F;

}  // namespace

void AnimalWild::Describe(Type<AnimalWild>& type) {
  type.Order(1);  // After AnimalRide, so that a free mount walks when it strolls.
  type.Field("wander", &AnimalWild::wander);
  type.Field("behavior", &AnimalWild::behavior);
  type.Field("wander_speed", &AnimalWild::wander_speed);
  type.Field("run_speed", &AnimalWild::run_speed);
  type.Field("wander_range", &AnimalWild::wander_range);
  type.Field("wander_interval", &AnimalWild::wander_interval);
  type.Field("detect_range", &AnimalWild::detect_range);
  type.Field("detect_angle", &AnimalWild::detect_angle);
  type.Field("detect_360_range", &AnimalWild::detect_360_range);
  type.Field("reaction_time", &AnimalWild::reaction_time);
  type.Field("action_duration", &AnimalWild::action_duration);
  type.Field("onAttack", &AnimalWild::onAttack);
  type.Field("onDamaged", &AnimalWild::onDamaged);
  type.Field("onDeath", &AnimalWild::onDeath);
  type.Method("StopAction", &AnimalWild::StopAction);
  type.Method("Reset", &AnimalWild::Reset);
}

void AnimalWild::OnCreated() {
  character = GetComponent<Character>();
  selectable = GetComponent<Selectable>();
  destruct = GetComponent<Destructible>();
  animator = GetComponentInChildren<Animator>();
  // Home for WanderNear. wander_target starts there too, so that an animal that breaks off a chase
  // before its first stroll has somewhere to go.
  start_pos = wander_target = Position();
  state_timer = kLongAgo;
  update_timer = TimerJitter();
  if (wander != WanderBehavior::None) character->FaceRandomHeading();
}

void AnimalWild::OnFirstFrame() {
  character->onAttack.Add(this, &AnimalWild::OnAttack);
  destruct->onDamaged.Add(this, &AnimalWild::OnDamaged);
  destruct->onDamagedBy.Add(this, &AnimalWild::OnDamagedBy);
  destruct->onDamagedByPlayer.Add(this, &AnimalWild::OnDamagedPlayer);
  destruct->onDeath.Add(this, &AnimalWild::OnDeath);
}

void AnimalWild::OnPhysicsStep() {
  if (IsGamePaused()) return;
  // With a detect_range of 5 and an active_range of 20 this is the larger of 10 and 16, so 16.
  const float awake_range =
      std::max(kChaseRangePerDetectRange * detect_range, kAwakeShareOfActiveRange * selectable->active_range);
  // Only a wandering or dead animal may go to sleep; one that is fleeing, attacking or under way
  // to a point keeps updating far from the camera.
  const bool idle = state == AnimalState::Wander || state == AnimalState::Dead;
  is_active = !idle || selectable->IsNearCamera(awake_range) || character->IsMoving();
}

void AnimalWild::OnFrame() {
  const bool paused = IsGamePaused();
  if (animator) animator->SetEnabled(!paused);
  if (paused || state == AnimalState::Dead || behavior == AnimalBehavior::None || !is_active) return;

  state_timer += Time::Delta();
  // MoveTo is left out because MoveToTarget has already chosen between walking and running.
  if (state != AnimalState::MoveTo) is_running = state == AnimalState::Escape || state == AnimalState::Attack;
  character->move_speed = is_running ? run_speed : wander_speed;

  const bool heeds_threat =
      state == AnimalState::Alerted || state == AnimalState::Escape || state == AnimalState::Attack;
  // The threat can vanish between frames, and the handlers below use GetTarget without a check.
  if (heeds_threat && !GetTarget()) {
    StopAction();
    return;
  }
  // A state that is entered here is carried on with further down in the same frame.
  if (state == AnimalState::Wander) UpdateWander();
  if (state == AnimalState::Alerted) UpdateAlerted();
  if (state == AnimalState::Escape) UpdateEscape();
  if (state == AnimalState::Attack) UpdateAttack();
  if (state == AnimalState::MoveTo && character->HasReachedMoveTarget()) StopAction();
  if (IsSlowUpdateDue(update_timer, kSlowJitter)) SlowUpdate();

  if (!animator) return;
  animator->SetBool(creature_anim::kMove, IsMoving());
  animator->SetBool(creature_anim::kRun, IsRunning());
}

void AnimalWild::UpdateWander() {
  // With the default interval of 10 seconds, a new animal's timer of 99 passes at once, whereas
  // one that returns from another state waits the whole interval first.
  if (state_timer > wander_interval && wander != WanderBehavior::None) {
    state_timer = TimerJitter();
    FindWanderTarget();
    character->MoveTo(wander_target);
  }
  if (character->IsStuck()) character->Stop();
}

void AnimalWild::UpdateAlerted() {
  character->FaceTorward(GetTarget()->Position());
  if (state_timer > reaction_time) ReactToThreat();
}

void AnimalWild::UpdateEscape() {
  // With the defaults it flees for more than 10 seconds, and then stops only when the threat is
  // over 5 metres away, height not counted.
  if (MayGiveUp() && Length(Flat(GetTarget()->Position() - Position())) > detect_range) StopAction();
}

void AnimalWild::UpdateAttack() {
  if (!MayGiveUp() || behavior == AnimalBehavior::VeryAggressive) return;
  const float chase_range = kChaseRangePerDetectRange * detect_range;
  const bool outrun = Distance(Position(), GetTarget()->Position()) > chase_range;
  // Only WanderNear has a home to be far from. With the defaults, the limit is 10 metres from
  // start_pos, the same as the chase range.
  const bool far_from_home =
      wander == WanderBehavior::WanderNear && Distance(Position(), start_pos) > std::max(chase_range, wander_range);
  if (!outrun && !far_from_home) return;
  StopAction();
  // Must follow StopAction, which would halt this walk and clear its force_action. The animal
  // walks back to its last stroll target and wanders again on arrival.
  MoveToTarget(wander_target, false);
}

void AnimalWild::SlowUpdate() {
  // Passive temperaments never look for threats; they react only through Provoke.
  if (state == AnimalState::Wander && IsWatchful()) {
    DetectThreat(detect_range);
    if (!GetTarget()) return;
    character->Stop();
    ChangeState(AnimalState::Alerted);
  } else if (state == AnimalState::Attack && character->IsStuck() && !character->IsAttacking() &&
             state_timer > kRetargetPause) {
    DetectThreat(detect_range);
    // If DetectThreat sees nobody, the old threat stands and is engaged afresh. Engaging restarts
    // state_timer, so retries are more than a second apart.
    ReactToThreat();
  }
}

void AnimalWild::FindWanderTarget() {
  Stroll stroll = Stroll::Draw(wander_range);
  Vec3 center = wander == WanderBehavior::WanderFar ? Position() : start_pos;
  // A lure in range overrides the wander mode's centre, and lure_interest, halved at each stroll,
  // draws the animal in. With a wander_range of 10, strolls from an interest of 8 have radii 8 and
  // 4 around the halfway point, then 2, 1, 1 and 1 around the lure. The last halving gives 0.125,
  // which counts as spent and starts the cycle over at 8.
  if (const auto lure = Lure::GetNearestInRange(Position())) {
    const Vec3 halfway = Position() + Flat(lure->Position() - Position()) * 0.5F;
    center = lure_interest < kLureHomingInterest ? lure->Position() : halfway;
    stroll.distance = Clamp(lure_interest, kLureMinRadius, wander_range);
    lure_interest /= 2;
    if (lure_interest <= kLureSpentInterest) lure_interest = kFullLureInterest;
  }
  wander_target = stroll.From(center);
}

void AnimalWild::DetectThreat(float range) {
  const FieldOfView view{detect_angle, detect_360_range};
  // Captures range by reference, so each sighting below tightens the test for the candidates after
  // it. With a player at 3 metres, another creature must be nearer than 3 to replace it.
  const auto sees = [&](Vec3 point) { return Distance(Position(), point) < range && view.Covers(*Owner(), point); };
  for (const auto player : PlayerCharacter::GetAll()) {
    if (!sees(player->Position())) continue;
    SetThreat(player, nullptr);
    range = Distance(Position(), player->Position());
  }
  for (const auto other : Selectable::GetAllActive()) {
    // The animal is itself among the active selectables, so it has to be skipped.
    if (other == selectable || !IsFoe(*other) || !sees(other->Position())) continue;
    SetThreat(nullptr, other->destruct);
    range = Distance(Position(), other->Position());
  }
}

bool AnimalWild::IsFoe(const Selectable& other) const {
  // An animal that flees looks only at whether the other creature frightens it; teams and groups
  // matter only to those that attack.
  if (HasEscapeBehavior()) return other.character && other.character->Frightens(*destruct);
  if (!HasAttackBehavior() || !other.destruct) return false;
  const AttackTeam team = other.destruct->target_team;
  // Allies are always foes of an attacker, enemies only if their group differs, so two animals of
  // one group leave each other alone.
  return team == AttackTeam::Ally ||
         (team == AttackTeam::Enemy && other.destruct->target_group != destruct->target_group);
}

void AnimalWild::ReactToThreat() {
  if (!GetTarget() || IsDead()) return;
  // No temperament has both behaviours, so at most one of these lines acts; with None neither
  // does.
  if (HasAttackBehavior()) Engage(AnimalState::Attack);
  if (HasEscapeBehavior()) Engage(AnimalState::Escape);
}

void AnimalWild::Engage(AnimalState action) {
  ChangeState(action);
  if (action == AnimalState::Escape) {
    character->Escape(GetTarget());
  } else if (player_target) {
    character->Attack(player_target);
  } else {
    character->Attack(attack_target);
  }
}

void AnimalWild::SetThreat(Ref<PlayerCharacter> player, Ref<Destructible> other) {
  // Setting both fields together keeps at most one of them filled, which GetTarget and Engage rely
  // on when they look at the player first.
  player_target = player;
  attack_target = other;
}

void AnimalWild::Order(AnimalState action, Ref<PlayerCharacter> player, Ref<Destructible> other) {
  // An order without a target is dropped and the current action goes on.
  if (!player && !other) return;
  SetThreat(player, other);
  // Makes MayGiveUp false until StopAction clears it; ChangeState leaves it alone.
  force_action = true;
  Engage(action);
}

void AnimalWild::AttackTarget(Ref<PlayerCharacter> target) { Order(AnimalState::Attack, target, nullptr); }

void AnimalWild::AttackTarget(Ref<Destructible> target) { Order(AnimalState::Attack, nullptr, target); }

void AnimalWild::EscapeTarget(Ref<PlayerCharacter> target) { Order(AnimalState::Escape, target, nullptr); }

void AnimalWild::EscapeTarget(Ref<Destructible> target) { Order(AnimalState::Escape, nullptr, target); }

void AnimalWild::MoveToTarget(Vec3 pos, bool run) {
  force_action = true;
  is_running = run;
  ChangeState(AnimalState::MoveTo);
  character->MoveTo(pos);
}

void AnimalWild::StopAction() {
  character->Stop();
  force_action = false;
  is_running = false;
  SetThreat(nullptr, nullptr);
  ChangeState(AnimalState::Wander);
}

void AnimalWild::ChangeState(AnimalState new_state) {
  // Any change of state makes the animal approach lures from the start again.
  lure_interest = kFullLureInterest;
  state_timer = 0;
  state = new_state;
}

void AnimalWild::Reset() {
  // Also takes the state out of Dead, in which OnFrame does nothing.
  StopAction();
  character->Reset();
  if (animator) animator->Restart();
}

void AnimalWild::Provoke(Ref<PlayerCharacter> player, Ref<Destructible> other) {
  // Reacting restarts the timer, so a second blow 1.5 seconds after the first does not turn the
  // animal on another attacker. A blow just after any other change of state is ignored likewise.
  if (IsDead() || state_timer < kProvocationPause) return;
  SetThreat(player, other);
  ReactToThreat();
}

void AnimalWild::OnAttack() {
  if (animator) animator->SetTrigger(creature_anim::kAttack);
}

void AnimalWild::OnDamaged() {
  if (IsDead()) return;
  onDamaged.Invoke();
  if (animator) animator->SetTrigger(creature_anim::kDamaged);
}

void AnimalWild::OnDeath() {
  // Set directly, without ChangeState. From here OnFrame returns early, so no later update
  // overrides the death animation's flags.
  state = AnimalState::Dead;
  onDeath.Invoke();
  if (animator) animator->SetTrigger(creature_anim::kDeath);
}

Ref<SceneObject> AnimalWild::GetTarget() const {
  if (player_target) return player_target->Owner();
  return attack_target ? attack_target->Owner() : nullptr;
}

bool AnimalWild::HasAttackBehavior() const {
  return behavior == AnimalBehavior::PassiveDefense || behavior == AnimalBehavior::Aggressive ||
         behavior == AnimalBehavior::VeryAggressive;
}

bool AnimalWild::HasEscapeBehavior() const {
  return behavior == AnimalBehavior::Escape || behavior == AnimalBehavior::PassiveEscape;
}

bool AnimalWild::IsWatchful() const {
  return behavior == AnimalBehavior::Escape || behavior == AnimalBehavior::Aggressive ||
         behavior == AnimalBehavior::VeryAggressive;
}

bool AnimalWild::IsDead() const { return character->IsDead(); }

bool AnimalWild::IsMoving() const { return character->IsMoving(); }

std::string AnimalWild::GetUID() const { return character->GetUID(); }

}  // namespace Thornvale
