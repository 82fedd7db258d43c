#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace Mirelock {

class Actor;

/// A noise or a hostile act, as those who hear it learn of it.
struct GeneratedAlert {
  engine::Vec3 Position;
  float Range = 0;
  bool IsHostile = false;
  engine::Ref<Mirelock::Actor> Actor;  ///< The source; may be empty.
  bool IsDirect = false;               ///< The source itself made the noise.
};

/// A component that is told what the `AIListener` beside it hears.
class IAlertListener {
 public:
  virtual void OnAlert(const GeneratedAlert& alert) = 0;

 protected:
  ~IAlertListener() = default;
};

/// Carries noises to the characters that can hear them.
class Alerts {
 public:
  /// Every listener in range has heard it when this returns.
  static void Broadcast(engine::Vec3 position, float range, bool isHostile, engine::Ref<Actor> actor, bool isDirect);
};

}  // namespace Mirelock
