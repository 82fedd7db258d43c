/*
 * Flies an arrow-like projectile and finds its impact by casting a short ray ahead on each physics
 * step, with its own collider switched off. The first accepted hit deals damage, fires the events
 * and can leave the shaft stuck in the surface. The projectile itself is then destroyed, while the
 * shaft lives on below a separate pivot. m_Launched and m_Done guard the course, so that one
 * projectile is launched once and hits once.
 */
#include "fps/core/projectiles/shafted_projectile.h"

#include "data/items/item_data.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "engine/render/effects/trail_renderer.h"
#include "fps/core/damage/damage_info.h"
#include "fps/core/damage/hitbox.h"
#include "fps/core/entity/entity.h"
#include "fps/core/entity/player.h"
#include "fps/core/projectiles/damage_dealer_object.h"
#include "fps/core/surfaces/surface_manager.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kStuckLifetime = 15;  ///< Seconds.

// Range holds half-widths in degrees: (5, 10) gives a pitch from -5 to 5 and a yaw from -10 to 10.
// The pitch is drawn in a statement of its own because C++ leaves the order of evaluating
// arguments open.
Quat RandomTilt(Vec2 range) {
  const float pitch = Random::Range(-range.x, range.x);
  return Euler(pitch, Random::Range(-range.y, range.y), 0);
}

/// Makes its object quiver to rest. It is a component of its own because it outlives the projectile.
class Twang : public Component {
 public:
  void Play(Quat tilt, float range, float seconds) {
    // The tilt becomes part of the resting pose, so the object settles at a slightly random angle,
    // not the one it arrived with.
    StartRoutine(Quiver(Owner()->LocalRotation() * tilt, range, Time::Now() + seconds));
  }

 private:
  Routine Quiver(Quat rest, float range, float end_time) {
    float velocity = 0;
    while (Time::Now() < end_time) {
      // Each frame's tilt starts from the rest pose, so the random offsets don't add up.
      Owner()->SetLocalRotation(rest * RandomTilt(Vec2(range)));
      // The smoothing time is what remains until the end, so the swing narrows towards zero as the
      // time runs out. The velocity has to carry over from frame to frame.
      range = SmoothDamp(range, 0, velocity, end_time - Time::Now(), Time::Delta());
      co_await NextFrame();
    }
    // The last frame of the loop leaves a random offset, which this removes.
    Owner()->SetLocalRotation(rest);
  }
};

}  // namespace

ENGINE_REGISTER(ShaftedProjectile);

void ShaftedProjectile::TwangSettings::Describe(Type<ShaftedProjectile::TwangSettings>& type) {
  type.Field("MovementPivot", &ShaftedProjectile::TwangSettings::MovementPivot);
  type.Field("Duration", &ShaftedProjectile::TwangSettings::Duration);
  type.Field("Range", &ShaftedProjectile::TwangSettings::Range);
  type.Field("Audio", &ShaftedProjectile::TwangSettings::Audio);
}

void ShaftedProjectile::Describe(Type<ShaftedProjectile>& type) {
  type.Field("itemData", &ShaftedProjectile::itemData).Required();
  type.Field("m_Mask", &ShaftedProjectile::m_Mask);
  type.Field("m_MaxDistance", &ShaftedProjectile::m_MaxDistance);
  type.Field("m_Trail", &ShaftedProjectile::m_Trail);
  type.Field("m_AllowSticking", &ShaftedProjectile::m_AllowSticking);
  type.Field("shaft", &ShaftedProjectile::shaft);
  type.Field("m_ImpactForce", &ShaftedProjectile::m_ImpactForce);
  type.Field("m_PenetrationOffset", &ShaftedProjectile::m_PenetrationOffset);
  type.Field("m_RandomRotation", &ShaftedProjectile::m_RandomRotation);
  type.Field("m_PlayTwangAnimation", &ShaftedProjectile::m_PlayTwangAnimation);
  type.Field("m_OnImpact", &ShaftedProjectile::m_OnImpact);
  type.Field("m_TwangSettings", &ShaftedProjectile::m_TwangSettings);
  type.Field("m_AudioSource", &ShaftedProjectile::m_AudioSource);
  type.Field("m_PenetrationEffect", &ShaftedProjectile::m_PenetrationEffect);
}

void ShaftedProjectile::OnCreated() {
  // Both are used without a check later on, so the object needs a collider and a rigid body.
  m_Collider = GetComponent<Collider>();
  m_Rigidbody = GetComponent<RigidBody>();
  if (m_Trail) m_Trail->SetEnabled(false);
}

void ShaftedProjectile::Launch(Ref<Entity> launcher) {
  if (m_Launched) {
    Log::Warning("Already launched this projectile!");
    return;
  }
  m_Launcher = launcher;
  m_Launched = true;
  // Until impact the ray does the detecting, so the projectile can't bump into its launcher or
  // anything else on the way.
  m_Collider->SetEnabled(false);
  if (m_Trail) m_Trail->SetEnabled(true);
  // Limits a flight that hits nothing; after a hit, DestroySelf removes the object sooner.
  Destroy(Owner(), kLongestFlight);
  Launched.Send();
}

void ShaftedProjectile::OnPhysicsStep() {
  if (!m_Launched || m_Done) return;
  CheckForSurfaces(Position(), Forward());
  // The tip follows the arc; otherwise the ray would never find the ground that the shaft sinks towards.
  const Vec3 velocity = m_Rigidbody->Velocity();
  // Checked again because the call above may just have ended the flight, and turning now would
  // spoil the impact pose. Below a speed of 1 the direction is too uncertain to steer by; the
  // squared length can be compared directly, since 1 squared is 1.
  if (!m_Done && LengthSquared(velocity) > 1) m_Rigidbody->MoveRotation(LookRotation(velocity));
}

void ShaftedProjectile::CheckForSurfaces(const Ray& ray) {
  if (m_Done) return;
  const auto hit = Physics::Raycast(ray, m_MaxDistance, m_Mask);
  // A hit on the player doesn't end the flight: m_Done stays false and the next step casts again.
  if (!hit || hit->object->GetComponentInParent<Player>()) return;
  // Set before any effect or event, so that a listener can't trigger a second impact.
  m_Done = true;

  SurfaceManager::SpawnEffect(*hit, SurfaceEffects::Stab, 1);
  DealDamage(*hit, ray.direction);
  if (hit->body) hit->body->AddForceAt(Forward() * m_ImpactForce, hit->point, ForceMode::kImpulse);
  SurfaceManager::SpawnEffect(*hit, m_PenetrationEffect, 1);
  // A positive offset sinks the projectile past the hit point along its heading, a negative one
  // holds it back. This must come before StickTo, which places the pivot from the current pose.
  Owner()->SetPosition(hit->point + Forward() * m_PenetrationOffset);

  m_OnImpact.Invoke();
  Impact.Send({hit->object->GetComponent<Hitbox>()});
  m_Collider->SetEnabled(true);
  if (m_AllowSticking) StickTo(*hit);
  DestroySelf();
}

void ShaftedProjectile::DealDamage(const RaycastHit& hit, Vec3 direction) const {
  // Starts from the player's damage for the item and replaces the area values with the exact ones
  // of the ray hit.
  DamageInfo damage = DamageDealerObject::PlayerDamage(*itemData, DamageType::Stab, m_Launcher, hit.object);
  damage.HitPoint = hit.point;
  damage.HitDirection = direction;
  damage.HitImpulse = m_ImpactForce;
  damage.HitNormal = hit.normal;
  // Damage travels only through the launcher, so a projectile without one sticks and pushes but
  // doesn't hurt. The struck object is given in the record, not as the target argument.
  if (m_Launcher) m_Launcher->DealDamage.Try(damage, nullptr);
}

void ShaftedProjectile::StickTo(const RaycastHit& hit) {
  // Scenery is often stretched, which would bend the shaft, and it needs no following.
  if (!hit.object->IsStatic()) Owner()->SetParent(hit.object);
  // Must follow the parenting above, because the pivot is created below the projectile's current
  // parent.
  OnSurfacePenetrated();
  // The shaft sits inside the surface, and the collider has just been switched on again; without
  // this the two would push each other apart.
  Physics::IgnoreCollision(m_Collider, hit.collider);
}

void ShaftedProjectile::OnSurfacePenetrated() {
  // Stops physics from moving the projectile out of the pose it struck in.
  m_Rigidbody->SetKinematic(true);
  m_Pivot = SceneObject::Create("Shafted Projectile Pivot", Owner()->Parent());
  // The pivot offset is given in the projectile's own axes, so it is rotated into the world first.
  // The shaft then swings about that point.
  m_Pivot->SetPose(Position() + Rotation() * m_TwangSettings.MovementPivot, Rotation());
  // The pivot is a sibling of the projectile, not a child, so the shaft moved below it survives
  // DestroySelf. It goes with the pivot after 15 seconds.
  if (shaft) shaft->SetParent(m_Pivot);
  Destroy(m_Pivot, kStuckLifetime);

  if (!m_PlayTwangAnimation) return;
  m_TwangSettings.Audio.Play(m_AudioSource);
  m_Pivot->AddComponent<Twang>()->Play(RandomTilt(m_RandomRotation), m_TwangSettings.Range, m_TwangSettings.Duration);
}

void ShaftedProjectile::DestroySelf() {
  // Deferring the removal lets the rest of the impact, and the physics step that called it, finish
  // on a live object.
  After(0, [this] { Destroy(Owner()); });
}

}  // namespace Brackfell
