#pragma once

#include <string>

#include "world/objects/saved_component.h"

namespace engine {
class Animator;
}

namespace Thornvale {

class Character;
class Destructible;
class PlayerCharacter;
class Selectable;

/// What a pet is doing.
enum class PetState { Idle = 0, Follow = 2, Attack = 5, Dig = 8, Pet = 10, MoveTo = 15, Dead = 20 };

/// A creature that can be tamed. It then follows its master, and near them fights enemies and digs up dig spots. After
/// a fight or a dig it stays until it is told to follow again.
class Pet : public SavedComponent {
 public:
  float follow_range = 3;      ///< Metres from its master at which it sets off after them.
  float detect_range = 5;      ///< Metres, for what it spots and for how near its master must be.
  float wander_range = 4;      ///< Metres; at 0 it stands still.
  float action_duration = 10;  ///< Seconds before it may give up a fight that it chose.
  bool can_attack = false;
  bool can_dig = false;

  engine::Event<> onAttack;
  engine::Event<> onDamaged;
  engine::Event<> onDeath;
  engine::Event<> onPet;  ///< For others to raise; the pet itself does not.

  static void Describe(engine::Type<Pet>& type);

  /// Does nothing if it has a master already, or lacks a data row or a uid.
  void TamePet(engine::Ref<PlayerCharacter> player);
  void UntamePet();
  void Follow();
  void StopFollow() { StopAction(); }
  /// Strokes it.
  void PetPet();
  void AttackTarget(engine::Ref<Destructible> target);
  void MoveToTarget(engine::Vec3 pos);
  void StopAction() { Settle(PetState::Idle); }
  /// A dead pet stays dead.
  void ChangeState(PetState new_state);

  bool HasMaster() const { return master_player >= 0; }
  engine::Ref<PlayerCharacter> GetMaster() const;
  bool IsFollow() const { return follow; }
  PetState GetState() const { return state; }
  bool IsDead() const;
  bool IsMoving() const;
  /// False without a master.
  bool PlayerIsFar(float distance) const;

 private:
  static constexpr int kNoMaster = -1;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void UpdateIdle();
  void UpdateFollow();
  void UpdateDig();
  void UpdateAttack();
  void DetectAction();
  bool WouldAttack(const Selectable& other) const;
  void StartAttack(engine::Ref<Destructible> target);
  void StartDig(engine::Ref<engine::SceneObject> spot);
  engine::Routine DigRoutine();
  void CallOffDig();
  /// Halts, and drops every target and order.
  void Settle(PetState new_state);
  void LeaveMastersPets();
  void SetMaster(int player_id);
  void Animate(engine::Name trigger);

  void OnAttack();
  void OnTakeDamage();
  void OnKill();

  engine::Ref<Character> character;
  engine::Ref<engine::Animator> animator;
  PetState state = PetState::Idle;
  engine::Ref<Destructible> attack_target;
  engine::Ref<engine::SceneObject> action_target;  ///< The dig spot.
  engine::RoutineHandle dig_routine;
  int master_player = kNoMaster;
  bool follow = false;
  float state_timer = 0;
  bool force_action = false;  ///< The action was ordered, and is not given up by distance.
};

}  // namespace Thornvale
