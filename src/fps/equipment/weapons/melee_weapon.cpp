/*
 * Swings a melee weapon and strikes the first thing that a swept sphere meets. TryUseOnce checks
 * the cooldown, picks a swing, sets off its animation, sound and camera kick, and starts LandBlow,
 * which waits for the cast delay and then calls SphereCast. Wear, push, effect and damage follow
 * only from a hit, while the alarm is raised for each swing.
 */
#include "fps/equipment/weapons/melee_weapon.h"

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/camera/camera_physics_handler.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/surfaces/surface_manager.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/weapons/weapon_tools.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr Name animHash_SwingSpeed = "Swing Speed";
constexpr Name animHash_SwingIndex = "Swing Index";
constexpr Name animHash_Swing = "Swing";

}  // namespace

ENGINE_REGISTER(MeleeWeapon);

void MeleeWeapon::Describe(Type<MeleeWeapon>& type) {
  type.Base<EquipmentItem>();
  type.Field("m_警报", &MeleeWeapon::m_警报);
}

void MeleeWeapon::Initialize(Ref<EquipmentHandler> handler) {
  EquipmentItem::Initialize(handler);
  m_MW = EInfo().As<MeleeWeaponInfo>();
  // These point into the asset's own Swings, so that list must not grow or shrink while the weapon
  // uses it.
  for (SwingData& swing : m_MW->MeleeSettings.Swings) swings.push_back(&swing);
}

bool MeleeWeapon::TryUseOnce(const std::vector<Ray>& /*rays*/, int /*useType*/) {
  if (Time::Now() < m_NextTimeCanUse || swings.empty()) return false;
  FPS_Player::f_警报(m_警报);

  // Must run before m_NextResetSwingSelectionTime moves on below, as the choice compares the
  // present time with the value left by the last swing.
  SwingData& swing = ChooseSwing();
  m_UseThreshold = swing.Cooldown;
  m_NextTimeCanUse = Time::Now() + swing.Cooldown;
  m_NextResetSwingSelectionTime = Time::Now() + m_MW->MeleeSettings.ResetSwingsDelay;

  EHandler()->Animator_SetFloat(animHash_SwingIndex, static_cast<float>(swing.AnimationIndex));
  EHandler()->Animator_SetTrigger(animHash_Swing);
  EHandler()->Animator_SetFloat(animHash_SwingSpeed, swing.AnimationSpeed);
  KickCamera(swing.SwingCamForces);
  EHandler()->PlayDelayedSound(swing.SwingAudio);
  // Hands over the item held now, so that the wear falls on it even if another is in hand when the
  // blow lands.
  StartRoutine(LandBlow(&swing, EHandler()->Item()));
  return true;
}

bool MeleeWeapon::TryUseContinuously(const std::vector<Ray>& rays, int useType) {
  return m_MW->MeleeSettings.CanContinuouslyAttack && TryUseOnce(rays, useType);
}

MeleeWeapon::SwingData& MeleeWeapon::ChooseSwing() {
  const auto& settings = m_MW->MeleeSettings;
  // With a reset delay of 1 s, a swing at 10 s sets the limit to 11 s: a next one at 11.5 s takes
  // the front entry, while one at 10.8 s goes to Select.
  if (settings.ResetSwingsIfNotUsed && Time::Now() > m_NextResetSwingSelectionTime) return *swings.front();
  return *ItemSelection::Select(swings, m_LastFreeSwing, settings.SwingSelection);
}

// The item comes in by value because the coroutine outlives the call that starts it; a reference
// to the caller's temporary would dangle.
Routine MeleeWeapon::LandBlow(SwingData* swing, std::shared_ptr<Items::Item> swung) {
  co_await Seconds(swing->CastDelay);
  m_GeneralEvents.OnUse.Invoke();
  // Aims anew after the delay; the rays given to TryUseOnce are not used.
  SphereCast(FreshAim(*this), *swing, swung);
}

void MeleeWeapon::SphereCast(const Ray& ray, SwingData& swing, const std::shared_ptr<Items::Item>& swung) {
  const auto& settings = m_MW->MeleeSettings;
  const auto hit =
      Physics::SphereCast(ray, swing.CastRadius, settings.MaxHitDistance, settings.HitMask, Triggers::kHit);
  if (!hit) return;

  SurfaceManager::SpawnEffect(*hit, settings.ImpactEffect, 1);
  f_更新近战武器耐久(swung);
  PushBody(*hit, ray.direction * swing.HitImpact);
  EHandler()->PlayDelayedSound(swing.HitAudio);
  KickCamera(swing.HitCamForces);
  const DamageInfo damage{.Delta = -swing.HitDamage,
                          .Source = Player(),
                          .DamageType = settings.DamageType,
                          .HitObject = hit->object,
                          .HitPoint = hit->point,
                          .HitDirection = ray.direction,
                          .HitImpulse = swing.HitImpact};
  Player()->DealDamage.Try(damage, nullptr);
}

void MeleeWeapon::KickCamera(const RecoilForce& force) const {
  const auto camera = Player()->Camera()->Physics();
  camera->AddPositionForce(force.PositionForce());
  camera->AddRotationForce(force.RotationForce());
}

void MeleeWeapon::f_更新近战武器耐久(const std::shared_ptr<Items::Item>& swung) { WearDown(swung); }

}  // namespace Brackfell
