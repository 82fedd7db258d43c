#pragma once

#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/reflect/describable.h"
#include "fps/core/events/message.h"
#include "fps/core/springs/spring.h"

namespace Brackfell {

enum class ShakeType { Explosion };

/// Something that shakes whoever is near.
struct ShakeEventData {
  engine::Vec3 Position;
  float Radius = 0;
  float Scale = 1;
  Brackfell::ShakeType ShakeType = Brackfell::ShakeType::Explosion;

  /// 1 at its centre, falling with the squared distance to 0 at its radius.
  float ClosenessOf(engine::Vec3 point) const;
};

/// Where explosions announce themselves.
struct ShakeManager {
  static inline Message<ShakeEventData> ShakeEvent;
};

/// The shape of one kind of shake.
struct CameraShakeSettings {
  engine::Vec3 PositionAmplitude;
  engine::Vec3 RotationAmplitude;
  engine::Curve Decay{{{0, 1}, {1, 0}}};  ///< Over its progress.
  float Duration = 2;                     ///< Seconds.
  float Speed = 1;                        ///< Radians a second.

  static void Describe(engine::Type<CameraShakeSettings>& type);
};

/// One running shake.
class CameraShake {
 public:
  CameraShake(CameraShakeSettings settings, float scale);

  bool IsDone() const;
  /// Once a physics step.
  void Update(Spring& position, Spring& rotation) const;

 private:
  CameraShakeSettings m_Settings;
  float m_Scale;
  engine::Vec3 signs;
  float m_EndTime;
};

}  // namespace Brackfell
