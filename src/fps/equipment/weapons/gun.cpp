/*
 * Fires a gun as a set of instant rays and steps it through its fire modes. Initialize copies the
 * ray settings into m_P, which spread, ray count and hits then read. Equip restores the mode kept
 * on the item, and TryChangeUseMode writes a new one back to it. A shot runs the base class first,
 * then raises the alarm, wears the weapon, traces each ray through DoHitscan and sends the end
 * points to FireHitPoints.
 */
#include "fps/equipment/weapons/gun.h"

#include <cstdint>

#include "data/items/item_data.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/items/item.h"
#include "fps/core/surfaces/surface_manager.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/weapons/weapon_tools.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kMissDistance = 10;          ///< Metres at which a ray that hits nothing is said to end.
constexpr float kModeChangeInterval = 0.3F;  ///< Seconds.
constexpr int kMostModeTries = 21;           ///< Enough for any mask, odd ones included.

}  // namespace

ENGINE_REGISTER(Gun);

void Gun::Describe(Type<Gun>& type) {
  type.Base<ProjectileWeapon>();
  type.Field("m_警报", &Gun::m_警报);
}

void Gun::Initialize(Ref<EquipmentHandler> handler) {
  ProjectileWeapon::Initialize(handler);
  m_P = EInfo().As<GunInfo>()->Projectile;
}

void Gun::Equip(std::shared_ptr<Items::Item> item) {
  ProjectileWeapon::Equip(item);
  const auto mode = item->GetProperty(EHandler()->ItemProperties().FireModeProperty());
  if (!mode) return;
  m_FireModes = mode;
  // SelectFireMode does not record the selection, so the stored mode is set first and then
  // applied.
  SetSelectedFireMode(mode->Integer());
  SelectFireMode(SelectedFireMode());
}

// With the default settings, a progress of 0 gives 1 * 0.8 = 0.8 degrees and a progress of 1 gives
// the full 1 degree.
float Gun::GetUseRaySpreadMod() const { return m_P.RaySpread * m_P.SpreadOverTime.Evaluate(SequenceProgress()); }

void Gun::Shoot(const std::vector<Ray>& rays) {
  ProjectileWeapon::Shoot(rays);
  FPS_Player::f_警报(m_警报);
  f_更新远程武器耐久();

  std::vector<Vec3> hit_points;
  hit_points.reserve(rays.size());
  for (const Ray& ray : rays) hit_points.push_back(DoHitscan(ray));
  FireHitPoints.Send(hit_points);
}

Vec3 Gun::DoHitscan(const Ray& ray) {
  const auto hit = Physics::Raycast(ray, m_P.RayImpact.MaxDistance(), m_P.RayMask, Triggers::kHit);
  // A miss still yields a point, so FireHitPoints carries one for each ray, in the order of the
  // rays.
  if (!hit) return ray.PointAt(kMissDistance);

  const float impulse = m_P.RayImpact.GetImpulseAtDistance(hit->distance);
  PushBody(*hit, ray.direction * impulse);
  const DamageInfo damage{.Delta = -m_P.RayImpact.GetDamageAtDistance(hit->distance),
                          .Source = Player(),
                          .DamageType = DamageType::Bullet,
                          .HitObject = hit->object,
                          .HitPoint = hit->point,
                          .HitDirection = ray.direction,
                          .HitImpulse = impulse * static_cast<float>(m_P.RayCount),
                          .HitNormal = hit->normal,
                          .m_穿透 = Penetration()};
  Player()->DealDamage.Try(damage, nullptr);
  SurfaceManager::SpawnEffect(*hit, SurfaceEffects::BulletHit, 1);
  return hit->point;
}

float Gun::Penetration() const {
  const auto row = wielded->getItemData();
  return row ? static_cast<float>(row->m_伤害穿透) : 0;
}

bool Gun::TryChangeUseMode() {
  if (!m_FireModes || Time::Now() <= m_NextTimeCanChangeMode) return false;
  // Both times move before the search, so a press that finds no other mode also delays the next
  // change by 0.3 s.
  m_NextTimeCanChangeMode = Time::Now() + kModeChangeInterval;
  m_NextTimeCanUse = m_NextTimeCanChangeMode;

  const int next = GetNextFireModeIndex(SelectedFireMode());
  if (next == SelectedFireMode()) return false;
  SetSelectedFireMode(next);
  SelectFireMode(next);
  EHandler()->PlayDelayedSound(m_PW->Shooting.FireModeChangeAudio);
  return true;
}

void Gun::SelectFireMode(int mode) {
  UpdateFireModeSettings(mode);
  if (m_FireModes) m_FireModes->SetInteger(mode);
}

int Gun::GetNextFireModeIndex(int current) const {
  constexpr int kFirst = static_cast<int>(FireMode::Safety);
  constexpr int kLast = static_cast<int>(FireMode::FullAuto);
  const std::int64_t offered = static_cast<int>(m_PW->Shooting.Modes);
  // Wide, so that doubling an odd stored value cannot overflow.
  const auto after = [](std::int64_t mode) { return mode == kLast ? std::int64_t{kFirst} : mode * 2; };
  std::int64_t candidate = after(current);
  // Modes are tried by doubling, with a wrap from kLast to kFirst. If offered is 5 and current is
  // 1, then 2 fails (5 & 2 is 0) and 4 is returned, given a kLast of at least 4. If current is the
  // sole mode offered, the result is current again, which the caller takes as no change. The try
  // limit ends the walk for negative values, which never exceed kLast.
  for (int tries = 0; candidate <= kLast && tries < kMostModeTries; ++tries, candidate = after(candidate)) {
    if ((offered & candidate) == candidate) return static_cast<int>(candidate);
  }
  return current;
}

}  // namespace Brackfell
