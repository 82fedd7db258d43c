#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/backend/convert.h"
#include "engine/physics/backend/convex.h"

namespace engine {
class RigidBody;
}

namespace engine::physics {

class ColliderProxy;
class Solid;

/// A rigid body in the simulation: its shape, put together from its colliders, and the traffic of poses between Bullet
/// and the scene.
class BodyProxy : public btRigidBody {
 public:
  explicit BodyProxy(const RigidBody& settings);

  bool IsSimulated() const { return simulated_; }
  void SetSimulated(bool value);

  void AddPart(ColliderProxy& collider);
  void RemovePart(ColliderProxy& collider);
  /// Notices a part that has moved within the body.
  void CheckPart(const ColliderProxy& collider);

  void Turn(Quat rotation);
  /// Wakes the body and brings its mass and pose up to date; false when it is not simulated.
  bool PrepareForPush();
  /// On the body's parts; its centre when it has none.
  Vec3 ClosestPoint(Vec3 point) const;
  const btVector3& VelocityBeforeStep() const { return velocity_before_step_; }

  void BeginStep();
  void BeforeSimulation(btScalar seconds);
  void AfterSimulation();
  void Interpolate(float fraction);

 private:
  /// Of the body's object, in the world.
  struct Pose {
    Vec3 position;
    Quat rotation;

    bool operator==(const Pose&) const = default;
  };

  /// A collider that the body carries.
  struct Part {
    ColliderProxy* collider;
    btTransform placement;  ///< In the frame of the body's object.
  };

  Pose ScenePose() const;
  btTransform Placement(const ColliderProxy& collider) const;
  void Update();
  void AdoptTeleport();
  void MeasureParts();
  void Rebuild();
  void UpdateMass();
  void SendPose();
  void Show(const Pose& pose);
  void StopAtFirstObstacle();
  /// Holds the body off each capsule controller that keeps a spacing from its layer, as the controller holds itself
  /// off, and slides it on along the spacing's surface.
  void KeepClearOfWalkers();
  /// Where the body's parts, moved from `from` by `motion`, first come within a walker's spacing.
  std::optional<Impact> FirstWalkerAhead(const btVector3& from, const btVector3& motion) const;

  const RigidBody& settings_;
  std::vector<Part> parts_;
  std::unique_ptr<btCompoundShape> compound_;
  std::vector<std::shared_ptr<Solid>> compound_solids_;  ///< Kept until the compound is replaced.
  btVector3 center_of_mass_{0, 0, 0};
  btVector3 inertia_per_kilogram_{1, 1, 1};
  btScalar half_thickness_ = 0;  ///< Of the thinnest part.
  btVector3 velocity_before_step_{0, 0, 0};
  btTransform transform_before_step_;

  Pose previous_;  ///< Simulated, one step ago.
  Pose current_;   ///< Simulated.
  Pose shown_;     ///< What the scene was last known to hold; anything else there is a teleport.
  bool simulated_ = false;
  bool shape_stale_ = true;
};

}  // namespace engine::physics
