#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "fps/core/damage/damage_info.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace Brackfell {

/// Springs a leak at every hit, and grows lighter until it has run dry.
class WaterBarrel : public engine::Component, public IDamageable {
 public:
  engine::Ref<engine::AudioSource> m_AudioSource;
  engine::Ref<engine::RigidBody> m_Rigidbody;
  float m_MassWithoutWater = 15;
  engine::Ref<engine::ParticleSystem> m_WaterFX;  ///< The template of one leak.
  float m_WaterQuantity = 10;                     ///< Seconds that one leak takes to empty it.
  float m_DefaultStartSpeed = 2;                  ///< Of a jet while it is full.

  static void Describe(engine::Type<WaterBarrel>& type);

  void TakeDamage(DamageInfo info) override;

 private:
  void OnCreated() override;
  void OnFrame() override;

  std::vector<engine::Ref<engine::ParticleSystem>> m_WaterLeaks;
  float m_CurrentWaterQuantity = 0;
  float m_InitialMass = 0;
};

}  // namespace Brackfell
