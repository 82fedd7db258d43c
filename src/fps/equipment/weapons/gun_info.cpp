/*
 * Describes a gun's settings to the engine's reflection and scales a ray's damage and impulse by
 * distance.
 */
#include "fps/equipment/weapons/gun_info.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(GunInfo);

void GunSettings::HitscanImpact::Describe(Type<HitscanImpact>& type) {
  type.Field("m_MaxDamage", &HitscanImpact::m_MaxDamage);
  type.Field("m_MaxImpulse", &HitscanImpact::m_MaxImpulse);
  type.Field("m_DistanceCurve", &HitscanImpact::m_DistanceCurve);
  type.Field("m_MaxDistance", &HitscanImpact::m_MaxDistance);
}

void GunSettings::Shooting::Describe(Type<Shooting>& type) {
  type.Field("RayMask", &Shooting::RayMask);
  type.Field("RayCount", &Shooting::RayCount);
  type.Field("RaySpread", &Shooting::RaySpread);
  type.Field("SpreadOverTime", &Shooting::SpreadOverTime);
  type.Field("RayImpact", &Shooting::RayImpact);
}

void GunInfo::Describe(Type<GunInfo>& type) {
  type.Base<ProjectileWeaponInfo>();
  type.Field("Projectile", &GunInfo::Projectile);
}

// The distance becomes a fraction of the range, and the curve turns that into a factor. With the
// defaults, 120 m of 150 is 0.8, the curve gives 0.5, and 15 damage drops to 7.5. The absolute
// value keeps the range positive here if m_MaxDistance is set negative.
float GunSettings::HitscanImpact::ApplyCurveToValue(float value, float distance) const {
  return value * m_DistanceCurve.Evaluate(InverseLerp(0, std::abs(m_MaxDistance), distance));
}

}  // namespace Brackfell
