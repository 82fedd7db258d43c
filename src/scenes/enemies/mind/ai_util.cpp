/*
 * Answers geometric questions for the mind: who is near, what can be walked on, what is in sight
 * and which cover places are taken. The functions keep no state of their own, so they can be
 * called in any order, and each result holds only for the moment of the call. Dead actors are
 * dropped after the physics query, and both ends of a path are pulled onto walkable ground before
 * it is sought.
 */
#include "scenes/enemies/mind/ai_util.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/cover/cover.h"
#include "scenes/enemies/layers.h"
#include "scenes/enemies/util.h"

using namespace engine;

namespace Mirelock {
namespace {

// The wide reach finds ground to stand on near a point; the tight tolerance below asks whether the
// point itself is on the mesh.
constexpr float kStandableReach = 3;
constexpr float kOnMeshTolerance = 0.2F;
constexpr float kTargetClearance = 0.5F;
constexpr int kAngleTries = 10;

}  // namespace

AIUtil::ActorList AIUtil::FindActorsIncludingDead(Vec3 position, float radius, Ref<Actor> ignore) {
  ActorList found;
  for (const Ref<Collider> collider : Physics::OverlapSphere(position, radius, Layers::Character())) {
    // Colliders whose owner is not an actor give null here and are skipped.
    const Ref<Actor> actor = Actors::Get(collider->Owner());
    if (actor && actor != ignore) found.push_back(actor);
  }
  return found;
}

AIUtil::ActorList AIUtil::FindActors(Vec3 position, float radius, Ref<Actor> ignore) {
  ActorList found = FindActorsIncludingDead(position, radius, ignore);
  std::erase_if(found, [](Ref<Actor> actor) { return !actor->IsAlive(); });
  return found;
}

Ref<Actor> AIUtil::FindClosestActor(const ActorList& actors, Vec3 position) {
  // std::ranges::min must not be given an empty range, so callers get null instead and have to
  // expect it.
  if (actors.empty()) return nullptr;
  return std::ranges::min(actors, {}, [position](Ref<Actor> actor) { return Distance(actor->Position(), position); });
}

bool AIUtil::IsNavigationBlocked(Vec3 origin, Vec3 target) { return Navigation::Raycast(origin, target).has_value(); }

std::optional<Vec3> AIUtil::GetClosestStandablePosition(Vec3 position) {
  return Navigation::NearestPoint(position, kStandableReach);
}

bool AIUtil::IsPositionOnNavMesh(Vec3 position) {
  return Navigation::NearestPoint(position, kOnMeshTolerance).has_value();
}

NavPath AIUtil::Path(Vec3 source, Vec3 target) {
  // An end with no standable point within reach is passed on unchanged.
  return Navigation::FindPath(GetClosestStandablePosition(source).value_or(source),
                              GetClosestStandablePosition(target).value_or(target));
}

bool AIUtil::IsInSight(const Actor& actor, Vec3 target, float maxDistance, float fieldOfView,
                       float obstacleObstructionDistance) {
  const Vec3 eye = actor.StandingTopPosition();
  // Height counts towards this distance but not towards the angle, as both directions are
  // flattened below.
  if (Distance(eye, target) > maxDistance) return false;
  const Vec3 way = Flat(target - eye);
  // The field of view is the full angle: with 90, a target may be up to 45 degrees to either side.
  if (Angle(way, Flat(actor.HeadDirection())) > fieldOfView / 2) return false;
  return Length(way) < obstacleObstructionDistance || !IsObstructed(eye, target);
}

bool AIUtil::IsObstructed(Vec3 origin, Vec3 target) {
  const auto hit = Physics::Linecast(origin, target, Layers::Geometry, Triggers::kIgnore);
  // A hit 0.4 from the target is ignored, so what the target stands against does not hide it; from
  // 0.5 on it obstructs.
  return hit && Distance(hit->point, target) >= kTargetClearance;
}

float AIUtil::RandomUnobstructedAngle(Vec3 origin, float preferred, float field, float distance) {
  for (int i = 0; i < kAngleTries; ++i) {
    // With a preferred yaw of 90 and a field of 60, tries 0 to 4 draw from 60 to 120, and tries 5
    // to 9 from the full circle.
    const float angle =
        i < kAngleTries / 2 ? preferred + Random::Range(-field / 2, field / 2) : Random::Range(0.0F, 360.0F);
    if (!Physics::Raycast({origin, Util::HorizontalVector(angle)}, distance, Layers::Geometry, Triggers::kIgnore))
      return angle;
  }
  // The last resort is not tested, so the caller may get a blocked yaw.
  return Random::Range(0.0F, 360.0F);
}

bool AIUtil::IsGoodAngle(float maxTallAngle, float maxLowAngle, const Cover& cover, Vec3 a, Vec3 b, bool isTall) {
  return Angle(b - a, cover.Forward()) <= (isTall ? maxTallAngle : maxLowAngle);
}

bool AIUtil::IsJustThisCoverPositionFree(Cover& cover, Vec3 position, float threshold, Ref<Actor> newcomer) {
  return std::ranges::none_of(cover.Users(), [&](const CoverUser& user) {
    // The newcomer does not block itself, so it can keep the place it already has. Another user
    // exactly at the threshold still blocks.
    return user.Actor != newcomer && Distance(user.Position, position) <= threshold;
  });
}

bool AIUtil::IsCoverPositionFree(Cover& cover, Vec3 position, float threshold, Ref<Actor> newcomer) {
  // A missing neighbour counts as free.
  return std::ranges::all_of(
      std::array{Ref(&cover), cover.LeftAdjacent(), cover.RightAdjacent()},
      [&](Ref<Cover> each) { return !each || IsJustThisCoverPositionFree(*each, position, threshold, newcomer); });
}

Vec3 AIUtil::ClosestToSegment(Vec3 from, Vec3 to, Vec3 point) {
  const float length_squared = LengthSquared(to - from);
  // Equal ends would divide by zero, so they give that single point.
  return length_squared > 0 ? Lerp(from, to, Dot(point - from, to - from) / length_squared) : from;
}

}  // namespace Mirelock
