#pragma once

#include "engine/core/layers.h"
#include "engine/math/geometry.h"
#include "engine/physics/physics.h"
#include "fps/core/effects/sound_player.h"
#include "fps/core/events/message.h"
#include "fps/core/projectiles/projectile.h"
#include "fps/core/surfaces/surface_effects.h"

namespace engine {
class AudioSource;
class Collider;
class RigidBody;
class TrailRenderer;
}  // namespace engine

namespace Thornvale {
class ItemData;
}

namespace Brackfell {
class Hitbox;
}

namespace Brackfell {

class Entity;

/// An arrow, bolt or spear. It feels its way ahead with a ray, and stabs the first thing that it finds.
class ShaftedProjectile : public Projectile {
 public:
  /// How it quivers once it is stuck.
  struct TwangSettings {
    engine::Vec3 MovementPivot;
    float Duration = 1;  ///< Seconds.
    float Range = 18;    ///< Degrees.
    SoundPlayer Audio;

    static void Describe(engine::Type<TwangSettings>& type);
  };

  /// What was struck.
  struct ImpactInfo {
    engine::Ref<Brackfell::Hitbox> Hitbox;  ///< Empty if it has none.
  };

  engine::Ref<Thornvale::ItemData> itemData;  ///< Gives the damage, whatever the speed, and the penetration.
  Message<ImpactInfo> Impact;
  Message<> Launched;
  engine::LayerMask m_Mask;
  float m_MaxDistance = 2;  ///< Of the ray.
  engine::Ref<engine::TrailRenderer> m_Trail;
  bool m_AllowSticking = false;
  /// The visible part, which stays in the target for a while after the projectile itself has gone.
  engine::Ref<engine::SceneObject> shaft;
  float m_ImpactForce = 15;
  float m_PenetrationOffset = 0.2F;
  engine::Vec2 m_RandomRotation;  ///< Degrees by which it may lean when stuck.
  bool m_PlayTwangAnimation = false;
  engine::Event<> m_OnImpact;
  TwangSettings m_TwangSettings;
  engine::Ref<engine::AudioSource> m_AudioSource;
  SurfaceEffects m_PenetrationEffect = SurfaceEffects::SoftFootstep;

  static void Describe(engine::Type<ShaftedProjectile>& type);

  void Launch(engine::Ref<Entity> launcher) override;
  void CheckForSurfaces(const engine::Ray& ray);
  void CheckForSurfaces(engine::Vec3 position, engine::Vec3 direction) {
    CheckForSurfaces(engine::Ray(position, direction));
  }
  void OnSurfacePenetrated();
  /// One frame later.
  void DestroySelf();

 private:
  void OnCreated() override;
  void OnPhysicsStep() override;
  void DealDamage(const engine::RaycastHit& hit, engine::Vec3 direction) const;
  void StickTo(const engine::RaycastHit& hit);

  engine::Ref<Entity> m_Launcher;
  engine::Ref<engine::Collider> m_Collider;
  engine::Ref<engine::RigidBody> m_Rigidbody;
  engine::Ref<engine::SceneObject> m_Pivot;  ///< Carries the shaft once it is stuck.
  bool m_Launched = false;
  bool m_Done = false;
};

}  // namespace Brackfell
