#pragma once

#include "engine/math/math.h"
#include "engine/reflect/describable.h"
#include "fps/core/springs/spring.h"

namespace Brackfell {

/// The strengths of a kick whose direction is chosen when it happens.
struct SimpleSpringForce {
  float PosForce = 0;
  float RotForce = 0;
  int Distribution = 1;

  static void Describe(engine::Type<SimpleSpringForce>& type);
};

/// The tuning of a pair of springs.
struct SpringSettings {
  Spring::Data Position;
  Spring::Data Rotation;

  static void Describe(engine::Type<SpringSettings>& type);

  static SpringSettings Default() { return {Spring::Data::Default(), Spring::Data::Default()}; }
};

/// What all the springs of one handler share.
struct SpringControlInfo {
  float SpringLerpSpeed = 25;
  float PositionBobOffset = 0;     ///< Radians.
  float RotationBobOffset = 0.5F;  ///< Radians.
  float SpringForceMultiplier = 1;

  static void Describe(engine::Type<SpringControlInfo>& type);
};

/// A kick that differs a little every time.
struct RecoilForce {
  /// For each axis; above 0.5 the kick may turn round.
  struct ForceJitter {
    float xJitter = 0;
    float yJitter = 0;
    float zJitter = 0;

    static void Describe(engine::Type<ForceJitter>& type);
  };

  engine::Vec3 m_RotForce;
  engine::Vec3 m_PosForce;  ///< Centimetres.
  int Distribution = 0;
  ForceJitter JitterForce;

  static void Describe(engine::Type<RecoilForce>& type);

  /// Both draw anew at every call.
  engine::Vec3 RotationForce() const;
  engine::Vec3 PositionForce() const;
};

}  // namespace Brackfell
