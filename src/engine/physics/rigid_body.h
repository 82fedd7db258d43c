#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
class BodyProxy;
}

/// Colliders and bodies are in place before the hooks of any other component run.
inline constexpr int kPhysicsOrder = -10000;

enum class ForceMode {
  kForce,           ///< Newtons, acting for one physics step.
  kImpulse,         ///< Newton seconds.
  kVelocityChange,  ///< Whatever the mass.
};

/// Moves its object by simulation, with the solid colliders on and below the object as its shape. Physics-step hooks
/// and contact listeners see the simulated pose; frame hooks see one blended between the last two steps. Writing the
/// transform teleports the body.
class RigidBody : public Component {
 public:
  float mass = 1;              ///< Kilograms.
  float drag = 0;              ///< Share of the velocity lost per second.
  float angular_drag = 0.05F;  ///< Likewise.
  float friction = 0.6F;
  float bounciness = 0;
  float max_angular_velocity = 7;  ///< Radians per second.
  bool use_gravity = true;
  bool lock_rotation = false;  ///< Contacts and torques do not turn it; `MoveRotation` still does.
  bool continuous = true;      ///< Sweeps fast steps, so that it does not pass through thin static colliders.

  RigidBody();
  ~RigidBody() override;

  static void Describe(Type<RigidBody>& type);

  /// A kinematic body moves only with its transform, and takes neither velocities nor forces.
  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool value);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Radians per second around the world's axes.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);

  /// Turns the body in the coming step; unlike writing the transform, it shows smoothly.
  void MoveRotation(Quat rotation);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::kForce);
  void AddLocalForce(Vec3 force, ForceMode mode = ForceMode::kForce);
  void AddForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::kForce);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::kForce);
  void AddLocalTorque(Vec3 torque, ForceMode mode = ForceMode::kForce);
  /// Pushes away from a point `lift` below `center`, fading to nothing at `radius` from `center` (0: no fading).
  void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0, ForceMode mode = ForceMode::kForce);

  /// For the physics folder only.
  physics::BodyProxy& Proxy() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void SetSimulated(bool simulated);
  Vec3 ToImpulse(Vec3 force, ForceMode mode) const;

  bool kinematic_ = false;
  mutable std::unique_ptr<physics::BodyProxy> proxy_;  ///< Made on first use: templates need none.
};

}  // namespace engine
