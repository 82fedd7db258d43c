/*
 * Passes calls on to a Bullet body: vectors are converted, forces become impulses, and the result
 * goes to the proxy. A method that has called `Proxy()` may then use `proxy_` directly, since the
 * pointer is set from there on. Enabling, disabling and a change of the kinematic state meet in
 * `SetSimulated`, which also invalidates the body of each collider on and below the object.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/time.h"
#include "engine/physics/backend/body_proxy.h"
#include "engine/physics/backend/collider_proxy.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"

namespace engine {

ENGINE_REGISTER(RigidBody);

using physics::FromBullet;
using physics::ToBullet;

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Type<RigidBody>& type) {
  type.Order(kPhysicsOrder);
  type.Field("mass", &RigidBody::mass);
  type.Field("drag", &RigidBody::drag);
  type.Field("angular_drag", &RigidBody::angular_drag);
  type.Field("friction", &RigidBody::friction);
  type.Field("bounciness", &RigidBody::bounciness);
  type.Field("max_angular_velocity", &RigidBody::max_angular_velocity);
  type.Field("use_gravity", &RigidBody::use_gravity);
  type.Field("lock_rotation", &RigidBody::lock_rotation);
  type.Field("continuous", &RigidBody::continuous);
  type.Field("kinematic", &RigidBody::kinematic_);
}

void RigidBody::SetKinematic(bool value) {
  if (kinematic_ == value) return;
  // Has to come before the flag changes: the setters ignore a kinematic body, so one that turns
  // kinematic would otherwise keep its old velocity. In the other direction both calls do nothing.
  SetVelocity(kZero);
  SetAngularVelocity(kZero);
  kinematic_ = value;
  // While the body is disabled only the flag is stored; `OnEnabled` reads it later.
  if (IsActiveAndEnabled()) SetSimulated(!kinematic_);
}

Vec3 RigidBody::Velocity() const { return FromBullet(Proxy().getLinearVelocity()); }

void RigidBody::SetVelocity(Vec3 velocity) {
  if (kinematic_) return;
  Proxy().setLinearVelocity(ToBullet(velocity));
  // Bullet does not move a sleeping body, so a new velocity has to wake it. Zero lets it sleep on.
  if (velocity != kZero) proxy_->activate();
}

Vec3 RigidBody::AngularVelocity() const { return FromBullet(Proxy().getAngularVelocity()); }

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (kinematic_) return;
  Proxy().setAngularVelocity(ToBullet(velocity));
  if (velocity != kZero) proxy_->activate();
}

void RigidBody::MoveRotation(Quat rotation) {
  if (Proxy().IsSimulated()) {
    proxy_->Turn(rotation);
  } else {
    Owner()->SetRotation(rotation);
  }
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (Proxy().PrepareForPush()) proxy_->applyCentralImpulse(ToBullet(ToImpulse(force, mode)));
}

void RigidBody::AddLocalForce(Vec3 force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void RigidBody::AddForceAt(Vec3 force, Vec3 point, ForceMode mode) {
  if (!Proxy().PrepareForPush()) return;
  // Bullet takes the point relative to the centre of mass, not in world coordinates.
  proxy_->applyImpulse(ToBullet(ToImpulse(force, mode)), ToBullet(point) - proxy_->getCenterOfMassPosition());
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
  if (!Proxy().PrepareForPush()) return;
  // `ToImpulse` would multiply by the mass, but Bullet answers a torque impulse by the inertia.
  // Adding to the velocity leaves both out.
  if (mode == ForceMode::kVelocityChange) {
    SetAngularVelocity(AngularVelocity() + torque);
  } else {
    proxy_->applyTorqueImpulse(ToBullet(ToImpulse(torque, mode)));
  }
}

void RigidBody::AddLocalTorque(Vec3 torque, ForceMode mode) { AddTorque(Rotation() * torque, mode); }

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float lift, ForceMode mode) {
  if (!Proxy().PrepareForPush()) return;
  const Vec3 nearest = proxy_->ClosestPoint(center);
  // Fades with the distance to the body's nearest point, not to its middle: with a radius of 10, a
  // distance of 4 leaves 0.6 of the force, and 10 or more leaves none.
  const float strength = radius > 0 ? 1 - Distance(nearest, center) / radius : 1;
  if (strength <= 0) return;
  const Vec3 away = FromBullet(proxy_->getCenterOfMassPosition()) - (center - kUp * lift);
  AddForceAt(Normalized(away) * (force * strength), nearest, mode);
}

physics::BodyProxy& RigidBody::Proxy() const {
  if (!proxy_) proxy_ = std::make_unique<physics::BodyProxy>(*this);
  return *proxy_;
}

void RigidBody::OnEnabled() { SetSimulated(!kinematic_); }

void RigidBody::OnDisabled() { SetSimulated(false); }

void RigidBody::SetSimulated(bool simulated) {
  Proxy().SetSimulated(simulated);
  for (const Ref<Collider>& collider : Owner()->GetComponentsInChildren<Collider>()) collider->Proxy().InvalidateBody();
}

Vec3 RigidBody::ToImpulse(Vec3 force, ForceMode mode) const {
  // The proxy is handed impulses only, so a force is multiplied by the step's length. A velocity
  // change of 2 on a mass of 3 becomes an impulse of 6.
  if (mode == ForceMode::kForce) return force * Time::kPhysicsStep;
  return mode == ForceMode::kVelocityChange ? force * mass : force;
}

}  // namespace engine
