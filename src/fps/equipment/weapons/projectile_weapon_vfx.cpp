/*
 * Spawns the visible results of a shot or a reload from pooled objects. OnSelected subscribes to
 * the weapon's hit points and to the start of a reload, and OnDisabled unsubscribes. A shot leads
 * through SpawnEffects to the tracers, flash, light and casing; a reload leads through
 * SpawnMagazine to the magazine. Casing and magazine come after a delay, so their positions are
 * read when they appear and not when the event fires. Initialize must run first, as it sets
 * m_Weapon and makes the pools.
 */
#include "fps/equipment/weapons/projectile_weapon_vfx.h"

#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "fps/core/camera/camera_physics_handler.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/effects/light_effect.h"
#include "fps/core/pools/poolable_object.h"
#include "fps/core/pools/pooling_manager.h"
#include "fps/equipment/weapons/projectile_weapon.h"
#include "fps/equipment/weapons/projectile_weapon_vfx_info.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr int kCasingTilt = 30;                       ///< Degrees either way about each axis.
constexpr float kCasingSpinLimit = 10000;             ///< Radians a second: none to speak of.
// With an ejection velocity of 2 along x, the casing gets between 1.5 and 2.3 on that axis.
constexpr Vec3 kSlowestEjection{0.75F, 0.9F, 0.85F};  ///< Factors of the ejection velocity.
constexpr Vec3 kFastestEjection{1.15F, 1.1F, 1.15F};

// Each axis is drawn separately, so the result varies in direction as well as in size.
Vec3 RandomBetween(Vec3 low, Vec3 high) {
  Vec3 drawn;
  for (int axis = 0; axis < 3; ++axis) drawn[axis] = Random::Range(low[axis], high[axis]);
  return drawn;
}

Quat RandomCasingTilt() {
  Vec3 angles;
  for (int axis = 0; axis < 3; ++axis) angles[axis] = static_cast<float>(Random::Range(-kCasingTilt, kCasingTilt));
  return Euler(angles);
}

// Callers check that the template is set before they come here.
Ref<SceneObject> TakeFromPool(Ref<SceneObject> original, Vec3 position, Quat rotation,
                              Ref<SceneObject> parent = nullptr) {
  return PoolingManager::Instance()->GetObject(original, position, rotation, parent)->Owner();
}

}  // namespace

ENGINE_REGISTER(ProjectileWeaponVFX);

void ProjectileWeaponVFX::Describe(Type<ProjectileWeaponVFX>& type) {
  type.Field("m_VFXInfo", &ProjectileWeaponVFX::m_VFXInfo).Required();
  type.Field("m_Muzzle", &ProjectileWeaponVFX::m_Muzzle);
  type.Field("m_CasingEjectionPoint", &ProjectileWeaponVFX::m_CasingEjectionPoint);
  type.Field("m_MagazineEjectionPoint", &ProjectileWeaponVFX::m_MagazineEjectionPoint);
  type.Field("m_LightEffect", &ProjectileWeaponVFX::m_LightEffect);
}

void ProjectileWeaponVFX::Initialize(Ref<EquipmentItem> item) {
  m_Weapon = item.As<ProjectileWeapon>();
  m_VFXInfo->CreatePools(m_Weapon->MagazineSize());
}

void ProjectileWeaponVFX::OnSelected() {
  // Registered under this object, which is the key OnDisabled uses to remove the listeners again.
  m_Weapon->FireHitPoints.AddListener(this, &ProjectileWeaponVFX::SpawnEffects);
  Player()->Reload.AddStartListener(this, &ProjectileWeaponVFX::SpawnMagazine);
}

void ProjectileWeaponVFX::OnDisabled() {
  // The weapon is unset if the component is disabled before Initialize has run.
  if (m_Weapon) m_Weapon->FireHitPoints.RemoveListener(this);
  if (Player()) Player()->Reload.RemoveStartListener(this);
}

// Each effect depends only on its own template and spawn point, so a weapon that lacks one still
// shows the others.
void ProjectileWeaponVFX::SpawnEffects(const std::vector<Vec3>& hitPoints) {
  if (!Owner()->IsActive()) return;
  if (m_Muzzle && m_VFXInfo->ParticleEffects.TracerTemplate) SpawnTracers(hitPoints);
  if (m_Muzzle && m_VFXInfo->ParticleEffects.MuzzleFlashTemplate) SpawnMuzzleFlash();
  if (m_LightEffect) m_LightEffect->Play(false);
  if (m_CasingEjectionPoint && m_VFXInfo->CasingEjection.CasingTemplate) {
    After(m_VFXInfo->CasingEjection.SpawnDelay, [this] { EjectCasing(); });
  }
}

void ProjectileWeaponVFX::SpawnTracers(const std::vector<Vec3>& hitPoints) const {
  const auto& effects = m_VFXInfo->ParticleEffects;
  const Vec3 start = m_Muzzle->PointToWorld(Player()->Aim.Active() ? kZero : effects.TracerOffset);
  const Vec3 eye = Player()->Camera()->Physics()->Position();
  // One tracer for each hit point. It starts near the muzzle but points along the line from the
  // eye to the hit, so it flies parallel to the line of sight.
  for (const Vec3& point : hitPoints) TakeFromPool(effects.TracerTemplate, start, LookRotation(point - eye));
}

void ProjectileWeaponVFX::SpawnMuzzleFlash() const {
  const auto& effects = m_VFXInfo->ParticleEffects;
  const Quat turn = Euler(RandomBetween(-effects.MuzzleFlashRandomRot, effects.MuzzleFlashRandomRot));
  const float scale = Random::Range(effects.MuzzleFlashRandomScale.x, effects.MuzzleFlashRandomScale.y);
  const auto flash = TakeFromPool(effects.MuzzleFlashTemplate, m_Muzzle->Position(), m_Muzzle->Rotation(), m_Muzzle);
  // The flash is a child of the muzzle and follows it as the weapon moves. This local pose
  // replaces the world pose that was passed to the pool.
  flash->SetLocalPose(effects.MuzzleFlashOffset, turn, Vec3(scale));
}

void ProjectileWeaponVFX::EjectCasing() const {
  const auto& ejection = m_VFXInfo->CasingEjection;
  const Vec3 offset = Player()->Aim.Active() ? ejection.AimSpawnOffset : ejection.SpawnOffset;
  const auto casing =
      TakeFromPool(ejection.CasingTemplate, m_CasingEjectionPoint->PointToWorld(offset), RandomCasingTilt());
  casing->SetLocalScale(Vec3(ejection.CasingScale));

  const auto body = casing->GetComponent<RigidBody>();
  // A casing without a rigid body still appears, but gets no velocity or spin.
  if (!body) return;
  // Raised before the spin is set, so that the body's own limit does not cut it down.
  body->max_angular_velocity = kCasingSpinLimit;
  const Vec3 velocity = ejection.SpawnVelocity * RandomBetween(kSlowestEjection, kFastestEjection);
  // The velocity is given along the weapon's axes and must be turned into world space first. The
  // player's own velocity is added so that the casing does not lag behind a running player.
  body->SetVelocity(Owner()->VectorToWorld(velocity) + Player()->Velocity.Get());
  body->SetAngularVelocity(RandomBetween(Vec3(-ejection.Spin), Vec3(ejection.Spin)));
}

void ProjectileWeaponVFX::SpawnMagazine() {
  // A weapon that can still be used keeps its magazine, so nothing drops.
  if (m_Weapon->CanBeUsed() || !m_VFXInfo->MagazineEjection.MagazineTemplate || !m_MagazineEjectionPoint) return;
  After(m_VFXInfo->MagazineEjection.SpawnDelay, [this] { EjectMagazine(); });
}

void ProjectileWeaponVFX::EjectMagazine() const {
  const auto& ejection = m_VFXInfo->MagazineEjection;
  // Spawned without rotation, so the local force and torque below start out along the world's
  // axes.
  const auto magazine = TakeFromPool(ejection.MagazineTemplate, m_MagazineEjectionPoint->Position(), kIdentity);
  if (const auto body = magazine->GetComponent<RigidBody>()) {
    body->AddLocalForce(ejection.MagazineVelocity);
    body->AddLocalTorque(ejection.MagazineAngularVelocity);
  }
}

}  // namespace Brackfell
