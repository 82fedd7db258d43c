#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "fps/core/damage/damage_info.h"
#include "fps/core/damage/damage_resistance.h"

namespace Brackfell {

/// A prop that every hit weakens, until its broken version takes its place and flies apart.
class DestructibleObject : public engine::Component, public IDamageable {
 public:
  /// One piece of the broken version.
  struct DebrisFragment {
    engine::Ref<engine::RigidBody> m_Piece;
    engine::Vec3 m_DefaultForceMin;
    engine::Vec3 m_DefaultForceMax;

    static void Describe(engine::Type<DebrisFragment>& type);

    engine::Ref<engine::RigidBody> Fragment() const { return m_Piece; }
    void ApplyDefaultForce() const;
    void ApplyCustomForce(engine::Vec3 force, engine::ForceMode forceMode) const {
      m_Piece->AddForce(force, forceMode);
    }
  };

  float m_InitialHealth = 100;
  DamageResistance m_DamageResistance;
  engine::Ref<engine::SceneObject> m_DestroyedVersion;  ///< Inactive until it is needed.
  std::vector<DebrisFragment> m_DebrisFragments;
  bool m_ApplyDefaultDebrisForce = false;  ///< Instead of the force of the hit.
  float m_CustomDebrisForceMult = 1;

  static void Describe(engine::Type<DestructibleObject>& type);

  void TakeDamage(DamageInfo info) override;
  float CurrentHealth() const { return m_CurrentHealth; }

 protected:
  virtual void DestroyObject(const DamageInfo& info);

 private:
  void OnCreated() override { m_CurrentHealth = m_InitialHealth; }
  void Scatter(const DebrisFragment& fragment, const DamageInfo& info) const;

  float m_CurrentHealth = 100;
  bool m_Destroyed = false;
};

}  // namespace Brackfell
