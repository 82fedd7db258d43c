#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/math/curve.h"
#include "fps/core/camera/camera_shake.h"
#include "fps/core/springs/spring_settings.h"

namespace Brackfell {

/// The settings of a `ProjectileWeaponRecoil`.
class ProjectileWeaponRecoilInfo : public engine::Asset {
 public:
  /// The kicks of the weapon in the hands.
  struct WeaponRecoilModule {
    engine::Curve RecoilOverTime;  ///< Over one magazine of unbroken fire.
    SpringSettings SpringData;
    RecoilForce ShootForce;
    RecoilForce AimShootForce;
    RecoilForce DryFireForce;
    RecoilForce ChangeFireModeForce;

    static void Describe(engine::Type<WeaponRecoilModule>& type);
  };

  /// The kick, the climb and the return of the view.
  struct CameraRecoilModule {
    float AimMultiplier = 0.75F;
    float RecoilPatternMultiplier = 1;
    /// Degrees of pitch and yaw a second, for each use of a sequence in turn. The last one repeats.
    std::vector<engine::Vec2> RecoilPattern;
    bool HasRecoilControl = true;      ///< The view returns afterwards.
    engine::Curve RecoilControlCurve;  ///< Speed over the progress of the return.
    float RecoilControlDelay = 1;      ///< Seconds.
    engine::Vec2 RecoilControlSpeedRange{2, 7};
    float RecoilControlSpeedMod = 2;
    SpringSettings SpringData;
    RecoilForce ShootForce;
    CameraShakeSettings ShootShake;

    static void Describe(engine::Type<CameraRecoilModule>& type);
  };

  WeaponRecoilModule ViewModelRecoil;
  CameraRecoilModule CameraRecoil;

  static void Describe(engine::Type<ProjectileWeaponRecoilInfo>& type);
};

}  // namespace Brackfell
