/*
 * Runs a creature as a state machine: OnFrame advances one timer and hands control to the update
 * of the current state, while the Character does the walking and fighting. ChangeState sets state
 * and timer together, and Settle goes through it after clearing targets and orders. Only the
 * Follow state looks for fights and digs by itself; AttackTarget and MoveToTarget set them from
 * outside and mark them as forced. The master is held as a player id, written to the save by
 * SetMaster and read back on the first frame.
 */
#include "world/creatures/pet.h"

#include "data/assets/character_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "world/creatures/character.h"
#include "world/creatures/instincts.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"
#include "world/zones/dig_spot.h"

namespace Thornvale {

using namespace engine;

ENGINE_REGISTER(Pet);

namespace {

// Part of the key under which the master is saved. OnFirstFrame and SetMaster must build the same
// key, and a changed tag would leave masters saved earlier unread.
constexpr char kMasterTag[] = "master";
constexpr float kIdleBeforeFollowing = 2;  // seconds
constexpr float kIdleBeforeStroll = 5;     // seconds
constexpr float kMinWanderRange = 0.1F;    // metres
constexpr float kPettingTime = 2;          // seconds
constexpr float kDigReach = 1;             // metres
constexpr float kDigTime = 1;              // seconds
constexpr float kDigPatience = 10;         // seconds
constexpr float kUnreachableHeight = 10;   // metres
constexpr float kLeashPerDetectRange = 2;

}  // namespace

void Pet::Describe(Type<Pet>& type) {
  type.Field("follow_range", &Pet::follow_range);
  type.Field("detect_range", &Pet::detect_range);
  type.Field("wander_range", &Pet::wander_range);
  type.Field("action_duration", &Pet::action_duration);
  type.Field("can_attack", &Pet::can_attack);
  type.Field("can_dig", &Pet::can_dig);
  type.Field("onAttack", &Pet::onAttack);
  type.Field("onDamaged", &Pet::onDamaged);
  type.Field("onDeath", &Pet::onDeath);
  type.Field("onPet", &Pet::onPet);
}

// Character, Destructible and Selectable are used unchecked, so they must be present. The Animator
// may be missing.
void Pet::OnCreated() {
  SavedComponent::OnCreated();
  character = GetComponent<Character>();
  animator = GetComponentInChildren<Animator>();
  const auto destruct = GetComponent<Destructible>();
  character->onAttack.Add(this, &Pet::OnAttack);
  destruct->onDamaged.Add(this, &Pet::OnTakeDamage);
  destruct->onDeath.Add(this, &Pet::OnKill);
  // A tamed pet that is destroyed is thereby also taken off its master's list.
  GetComponent<Selectable>()->onDestroy.Add(this, &Pet::LeaveMastersPets);
  character->FaceRandomHeading();
}

void Pet::OnFirstFrame() {
  if (DestroyIfRemoved()) return;
  const auto save = PlayerData::Get();
  const std::string key = GetSubUID(kMasterTag);
  // An untamed pet has -1 stored here rather than no entry; Follow then finds no master and leaves
  // it idle.
  if (!save->HasCustomInt(key)) return;
  master_player = save->GetCustomInt(key);
  Follow();
}

void Pet::OnFrame() {
  if (IsGamePaused() || state == PetState::Dead) return;
  state_timer += Time::Delta();
  // A state that is entered here is carried on with further down in the same frame.
  if (state == PetState::Idle) UpdateIdle();
  if (state == PetState::Follow) UpdateFollow();
  if (state == PetState::Dig) UpdateDig();
  if (state == PetState::Attack) UpdateAttack();
  // Arrival ends the order through StopAction, which also clears `follow`.
  if (state == PetState::MoveTo && character->HasReachedMoveTarget()) StopAction();
  if (state == PetState::Pet && state_timer > kPettingTime)
    ChangeState(HasMaster() ? PetState::Follow : PetState::Idle);
  if (animator) animator->SetBool(creature_anim::kMove, IsMoving());
}

// Following is tested first, so a pet that has a master and `follow` set does not stroll.
void Pet::UpdateIdle() {
  if (state_timer > kIdleBeforeFollowing && follow && HasMaster()) {
    ChangeState(PetState::Follow);
  } else if (state_timer > kIdleBeforeStroll && wander_range > kMinWanderRange) {
    // The next stroll comes when the timer passes 5 seconds again, so a jitter of 1 leaves about 4
    // seconds to wait.
    state_timer = TimerJitter();
    character->MoveTo(Stroll::Draw(wander_range).From(Position()));
  }
  if (character->IsStuck()) character->Stop();
}

void Pet::UpdateFollow() {
  // PlayerIsFar is true only when there is a master, which is what allows GetMaster to be used
  // unchecked here.
  if (!IsMoving() && PlayerIsFar(follow_range)) character->Follow(GetMaster()->Owner());
  if (!follow) ChangeState(PetState::Idle);
  DetectAction();
}

void Pet::UpdateDig() {
  // Patience covers the walk and the dig together. A pet that arrives after 9.5 seconds would need
  // until 10.5 and is called off at 10.
  if (!action_target || state_timer > kDigPatience) {
    StopAction();
    return;
  }
  // The running routine is the sign that digging has begun; without this test the dig would start
  // afresh each frame.
  if (dig_routine.IsRunning() || Distance(Position(), action_target->Position()) >= kDigReach) return;
  character->Stop();
  character->FaceTorward(action_target->Position());
  Animate(creature_anim::kDig);
  dig_routine = StartRoutine(DigRoutine());
}

Routine Pet::DigRoutine() {
  co_await Seconds(kDigTime);
  // The spot may have gone during the wait, so it is looked up again.
  if (const auto spot = action_target ? action_target->GetComponent<DigSpot>() : nullptr) spot->Dig();
  // Keep this last: StopAction clears action_target and, through CallOffDig, stops this very
  // routine.
  StopAction();
}

void Pet::UpdateAttack() {
  if (!attack_target || attack_target->IsDead()) {
    StopAction();
    return;
  }
  const Vec3 offset = attack_target->Position() - Position();
  const bool strayed = Length(offset) > detect_range || PlayerIsFar(kLeashPerDetectRange * detect_range);
  // Time alone does not end a fight. With a detect_range of 5 and a duration of 10, a target 6
  // metres off is still fought at 8 seconds and dropped after 10, as is one that has led the pet
  // over 10 metres from its master. An ordered fight ends only by death, by loss of the target or
  // by height.
  const bool tired = !force_action && state_timer > action_duration;
  if ((tired && strayed) || offset.y > kUnreachableHeight) StopAction();
}

// Takes the first match in list order, not the nearest, so a dig spot listed before an enemy wins.
// Without a master PlayerIsFar is false and the search goes ahead.
void Pet::DetectAction() {
  if (PlayerIsFar(detect_range)) return;
  for (const auto other : Selectable::GetAllActive()) {
    if (other->Owner() == Owner() || Distance(Position(), other->Position()) >= detect_range) continue;
    if (WouldAttack(*other)) {
      StartAttack(other->destruct);
      return;
    }
    if (can_dig && other->GetComponent<DigSpot>()) {
      StartDig(other->Owner());
      return;
    }
  }
}

// Filters only what the pet picks for itself; AttackTarget does not ask here.
bool Pet::WouldAttack(const Selectable& other) const {
  const auto victim = other.destruct;
  return can_attack && victim && victim->target_team == AttackTeam::Enemy && !victim->required_item &&
         !victim->IsDead();
}

void Pet::StartAttack(Ref<Destructible> target) {
  attack_target = target;
  CallOffDig();
  character->Attack(target);
  ChangeState(PetState::Attack);
}

void Pet::StartDig(Ref<SceneObject> spot) {
  attack_target = nullptr;
  action_target = spot;
  // Restarts the timer, from which UpdateDig measures its patience.
  ChangeState(PetState::Dig);
  character->MoveTo(spot->Position());
}

void Pet::TamePet(Ref<PlayerCharacter> player) {
  if (!player || !character->data || HasMaster() || !HasUID() || IsDead()) return;
  PetPet();
  // Must follow PetPet, whose Settle clears the flag. When the petting time is over, OnFrame finds
  // the new master and goes on to Follow.
  follow = true;
  if (!character->SaveData()) {
    // From now on its record brings it back, and the scene's own copy must stay away.
    PlayerData::Get()->RemoveObject(GetUID());
    character->AddTrainedRecord();
  }
  player->SaveData()->AddPet(GetUID(), character->data->id);
  SetMaster(player->player_id);
}

void Pet::UntamePet() {
  if (!HasMaster() || !HasUID()) return;
  StopAction();
  // Needs the old master's id, so it has to run before SetMaster overwrites it.
  LeaveMastersPets();
  SetMaster(kNoMaster);
}

void Pet::LeaveMastersPets() {
  if (HasMaster()) PlayerData::Get()->GetPlayerCharacter(master_player)->RemovePet(GetUID());
}

void Pet::SetMaster(int player_id) {
  master_player = player_id;
  PlayerData::Get()->SetCustomInt(GetSubUID(kMasterTag), player_id);
}

void Pet::Follow() {
  if (!HasMaster()) return;
  Settle(PetState::Follow);
  // Set after Settle, which has just cleared it; otherwise UpdateFollow would drop back to Idle.
  follow = true;
}

void Pet::PetPet() {
  Settle(PetState::Pet);
  Animate(creature_anim::kPet);
}

void Pet::AttackTarget(Ref<Destructible> target) {
  if (!target) return;
  // StartAttack leaves this flag alone, so UpdateAttack sees the fight as ordered.
  force_action = true;
  StartAttack(target);
}

void Pet::MoveToTarget(Vec3 pos) {
  force_action = true;
  attack_target = nullptr;
  CallOffDig();
  ChangeState(PetState::MoveTo);
  character->MoveTo(pos);
}

void Pet::Settle(PetState new_state) {
  character->Stop();
  attack_target = nullptr;
  CallOffDig();
  follow = false;
  force_action = false;
  ChangeState(new_state);
}

// A dig that is given up must not end, a second later, whatever the pet was told to do instead.
void Pet::CallOffDig() {
  action_target = nullptr;
  StopRoutine(dig_routine);
}

void Pet::ChangeState(PetState new_state) {
  // Death is final: late calls, such as a StopAction, cannot revive the pet.
  if (state == PetState::Dead) return;
  state_timer = 0;
  state = new_state;
}

void Pet::Animate(Name trigger) {
  if (animator && state != PetState::Dead) animator->SetTrigger(trigger);
}

void Pet::OnAttack() {
  Animate(creature_anim::kAttack);
  onAttack.Invoke();
}

void Pet::OnTakeDamage() {
  if (!IsDead()) onDamaged.Invoke();
}

void Pet::OnKill() {
  StopRoutine(dig_routine);
  // The trigger has to be set before the state changes, because Animate ignores a dead pet.
  Animate(creature_anim::kDeath);
  ChangeState(PetState::Dead);
  onDeath.Invoke();
}

Ref<PlayerCharacter> Pet::GetMaster() const { return HasMaster() ? PlayerCharacter::Get(master_player) : nullptr; }

// Strict: a master at exactly `distance` is not far. Also false if the master's character cannot
// be found.
bool Pet::PlayerIsFar(float distance) const {
  const auto master = GetMaster();
  return master && Distance(master->Position(), Position()) > distance;
}

bool Pet::IsDead() const { return character->IsDead(); }

bool Pet::IsMoving() const { return character->IsMoving(); }

}  // namespace Thornvale
