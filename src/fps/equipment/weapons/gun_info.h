#pragma once

#include "engine/core/layers.h"
#include "fps/equipment/weapons/projectile_weapon_info.h"

namespace Brackfell {

/// Groups the records that describe a gun's rays.
struct GunSettings {
  /// What a ray does to what it hits, by distance.
  struct HitscanImpact {
    float m_MaxDamage = 15;
    float m_MaxImpulse = 15;
    engine::Curve m_DistanceCurve{{{0, 1}, {0.8F, 0.5F}, {1, 0}}};  ///< From the muzzle to the end of the ray.
    float m_MaxDistance = 150;                                      ///< Metres.

    static void Describe(engine::Type<HitscanImpact>& type);
    float MaxDistance() const { return m_MaxDistance; }
    float GetDamageAtDistance(float distance) const { return ApplyCurveToValue(m_MaxDamage, distance); }
    float GetImpulseAtDistance(float distance) const { return ApplyCurveToValue(m_MaxImpulse, distance); }
    float ApplyCurveToValue(float value, float distance) const;
  };

  /// The rays of one shot.
  struct Shooting {
    engine::LayerMask RayMask;
    int RayCount = 1;
    float RaySpread = 1;                                ///< Degrees.
    engine::Curve SpreadOverTime{{{0, 0.8F}, {1, 1}}};  ///< Over one magazine of unbroken fire.
    HitscanImpact RayImpact;

    static void Describe(engine::Type<Shooting>& type);
  };
};

/// The settings of a `Gun`.
class GunInfo : public ProjectileWeaponInfo {
 public:
  GunSettings::Shooting Projectile;

  static void Describe(engine::Type<GunInfo>& type);
};

}  // namespace Brackfell
