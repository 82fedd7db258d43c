#pragma once

#include <string>

#include "engine/scene/component.h"
#include "fps/core/damage/damage_info.h"
#include "scenes/enemies/body/hit.h"

namespace Mirelock {
class CharacterMotor;
}

/// A hit zone: a trigger over one body part of an enemy, which multiplies the damage taken there.
class HixCollision : public engine::Component, public Brackfell::IDamageable {
 public:
  std::string m_部位名称 = Mirelock::kHeadPart;  ///< Name of the part.
  float m_伤害系数 = 3;                          ///< Damage factor.
  engine::Ref<Mirelock::CharacterMotor> motor;

  static void Describe(engine::Type<HixCollision>& type);

  /// Hands over to a free-standing copy, which follows this zone's bone for as long as `owner` lives.
  void Detach(engine::Ref<Mirelock::CharacterMotor> owner);

  void TakeDamage(Brackfell::DamageInfo damage) override;
  void OnHit(Mirelock::Hit hit);

 private:
  engine::Routine Follow(engine::Ref<engine::SceneObject> source);
};
