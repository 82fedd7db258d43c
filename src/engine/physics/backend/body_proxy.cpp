/*
 * Keeps a rigid body's pose in step between the scene and Bullet, and corrects the movement that
 * Bullet computes. `BeginStep` and `BeforeSimulation` take over what the scene has written and
 * bring shape, mass and velocities up to date; `AfterSimulation` cuts the movement short at
 * obstacles and walkers and stores the result, and `Interpolate` shows a blend of the last two
 * simulated poses. A scene pose that differs from `shown_` counts as a teleport, so the
 * simulation's own poses must reach the scene through `Show`. Bullet places the body by its centre
 * of mass, the scene by its object's origin, and `center_of_mass_` leads from one to the other.
 */
#include "engine/physics/backend/body_proxy.h"

#include <algorithm>

#include "engine/physics/backend/collider_proxy.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/capsule_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {
namespace {

constexpr btScalar kLeastMass = 1e-4;         ///< Kilograms.
constexpr btScalar kRestSpeed = 0.05;         ///< Metres per second, below which a body may fall asleep.
constexpr btScalar kRestSpin = 0.8;           ///< Radians per second, likewise.
constexpr btScalar kLeastInertiaSize = 0.15;  ///< Metres.
constexpr btScalar kPlacementTolerance = 1e-3;
constexpr btScalar kDeepestSweptEntry = 0.03;  ///< Metres that a fast body is let in, so that it gets a contact.
constexpr int kMaxWalkerSlides = 4;

// Adds metres and the shifts of the basis rows under one tolerance. A turn of 0.001 radians about
// one axis moves two rows by about 0.001 each, which is 0.002 and counts as different.
bool Differ(const btTransform& a, const btTransform& b) {
  btScalar difference = a.getOrigin().distance(b.getOrigin());
  for (int row = 0; row < 3; ++row) difference += a.getBasis()[row].distance(b.getBasis()[row]);
  return difference > kPlacementTolerance;
}

// The factor stops at zero, or strong drag would reverse the motion: a drag of 60 over 0.02 s
// gives 1 - 1.2.
btVector3 Damped(const btVector3& velocity, btScalar drag, btScalar seconds) {
  return velocity * std::max(1 - drag * seconds, btScalar(0));
}

// A limit of zero yields zero, and a zero vector is not normalized, as its length exceeds no such
// limit.
btVector3 Limited(const btVector3& vector, btScalar limit) {
  return vector.length() > limit ? vector.normalized() * limit : vector;
}

/// Of a box of one kilogram. A tiny one turns as sluggishly as a larger: it would rock too fast for a step to follow,
/// and never come to rest.
btVector3 BoxInertia(btVector3 size) {
  size.setMax(Uniform(kLeastInertiaSize));
  const btVector3 squares = size * size;
  // Each axis gets the squares of the other two sides: for a box of 1 x 2 x 3, the x axis has (14
  // - 1) / 12.
  return (Uniform(size.length2()) - squares) / 12;
}

/// Lowers `first` to where a moving collider has sunk into an obstacle by `depth`.
void SweepPart(const ColliderProxy& part, const btTransform& pose, const btVector3& motion, btScalar depth,
               Impact& first) {
  // Only convex parts can be swept; others do not hold the body back here.
  if (!part.solid->IsConvex()) return;
  const Convex subject = part.solid->AsConvex(pose);
  const Aabb region = subject.Box().Swept(motion);
  World::Get().ForEachIn(region, [&](const ColliderProxy& other) {
    if (!other.IsObstacle() || !part.Interacts(other)) return;
    other.ForEachPiece(region, [&](const Convex& piece, int) {
      const std::optional<Impact> impact = Sweep(subject, motion, piece, -depth);
      if (impact && impact->fraction < first.fraction) first = *impact;
    });
  });
}

}  // namespace

// The mass of 1 and the null shape are placeholders until the first `Update`. The flag keeps
// Bullet's world from setting its own gravity when the body is added, as `BeforeSimulation` sets
// it per body.
BodyProxy::BodyProxy(const RigidBody& settings) : btRigidBody(1, nullptr, nullptr), settings_(settings) {
  setFlags(BT_DISABLE_WORLD_GRAVITY);
  setSleepingThresholds(kRestSpeed, kRestSpin);
}

void BodyProxy::SetSimulated(bool value) {
  if (simulated_ == value) return;
  simulated_ = value;
  if (simulated_) {
    // All three poses start from the scene, so that nothing moved in the meantime passes for a
    // teleport or is blended from an old place.
    previous_ = current_ = shown_ = ScenePose();
    shape_stale_ = true;
    World::Get().Add(*this);
  } else {
    for (const Part& part : parts_) part.collider->carrier = nullptr;
    parts_.clear();
    World::Get().Remove(*this);
  }
}

void BodyProxy::AddPart(ColliderProxy& collider) {
  parts_.push_back({&collider, Placement(collider)});
  shape_stale_ = true;
}

// The compound still points to the removed collider's shape until `Rebuild`; `compound_solids_`
// keeps that alive.
void BodyProxy::RemovePart(ColliderProxy& collider) {
  std::erase_if(parts_, [&](const Part& part) { return part.collider == &collider; });
  shape_stale_ = true;
}

void BodyProxy::CheckPart(const ColliderProxy& collider) {
  if (collider.collider.Owner() == settings_.Owner()) return;
  // The collider must be one of the parts, as the search result is used unchecked.
  Part& part = *std::ranges::find(parts_, &collider, &Part::collider);
  const btTransform placement = Placement(collider);
  // The stored placement stays as it is below the tolerance, so a slow drift adds up until it is
  // noticed.
  if (!Differ(placement, part.placement)) return;
  part.placement = placement;
  shape_stale_ = true;
}

// What the scene has written is adopted first, or the later comparison would bring it back over
// this rotation. `previous_` is left alone, so the turn is blended in.
void BodyProxy::Turn(Quat rotation) {
  AdoptTeleport();
  if (rotation == current_.rotation) return;
  current_.rotation = rotation;
  SendPose();
}

bool BodyProxy::PrepareForPush() {
  if (!simulated_) return false;
  World::Synced();
  Update();
  activate();
  return true;
}

Vec3 BodyProxy::ClosestPoint(Vec3 point) const {
  // The centre is a candidate too, and wins where it is nearer than every part, as it can be in a
  // gap between two.
  Vec3 closest = FromBullet(getCenterOfMassPosition());
  for (const Part& part : parts_) {
    const Vec3 candidate = part.collider->collider.ClosestPoint(point);
    if (Distance(candidate, point) < Distance(closest, point)) closest = candidate;
  }
  return closest;
}

void BodyProxy::BeginStep() {
  AdoptTeleport();
  previous_ = current_;
  // Replaces the blended pose from `Interpolate` with the simulated one, so that code run during
  // the step sees the latter.
  Show(current_);
}

void BodyProxy::BeforeSimulation(btScalar seconds) {
  Update();
  setFriction(settings_.friction);
  setRestitution(settings_.bounciness);
  const btVector3 gravity = ToBullet(settings_.use_gravity ? Physics::kGravity : kZero);
  // Bullet does not move a sleeping body, which would otherwise hang in the air after its gravity
  // is switched on.
  if (gravity != getGravity()) activate();
  setGravity(gravity);
  setLinearVelocity(Damped(getLinearVelocity(), settings_.drag, seconds));
  const btScalar spin_limit = settings_.lock_rotation ? 0 : settings_.max_angular_velocity;
  setAngularVelocity(Limited(Damped(getAngularVelocity(), settings_.angular_drag, seconds), spin_limit));
  velocity_before_step_ = getLinearVelocity();
  transform_before_step_ = getWorldTransform();
}

void BodyProxy::AfterSimulation() {
  // A body that did not move keeps its pose to the bit, where the way through the centre of mass
  // would add rounding errors.
  if (!(getWorldTransform() == transform_before_step_)) {
    if (settings_.continuous) StopAtFirstObstacle();
    // Works on the movement that `StopAtFirstObstacle` has left, so it has to follow it.
    KeepClearOfWalkers();
    // With the centre of mass 1 m above the origin, an upright body whose centre is at height 3
    // has its object at 2.
    current_.position = FromBullet(getWorldTransform() * -center_of_mass_);
    if (!settings_.lock_rotation) current_.rotation = FromBullet(getOrientation());
  }
  Show(current_);
}

// Replays the step's movement from its start. The position is written back only if a walker was
// met, and what is left of the motion after the last slide is dropped.
void BodyProxy::KeepClearOfWalkers() {
  const btVector3 start = transform_before_step_.getOrigin();
  btVector3 motion = getCenterOfMassPosition() - start;
  btVector3 position = start;
  bool held = false;
  // As a walker slides along what it meets, so a body slides along the spacing round a walker.
  for (int slide = 0; slide < kMaxWalkerSlides && !motion.fuzzyZero(); ++slide) {
    const std::optional<Impact> impact = FirstWalkerAhead(position, motion);
    if (!impact) {
      position += motion;
      break;
    }
    held = true;
    position += motion * impact->fraction;
    const btVector3& normal = impact->surface.normal;
    motion = AlongPlane(motion * (1 - impact->fraction), normal);
    // Only the speed towards the walker is taken: with a normal of (1, 0, 0), a velocity of (-3,
    // 0, 2) becomes (0, 0, 2).
    const btScalar inward_speed = -getLinearVelocity().dot(normal);
    if (inward_speed > 0) setLinearVelocity(getLinearVelocity() + normal * inward_speed);
  }
  if (held) getWorldTransform().setOrigin(position);
}

std::optional<Impact> BodyProxy::FirstWalkerAhead(const btVector3& from, const btVector3& motion) const {
  // Sweeps with the orientation from before the step; the turn made during it is not considered.
  const btTransform pose(transform_before_step_.getBasis(), from);
  std::optional<Impact> first;
  for (const Ref<CapsuleController>& walker : CapsuleController::All()) {
    const ColliderProxy& other = walker->Proxy();
    for (const Part& part : parts_) {
      const btScalar spacing = walker->SpacingFrom(part.collider->Layer());
      if (spacing <= 0 || !part.collider->solid->IsConvex() || !part.collider->Interacts(other)) continue;
      const Convex subject = part.collider->solid->AsConvex(pose * Translation(-center_of_mass_) * part.placement);
      // The skin counts in as well, as it does in `CapsuleMover::Clearance`.
      const btScalar clearance = walker->skin_width + spacing;
      other.ForEachPiece(subject.Box().Grown(clearance).Swept(motion), [&](const Convex& piece, int) {
        const std::optional<Impact> impact = Sweep(subject, motion, piece, clearance);
        if (impact && (!first || impact->fraction < first->fraction)) first = impact;
      });
    }
  }
  return first;
}

void BodyProxy::Interpolate(float fraction) {
  AdoptTeleport();
  Pose pose = current_;
  pose.position = previous_.position + (current_.position - previous_.position) * fraction;
  // Equal rotations skip the blend, whose rounding could make a resting body look moved to `Show`.
  if (previous_.rotation != current_.rotation) pose.rotation = Slerp(previous_.rotation, current_.rotation, fraction);
  Show(pose);
}

BodyProxy::Pose BodyProxy::ScenePose() const { return {settings_.Owner()->Position(), settings_.Owner()->Rotation()}; }

btTransform BodyProxy::Placement(const ColliderProxy& collider) const {
  const Pose pose = ScenePose();
  return ToBullet(pose.position, pose.rotation).inverseTimes(collider.Pose());
}

// The order matters: `Rebuild` sends the pose that was just adopted, and the mass needs the
// inertia that `Rebuild` measures.
void BodyProxy::Update() {
  AdoptTeleport();
  if (shape_stale_) Rebuild();
  UpdateMass();
}

void BodyProxy::AdoptTeleport() {
  const Pose pose = ScenePose();
  if (pose == shown_) return;
  // Only what was written is taken over. A walker whose heading or height is set every frame would otherwise be pulled
  // back to its blended position, and lose speed.
  for (int axis = 0; axis < 3; ++axis) {
    // Both ends of the blend take the new value, or the jump would be shown as a glide.
    if (pose.position[axis] != shown_.position[axis])
      previous_.position[axis] = current_.position[axis] = pose.position[axis];
  }
  if (pose.rotation != shown_.rotation) previous_.rotation = current_.rotation = pose.rotation;
  shown_ = pose;
  SendPose();
}

void BodyProxy::MeasureParts() {
  Aabb whole{Uniform(BT_LARGE_FLOAT), Uniform(-BT_LARGE_FLOAT)};
  btVector3 moment(0, 0, 0);
  btScalar volume = 0;
  half_thickness_ = BT_LARGE_FLOAT;
  for (const Part& part : parts_) {
    const Aabb box = part.collider->solid->Box(part.placement);
    whole.min.setMin(box.min);
    whole.max.setMax(box.max);
    // Size and thickness come from the unturned box, since the box round a tilted plank is far
    // larger and thicker than the plank.
    const btVector3 size = part.collider->solid->Box(btTransform::getIdentity()).Size();
    const btScalar part_volume = size.x() * size.y() * size.z();
    moment += box.min.lerp(box.max, 0.5) * part_volume;
    volume += part_volume;
    half_thickness_ = std::min(half_thickness_, size[size.minAxis()] / 2);
  }
  // The mean of the box centres, weighted by volume: volumes 1 and 3 at x = 0 and 4 give 12 / 4 =
  // 3.
  center_of_mass_ = volume > 0 ? moment / volume : btVector3(0, 0, 0);
  inertia_per_kilogram_ = BoxInertia(parts_.empty() ? Uniform(1) : whole.Size());
}

void BodyProxy::Rebuild() {
  MeasureParts();
  World& world = World::Get();
  world.StopSimulating(*this);
  compound_ = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
  // Released only after the old compound is gone, as that one points to their shapes.
  compound_solids_.clear();
  for (const Part& part : parts_) {
    compound_solids_.push_back(part.collider->solid);
    // Bullet takes the compound's origin for the centre of mass, so the parts are shifted to put
    // it there.
    compound_->addChildShape(Translation(-center_of_mass_) * part.placement, part.collider->solid->Shape());
  }
  setCollisionShape(compound_.get());
  shape_stale_ = false;
  // A new centre of mass changes Bullet's transform even though the object has not moved.
  SendPose();
  world.StartSimulating(*this);
}

void BodyProxy::UpdateMass() {
  // Bullet treats a mass of zero as a static body, hence the lower limit. An inertia of zero, in
  // contrast, is wanted for locked rotation: no impact can turn the body then.
  const btScalar mass = std::max<btScalar>(settings_.mass, kLeastMass);
  setMassProps(mass, inertia_per_kilogram_ * (settings_.lock_rotation ? 0 : mass));
  updateInertiaTensor();
}

void BodyProxy::SendPose() {
  setCenterOfMassTransform(ToBullet(current_.position, current_.rotation) * Translation(center_of_mass_));
  activate();
}

void BodyProxy::Show(const Pose& pose) {
  if (pose == shown_) return;
  settings_.Owner()->SetPose(pose.position, pose.rotation);
  // Reads the pose back, because the scene may return it slightly rounded, and the difference
  // would pass for a teleport.
  shown_ = ScenePose();
}

// Bullet's own continuous detection passes over compound shapes, which all our bodies are.
void BodyProxy::StopAtFirstObstacle() {
  const btVector3 motion = getCenterOfMassPosition() - transform_before_step_.getOrigin();
  // A quarter of the thinnest part's thickness. For 0.2 m that is 0.05: a step of 0.04 m is left
  // to Bullet's contacts, one of 0.2 m is swept and may sink in by 0.03.
  const btScalar safe_length = half_thickness_ / 2;
  if (motion.length() <= safe_length) return;

  Impact first{1, {}};
  for (const Part& part : parts_) {
    const btTransform pose = transform_before_step_ * Translation(-center_of_mass_) * part.placement;
    SweepPart(*part.collider, pose, motion, std::min(safe_length, kDeepestSweptEntry), first);
  }
  if (first.fraction >= 1) return;
  // Only the position is set back; the orientation stays as Bullet left it.
  getWorldTransform().setOrigin(transform_before_step_.getOrigin() + motion * first.fraction);

  // It was in contact already, and is only tumbling over a corner on its way through.
  const btVector3& normal = first.surface.normal;
  const btScalar outward_speed = getLinearVelocity().dot(normal);
  if (first.fraction == 0 && outward_speed < 0) setLinearVelocity(getLinearVelocity() - normal * outward_speed);
}

}  // namespace engine::physics
