#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace Mirelock {

class Cover;
struct VisibilityZones;

/// A place by a cover.
struct CoverPoint {
  engine::Ref<Cover> cover;
  engine::Vec3 point;
};

/// Arithmetic and queries that the enemies' bodies and minds share.
class Util {
 public:
  /// The share of a gap that closes in this frame at `rate`.
  static float LerpFactor(float rate);
  /// One frame of an exponential approach.
  static float Lerp(float value, float target, float rate);
  static engine::Vec3 Lerp(engine::Vec3 value, engine::Vec3 target, float rate);
  /// Takes the frame time off a timer, stopping at 0.
  static void CountDown(float& seconds);

  /// The yaw of a direction, in -180..180.
  static float HorizontalAngle(engine::Vec3 direction);
  /// The pitch of a direction; positive downwards.
  static float VerticalAngle(engine::Vec3 direction);
  /// The level unit vector of a yaw.
  static engine::Vec3 HorizontalVector(float angle);

  /// Of the covers within `radius`, the one with the nearest place to stand.
  static std::optional<CoverPoint> GetClosestCover(engine::Vec3 position, float radius);

  /// From how far something in these zones is seen by a viewer who otherwise sees `viewDistance` far.
  static float GetViewDistance(float viewDistance, const VisibilityZones& zones, bool isAlerted);
  /// The same for the zones around a position.
  static float GetViewDistance(engine::Vec3 position, float viewDistance, bool isAlerted);
};

}  // namespace Mirelock
