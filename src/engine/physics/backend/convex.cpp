#include "engine/physics/backend/convex.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine::physics {
namespace {

constexpr int kMaxAdvances = 32;
constexpr btScalar kSweepTolerance = 1e-5;  ///< Metres.

/// A sphere or a capsule: every point within `radius` of the segment from `start` to `end`.
struct Round {
  btVector3 start;
  btVector3 end;
  btScalar radius;
};

std::optional<Round> AsRound(const Convex& convex) {
  switch (convex.shape->getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
      const btVector3& centre = convex.pose.getOrigin();
      return Round{centre, centre, static_cast<const btSphereShape*>(convex.shape)->getRadius()};
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto* capsule = static_cast<const btCapsuleShape*>(convex.shape);
      btVector3 half(0, 0, 0);
      half[capsule->getUpAxis()] = capsule->getHalfHeight();
      const btVector3 reach = convex.pose.getBasis() * half;
      return Round{convex.pose.getOrigin() - reach, convex.pose.getOrigin() + reach, capsule->getRadius()};
    }
    default: return std::nullopt;
  }
}

/// The closest points of two segments, first on `a`, then on `b`.
std::pair<btVector3, btVector3> ClosestPoints(const Round& a, const Round& b) {
  constexpr btScalar kPoint = 1e-12;  ///< A segment shorter than this (squared) is a point.
  const btVector3 along_a = a.end - a.start;
  const btVector3 along_b = b.end - b.start;
  const btVector3 apart = a.start - b.start;
  const btScalar length_a = along_a.length2();
  const btScalar length_b = along_b.length2();
  const btScalar reach_b = along_b.dot(apart);

  btScalar s = 0;
  btScalar t = 0;
  if (length_a <= kPoint && length_b <= kPoint) return {a.start, b.start};
  if (length_a <= kPoint) {
    t = btClamped(reach_b / length_b, btScalar(0), btScalar(1));
  } else {
    const btScalar reach_a = along_a.dot(apart);
    if (length_b <= kPoint) {
      s = btClamped(-reach_a / length_a, btScalar(0), btScalar(1));
    } else {
      const btScalar cross = along_a.dot(along_b);
      const btScalar denominator = length_a * length_b - cross * cross;
      if (denominator > 0)
        s = btClamped((cross * reach_b - reach_a * length_b) / denominator, btScalar(0), btScalar(1));
      t = (cross * s + reach_b) / length_b;
      if (t < 0) {
        t = 0;
        s = btClamped(-reach_a / length_a, btScalar(0), btScalar(1));
      } else if (t > 1) {
        t = 1;
        s = btClamped((cross - reach_a) / length_a, btScalar(0), btScalar(1));
      }
    }
  }
  return {a.start + along_a * s, b.start + along_b * t};
}

/// Exact and far cheaper than the general search, for the spheres and capsules that most queries meet.
std::optional<Gap> MeasureRoundGap(const Convex& subject, const Convex& obstacle) {
  const std::optional<Round> a = AsRound(subject);
  const std::optional<Round> b = a ? AsRound(obstacle) : std::nullopt;
  if (!b) return std::nullopt;
  const auto [on_a, on_b] = ClosestPoints(*a, *b);
  const btVector3 between = on_a - on_b;
  const btScalar length = between.length();
  // Cores that meet leave no direction to measure along; the general search finds the shortest way out.
  if (length <= SIMD_EPSILON) return std::nullopt;
  const btVector3 normal = between / length;
  return Gap{length - a->radius - b->radius, {on_b + normal * b->radius, normal}};
}

}  // namespace

Aabb Convex::Box() const {
  Aabb box;
  shape->getAabb(pose, box.min, box.max);
  return box;
}

Gap MeasureGap(const Convex& subject, const Convex& obstacle) {
  if (const std::optional<Gap> gap = MeasureRoundGap(subject, obstacle)) return *gap;
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector detector(subject.shape, obstacle.shape, &simplex, &penetration);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = subject.pose;
  input.m_transformB = obstacle.pose;
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);

  // Only shapes that touch or overlap in a degenerate way give no result.
  if (!closest.m_hasResult) return {0, {subject.pose.getOrigin(), {0, 1, 0}}};
  return {closest.m_distance, {closest.m_pointInWorld, closest.m_normalOnBInWorld}};
}

std::optional<Impact> Sweep(Convex subject, const btVector3& motion, const Convex& obstacle, btScalar clearance) {
  // The gap is a convex function of the fraction, so following its tangent never passes the first contact.
  const btVector3 start = subject.pose.getOrigin();
  btScalar fraction = 0;
  for (int advance = 0;; ++advance) {
    const Gap gap = MeasureGap(subject, obstacle);
    const btScalar approach = -motion.dot(gap.surface.normal);
    if (approach <= kSweepTolerance) return std::nullopt;

    const btScalar room = gap.distance - clearance;
    if (room <= kSweepTolerance || advance == kMaxAdvances) return Impact{fraction, gap.surface};
    fraction += room / approach;
    if (fraction > 1) return std::nullopt;
    subject.pose.setOrigin(start + motion * fraction);
  }
}

}  // namespace engine::physics
