#pragma once

#include "engine/core/layers.h"
#include "fps/core/damage/damage_info.h"
#include "fps/core/projectiles/damage_dealer_object.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Thornvale {
class ItemData;
}

namespace engine {
class Collider;
}

namespace Brackfell {

class Entity;

/// Hits everything in a sphere at once, and equally hard at any distance.
class Explosion : public DamageDealerObject {
 public:
  float m_警报 = 100;  ///< Alert: metres within which enemies hear it.
  bool m_DetonateOnStart = false;
  float m_Force = 105;
  engine::Ref<Thornvale::ItemData> itemData;  ///< Gives the damage and the penetration.
  float m_Radius = 15;
  float m_Scale = 1;  ///< Of the camera shake.
  engine::LayerMask m_AffectedLayers;
  engine::Ref<engine::AudioSource> m_AudioSource;
  engine::Ref<engine::ParticleSystem> m_ParticleSystem;

  static void Describe(engine::Type<Explosion>& type);

  /// With no source, the hits go straight to their targets.
  void ActivateDamage(engine::Ref<Entity> source) override;
  void Explode(engine::Ref<Entity> detonator);
  DamageInfo CreateDamageBasedOnDistance(engine::Ref<engine::SceneObject> target, engine::Ref<Entity> detonator) const;

 private:
  void OnFirstFrame() override;
  void Strike(const engine::Collider& collider, engine::Ref<Entity> detonator) const;
};

}  // namespace Brackfell
