#include "engine/physics/backend/convex.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine::physics {
namespace {

constexpr int kMaxAdvances = 32;
constexpr btScalar kSweepTolerance = 1e-5;  ///< Metres.

}  // namespace

Aabb Convex::Box() const {
  Aabb box;
  shape->getAabb(pose, box.min, box.max);
  return box;
}

Gap MeasureGap(const Convex& subject, const Convex& obstacle) {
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
