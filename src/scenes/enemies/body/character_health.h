#pragma once

#include "engine/scene/component.h"
#include "scenes/enemies/body/motor_listeners.h"

namespace Mirelock {

class CharacterMotor;

/// A character's hit points. When they run out, the motor beside it dies.
class CharacterHealth : public engine::Component, public ICharacterHealthListener {
 public:
  float Health = 100;
  float MaxHealth = 100;
  float Regeneration = 0;  ///< A second, while alive.
  float DamageMultiplier = 1;
  bool IsTakingDamage = true;
  bool IsRegisteringHits = true;  ///< When false, bullets pass through.

  engine::Event<> Died;
  /// These give the new health.
  engine::Event<float> Hurt, Healed, Changed;

  static void Describe(engine::Type<CharacterHealth>& type);

  /// The enabled health on that object, if any.
  static engine::Ref<CharacterHealth> Get(engine::Ref<engine::SceneObject> object);
  static bool Contains(engine::Ref<engine::SceneObject> object) { return Get(object) != nullptr; }

  void Deal(float amount);
  /// Brings a dead character back.
  void Heal(float amount);

  void OnTakenHit(const Hit& hit);
  void OnDead() override;
  void OnResurrect() override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnLateFrame() override;
  void OnDisabled() override;

  void AnnounceChange();

  engine::Ref<CharacterMotor> _motor;
  bool _isDead = false;
  float _previousHealth = 0;
};

}  // namespace Mirelock
