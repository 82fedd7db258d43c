#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Thornvale {

class Character;
class Destructible;
class PlayerCharacter;
class Selectable;

/// What a wild animal is doing.
enum class AnimalState { Wander = 0, Alerted = 2, Escape = 4, Attack = 6, MoveTo = 10, Dead = 20 };

/// An animal's temperament.
enum class AnimalBehavior {
  None = 0,             ///< Does nothing at all.
  Escape = 5,           ///< Flees on sight.
  PassiveEscape = 10,   ///< Flees when hurt.
  PassiveDefense = 15,  ///< Attacks when hurt.
  Aggressive = 20,      ///< Attacks on sight, and gives up a long chase.
  VeryAggressive = 25,  ///< Attacks on sight, and never gives up.
};
ENGINE_ENUM(AnimalBehavior, None, Escape, PassiveEscape, PassiveDefense, Aggressive, VeryAggressive);

/// Where an animal strolls.
enum class WanderBehavior {
  None = 0,
  WanderNear = 10,  ///< Around the point where it started.
  WanderFar = 20,   ///< Around wherever it is.
};
ENGINE_ENUM(WanderBehavior, None, WanderNear, WanderFar);

/// The mind of a wild animal: it wanders, is drawn to lures, and flees or attacks what it notices or what hurts it.
class AnimalWild : public engine::Component {
 public:
  WanderBehavior wander = WanderBehavior::WanderNear;
  AnimalBehavior behavior = AnimalBehavior::PassiveEscape;
  float wander_speed = 2;      ///< Metres a second.
  float run_speed = 5;         ///< Metres a second.
  float wander_range = 10;     ///< Metres.
  float wander_interval = 10;  ///< Seconds.
  float detect_range = 5;      ///< Metres.
  float detect_angle = 360;    ///< Degrees, the whole cone.
  float detect_360_range = 1;  ///< Metres within which the cone does not matter.
  float reaction_time = 0.5F;  ///< Seconds from noticing to reacting.
  float action_duration = 10;  ///< Seconds before a flight or an attack may be given up.

  engine::Event<> onAttack;  ///< Never raised: strikes are announced by the body.
  engine::Event<> onDamaged;
  engine::Event<> onDeath;

  static void Describe(engine::Type<AnimalWild>& type);

  // Orders. What is ordered is not given up by distance.

  void MoveToTarget(engine::Vec3 pos, bool run);
  void AttackTarget(engine::Ref<PlayerCharacter> target);
  void AttackTarget(engine::Ref<Destructible> target);
  void EscapeTarget(engine::Ref<PlayerCharacter> target);
  void EscapeTarget(engine::Ref<Destructible> target);
  /// Back to wandering.
  void StopAction();
  void ChangeState(AnimalState new_state);
  /// Back to life, and to wandering.
  void Reset();

  /// Takes the nearest foe that it sees as its threat. Without one it keeps the threat that it had.
  void DetectThreat(float range);
  void ReactToThreat();

  /// The threat.
  engine::Ref<engine::SceneObject> GetTarget() const;
  AnimalState GetState() const { return state; }
  bool HasAttackBehavior() const;
  bool HasEscapeBehavior() const;
  bool IsDead() const;
  /// False while it idles far from the view.
  bool IsActive() const { return is_active; }
  bool IsMoving() const;
  bool IsRunning() const { return IsMoving() && is_running; }
  std::string GetUID() const;

 private:
  static constexpr float kFullLureInterest = 8;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void UpdateWander();
  void UpdateAlerted();
  void UpdateEscape();
  void UpdateAttack();
  void SlowUpdate();
  void FindWanderTarget();
  bool IsWatchful() const;
  bool MayGiveUp() const { return !force_action && state_timer > action_duration; }
  /// Whether it would fight or flee `other`.
  bool IsFoe(const Selectable& other) const;

  void SetThreat(engine::Ref<PlayerCharacter> player, engine::Ref<Destructible> other);
  void Order(AnimalState action, engine::Ref<PlayerCharacter> player, engine::Ref<Destructible> other);
  /// Sets the body on the threat, or off from it.
  void Engage(AnimalState action);
  void Provoke(engine::Ref<PlayerCharacter> player, engine::Ref<Destructible> other);

  void OnAttack();
  void OnDamaged();
  void OnDamagedBy(engine::Ref<Destructible> attacker) { Provoke(nullptr, attacker); }
  void OnDamagedPlayer(engine::Ref<PlayerCharacter> player) { Provoke(player, nullptr); }
  void OnDeath();

  AnimalState state = AnimalState::Wander;
  engine::Ref<Character> character;
  engine::Ref<Selectable> selectable;
  engine::Ref<Destructible> destruct;
  engine::Ref<engine::Animator> animator;
  engine::Vec3 start_pos;
  engine::Ref<PlayerCharacter> player_target;
  engine::Ref<Destructible> attack_target;
  engine::Vec3 wander_target;
  bool is_running = false;
  float state_timer = 0;
  bool is_active = false;
  float lure_interest = kFullLureInterest;  ///< Metres from a lure at which it aims next.
  bool force_action = false;
  float update_timer = 0;
};

}  // namespace Thornvale
