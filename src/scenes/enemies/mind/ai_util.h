#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/navigation/nav_path.h"

namespace Mirelock {

class Actor;
class Cover;

/// The questions about the world that all parts of the mind ask.
class AIUtil {
 public:
  using ActorList = std::vector<engine::Ref<Actor>>;

  /// The living actors whose bodies reach into the sphere.
  static ActorList FindActors(engine::Vec3 position, float radius, engine::Ref<Actor> ignore = nullptr);
  static ActorList FindActorsIncludingDead(engine::Vec3 position, float radius, engine::Ref<Actor> ignore = nullptr);
  /// Of these actors, the one nearest to the position.
  static engine::Ref<Actor> FindClosestActor(const ActorList& actors, engine::Vec3 position);

  static bool IsNavigationBlocked(engine::Vec3 origin, engine::Vec3 target);
  static std::optional<engine::Vec3> GetClosestStandablePosition(engine::Vec3 position);
  static bool IsPositionOnNavMesh(engine::Vec3 position);
  static engine::NavPath Path(engine::Vec3 source, engine::Vec3 target);

  /// What is nearer than `obstacleObstructionDistance` is seen through obstacles.
  static bool IsInSight(const Actor& actor, engine::Vec3 target, float maxDistance, float fieldOfView,
                        float obstacleObstructionDistance = 1);
  /// Whether the level lies in the way, other than right at the target.
  static bool IsObstructed(engine::Vec3 origin, engine::Vec3 target);
  /// A yaw that is free for `distance`, if ten tries find one; the first five lie within `field` around `preferred`.
  static float RandomUnobstructedAngle(engine::Vec3 origin, float preferred, float field, float distance);

  /// Whether the cover faces the way from `a` to `b` closely enough.
  static bool IsGoodAngle(float maxTallAngle, float maxLowAngle, const Cover& cover, engine::Vec3 a, engine::Vec3 b,
                          bool isTall);
  static bool IsJustThisCoverPositionFree(Cover& cover, engine::Vec3 position, float threshold,
                                          engine::Ref<Actor> newcomer);
  /// Counts those at the neighbouring covers too.
  static bool IsCoverPositionFree(Cover& cover, engine::Vec3 position, float threshold, engine::Ref<Actor> newcomer);

  static engine::Vec3 ClosestToSegment(engine::Vec3 from, engine::Vec3 to, engine::Vec3 point);
};

}  // namespace Mirelock
