#pragma once

#include <span>

#include "engine/math/math.h"

namespace Mirelock {

/// A point that falls and bounces off the level.
struct GrenadeFlight {
  engine::Vec3 position;
  engine::Vec3 velocity;
  float gravity = 0;
  float bounciness = 0;
  bool isAtRest = false;

  void Advance(float seconds);
};

/// What a throw has to work with.
struct GrenadeDescription {
  float MaxVelocity = 0;
  float Gravity = 0;
  float Step = 0;      ///< Seconds between the points of the path.
  float Duration = 0;  ///< Seconds until the explosion.
  float Bounciness = 0;
};

/// Plans throws.
class GrenadePath {
 public:
  static constexpr int kMaxPoints = 128;

  /// Fills `path` with the throw that ends nearest to the target, bounces included. Answers how many points it has.
  static int Calculate(engine::Vec3 origin, engine::Vec3 target, const GrenadeDescription& grenade,
                       std::span<engine::Vec3> path);
};

}  // namespace Mirelock
