/*
 * Works out how far a capsule controller gets with a wished displacement, by sweeping its capsule
 * and sliding it along what it meets. `Move` gathers the obstacles, frees the capsule from those
 * it is too close to, and walks from there; if something at the side stops a grounded capsule, it
 * also tries the way over a step and keeps the better path. Both ways consist of moves up, across
 * and down, which all go through `Advance`, where the sweeping is done. The outcome is returned,
 * not applied to the controller. The obstacles are collected once and then reused, so a mover is
 * meant for one move.
 */
#include "engine/physics/backend/capsule_mover.h"

#include <algorithm>

#include "engine/physics/backend/collider_proxy.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {
namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxRecoveries = 4;

// In metres.
constexpr btScalar kSlack = 0.001;  ///< How far into the skin a move may go, so that seams never block.
// Leaves a gap of at least 0.003 m once `Advance` has taken the slack off.
constexpr btScalar kLeastSkin = 4 * kSlack;
constexpr btScalar kLeastMove = 1e-5;
constexpr btScalar kGroundedSlip = 0.02;  ///< The most that a grounded capsule slides down a steep face in a move.
constexpr btScalar kProbeInset = 0.01;
constexpr btScalar kProbeHeight = 0.05;
constexpr btScalar kStepTolerance = 0.005;

constexpr btScalar kSameNormalCosine = 0.9999;
constexpr btScalar kSlopeTolerance = 1e-4;  ///< So that a slope of exactly the limit is walkable.

const btVector3 kUpwards(0, 1, 0);

btVector3 Level(const btVector3& v) { return {v.x(), 0, v.z()}; }

// A nearly vertical vector comes back unnormalized, about zero, to avoid a division by nothing.
btVector3 LevelDirection(const btVector3& v) { return Level(v).fuzzyZero() ? Level(v) : Level(v).normalized(); }

// Bullet's height runs between the centres of the round ends: a half height of 0.5 and a radius of
// 0.4 give a height of 1 and a capsule 1.8 m tall.
btCapsuleShape MakeCapsule(const CapsuleController& controller) {
  const ColliderShape shape = controller.Shape(controller.Owner()->WorldScale());
  return {shape.radius, 2 * shape.half_height};
}

}  // namespace

void CapsuleMover::Path::Note(const Block& block, const btVector3& normal) {
  contacts.push_back({&block.collider->collider, FromBullet(block.impact.surface.point), FromBullet(normal)});
}

// The least normal is kept above zero, so that even a slope limit of 90 degrees makes no upright
// wall walkable. For 45 degrees it is 0.7071 - 0.0001.
CapsuleMover::CapsuleMover(CapsuleController& controller)
    : controller_(controller),
      self_(controller.Proxy()),
      capsule_(MakeCapsule(controller)),
      skin_(std::max<btScalar>(controller.skin_width, kLeastSkin)),
      reach_(skin_ + std::max(controller.spacing, 0.0F)),
      least_ground_normal_(std::max(btCos(btRadians(controller.slope_limit)) - kSlopeTolerance, kSlopeTolerance)) {}

CapsuleMover::Result CapsuleMover::Move(const btVector3& displacement) {
  GatherObstacles(displacement);
  const btVector3 origin = self_.Pose().getOrigin();
  start_ = Recover(origin);

  const btVector3 across = Level(displacement);
  Path path = Walk(across, displacement.y());
  if (path.touched.sides && controller_.IsGrounded() && displacement.y() <= 0) {
    Path stepped = StepUp(across, -displacement.y());
    const btScalar gain = (stepped.position - path.position).dot(LevelDirection(across));
    // The step must end on footing and lead further along the wish. If a wall stops the walk at
    // 0.02 m and the step gets 0.1 m, the gain is 0.08 and the step is taken; otherwise the plain
    // walk stands, contacts included.
    if (stepped.touched.below && gain > kLeastMove) path = std::move(stepped);
  }
  return {start_ - origin, path.position - start_, path.touched, std::move(path.contacts)};
}

void CapsuleMover::GatherObstacles(const btVector3& displacement) {
  World& world = World::Synced();
  // Wide enough for either path, since the list is not extended later.
  const btScalar reach = displacement.length() + controller_.step_offset + reach_ + capsule_.getRadius();
  for (const ColliderProxy* other : world.CollidersIn(At(self_.Pose().getOrigin()).Box().Grown(reach))) {
    if (other->collider.IsTrigger() || !self_.Interacts(*other)) continue;
    if (!other->collider.Owner()->IsWithin(controller_.Owner())) obstacles_.push_back(other);
  }
}

btVector3 CapsuleMover::Recover(btVector3 position) const {
  for (int i = 0; i < kMaxRecoveries; ++i) {
    const Convex subject = At(position);
    // Only gaps under half the skin are corrected, and then to the full skin: with a skin of 0.08,
    // a gap of 0.03 is widened by 0.05, while one of 0.05 is left alone. That spares a capsule
    // resting slightly within its skin from being nudged each time.
    Gap deepest{skin_ / 2, {}};
    for (const ColliderProxy* obstacle : obstacles_) {
      if (!obstacle->IsObstacle()) continue;  // Bodies give way themselves; they must not shove the capsule about.
      obstacle->ForEachPiece(subject.Box().Grown(skin_), [&](const Convex& piece, int) {
        const Gap gap = MeasureGap(subject, piece);
        if (gap.distance < deepest.distance) deepest = gap;
      });
    }
    if (deepest.distance >= skin_ / 2) break;
    position += deepest.surface.normal * (skin_ - deepest.distance);
  }
  return position;
}

// Rising comes first, to clear an edge before crossing it, and sinking last, to follow the ground
// at the new place.
CapsuleMover::Path CapsuleMover::Walk(const btVector3& across, btScalar rise) const {
  Path path{start_};
  if (rise > 0) MoveUp(path, rise);
  MoveAcross(path, across);
  if (rise < 0) MoveDown(path, -rise);
  return path;
}

CapsuleMover::Path CapsuleMover::StepUp(const btVector3& across, btScalar drop) const {
  Path path{start_};
  Advance(path.position, kUpwards * controller_.step_offset);
  // A low ceiling may cut the lift short, so the way down is reckoned from the height really
  // gained: 0.2 m of lift and 0.01 of drop make 0.21.
  const btScalar lift = path.position.y() - start_.y();
  MoveAcross(path, across);
  MoveDown(path, lift + drop);
  return path;
}

void CapsuleMover::MoveUp(Path& path, btScalar distance) const {
  btVector3 motion = kUpwards * distance;
  for (int i = 0; i < kMaxSlides; ++i) {
    const std::optional<Block> block = Advance(path.position, motion);
    if (!block) return;
    const btVector3& normal = block->impact.surface.normal;
    path.Note(*block, normal);
    // A ceiling is judged like a floor turned over: a flat one ends the rise, a steep one is slid
    // along.
    if (IsWalkable(-normal)) {
      path.touched.above = true;
      return;
    }
    path.touched.sides = true;
    motion = AlongPlane(motion * (1 - block->impact.fraction), normal);
  }
}

void CapsuleMover::MoveAcross(Path& path, const btVector3& wish) const {
  btVector3 motion = wish;
  btVector3 last_wall(0, 0, 0);
  for (int i = 0; i < kMaxSlides; ++i) {
    const std::optional<Block> block = Advance(path.position, motion);
    if (!block) return;
    const btVector3& normal = block->impact.surface.normal;
    path.Note(*block, normal);
    // Drops the climb of an earlier slope, as the next surface sets its own.
    motion = Level(motion) * (1 - block->impact.fraction);
    if (IsWalkable(normal)) {
      // Makes the motion parallel to the slope: for a normal of (-0.6, 0.8, 0), a motion of 1
      // along x rises by 0.6 / 0.8 = 0.75.
      motion.setY(-motion.dot(normal) / normal.y());  // Up the slope, keeping the heading.
      continue;
    }

    // Anything steeper counts as upright, so that it is slid along but never climbed.
    const btVector3 wall = LevelDirection(normal);
    path.touched.sides = true;
    motion = AlongPlane(motion, wall);
    // Sliding back into the last wall, or against the wish, would make the capsule jitter in a
    // corner.
    const bool cornered = motion.dot(last_wall) < -kLeastMove || motion.dot(wish) <= 0;
    if (cornered) return;
    last_wall = wall;
  }
}

void CapsuleMover::MoveDown(Path& path, btScalar distance) const {
  btVector3 motion = -kUpwards * distance;
  btVector3 last_face(0, 0, 0);
  for (int i = 0; i < kMaxSlides; ++i) {
    const std::optional<Block> block = Advance(path.position, motion);
    if (!block) return;
    const btVector3& normal = block->impact.surface.normal;
    const std::optional<btVector3> footing = Footing(*block, path.position);
    // On an edge the contact reports the ground's normal, not the leaning one.
    path.Note(*block, footing.value_or(normal));
    if (footing) {
      path.touched.below = true;
      return;
    }

    // The push that keeps a walker on the ground is no fall: it must not shoot the capsule down a steep face.
    const btScalar rest = motion.length() * (1 - block->impact.fraction);
    motion = AlongPlane(-kUpwards * (controller_.IsGrounded() ? std::min(rest, kGroundedSlip) : rest), normal);
    if (motion.dot(last_face) < 0) {
      // Wedged between two steep faces. Standing there lets the player jump out.
      path.touched.below = true;
      return;
    }
    path.touched.sides = true;
    last_face = normal;
  }
}

std::optional<CapsuleMover::Block> CapsuleMover::Advance(btVector3& position, const btVector3& motion) const {
  // Also ends the slides, as callers take the missing block for a finished move.
  if (motion.length() < kLeastMove) return std::nullopt;
  const Convex subject = At(position);
  const Aabb region = subject.Box().Grown(reach_).Swept(motion);
  std::optional<Block> first;
  for (const ColliderProxy* obstacle : obstacles_) {
    // The slack lets a capsule that rests exactly on its skin glide over the floor without being
    // stopped by it.
    const btScalar clearance = Clearance(*obstacle) - kSlack;
    obstacle->ForEachPiece(region, [&](const Convex& piece, int) {
      const std::optional<Impact> impact = Sweep(subject, motion, piece, clearance);
      if (impact && (!first || impact->fraction < first->impact.fraction)) first = Block{obstacle, *impact};
    });
  }
  if (!first) {
    position += motion;
    return std::nullopt;
  }

  // Stops on the skin rather than within the slack, without ever going back.
  Impact& impact = first->impact;
  // The dot product is negative, as the motion runs into the surface. For 0.1 m straight at a wall
  // the slack takes off 0.001 / 0.1 = 0.01, so 0.5 becomes 0.49.
  impact.fraction = std::max(impact.fraction + kSlack / motion.dot(impact.surface.normal), btScalar(0));
  position += motion * impact.fraction;
  return first;
}

btScalar CapsuleMover::Clearance(const ColliderProxy& obstacle) const {
  return skin_ + controller_.SpacingFrom(obstacle.Layer());
}

std::optional<btVector3> CapsuleMover::Footing(const Block& block, const btVector3& position) const {
  // On an edge the contact's normal leans however level the ground is, so look at the face just behind the edge.
  const SurfacePoint& contact = block.impact.surface;
  const btVector3 probe = contact.point - LevelDirection(contact.normal) * kProbeInset;
  const std::optional<Impact> face = block.collider->solid->Raycast(
      block.collider->Pose(), probe + kUpwards * kProbeHeight, probe - kUpwards * kProbeHeight);
  const btVector3 ground = face && IsWalkable(face->surface.normal) ? face->surface.normal : contact.normal;
  if (!IsWalkable(ground)) return std::nullopt;
  // The contact lies on the face itself, not on an edge, so its height does not matter.
  if (face && face->surface.normal.dot(contact.normal) > kSameNormalCosine) return ground;

  const btScalar round_end = capsule_.getRadius() + skin_;
  // Measured from the lower of both positions, or a capsule lifted by `StepUp` would find footing
  // on edges higher than a step.
  const btScalar feet = std::min(position.y(), start_.y()) - capsule_.getHalfHeight() - round_end;
  // The second value is how high an edge touches the round end at the steepest walkable normal: a
  // radius with skin of 0.5 and a least normal of 0.5 give 0.25, so a step offset of 0.3 prevails.
  const btScalar highest_edge = std::max<btScalar>(controller_.step_offset, round_end * (1 - least_ground_normal_));
  if (contact.point.y() - feet > highest_edge + kStepTolerance) return std::nullopt;
  return ground;
}

}  // namespace engine::physics
