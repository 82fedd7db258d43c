/*
 * Keeps a collider's Bullet object in step with its scene object. Changes set stale flags and
 * queue the collider once; Sync later clears the mark, refreshes what is stale and picks its
 * place: a part of a simulated body, an obstacle, or, for a trigger, an entry that is neither.
 * SetCarrier keeps the links between part and body in step, and Withdraw undoes every place at
 * once.
 */
#include "engine/physics/backend/collider_proxy.h"

#include <algorithm>

#include "engine/physics/backend/body_proxy.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine::physics {
namespace {

/// A world scale wobbles in its last digits as the object turns.
constexpr float kScaleTolerance = 1e-4F;

int NextSerial() {
  static int serial = 0;
  return ++serial;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider) : collider(collider), serial(NextSerial()) {
  // Bullet multiplies the values of both sides, so these leave the choice to the body.
  setFriction(1);
  setRestitution(1);
  setCollisionFlags(CF_STATIC_OBJECT | CF_CUSTOM_MATERIAL_CALLBACK);
  forceActivationState(ISLAND_SLEEPING);
}

void ColliderProxy::Join() {
  enabled_ = true;
  InvalidateBody();
}

void ColliderProxy::Leave() {
  enabled_ = false;
  Withdraw();
}

// While disabled, only the stale flags are kept; Join queues the collider and Sync then acts on
// them.
void ColliderProxy::Invalidate() {
  if (!enabled_ || queued_) return;
  queued_ = true;
  World::Get().Queue(collider);
}

void ColliderProxy::InvalidateShape() {
  shape_stale_ = true;
  Invalidate();
}

void ColliderProxy::InvalidateBody() {
  body_stale_ = true;
  Invalidate();
}

void ColliderProxy::Refresh() {
  const SceneObject& object = *collider.Owner();
  const Vec3 new_scale = object.WorldScale();
  // The comparison is with the scale of the last rebuild, so small drifts add up: after one of
  // 0.00006 the shape stays, after a second the distance is 0.00012 and it is rebuilt.
  if (shape_stale_ || Distance(new_scale, scale_) > kScaleTolerance) RebuildShape(new_scale);
  setWorldTransform(ToBullet(object.Position(), object.Rotation()) * Translation(ToBullet(center_)));
  box_ = solid ? solid->Box(Pose()) : Aabb{Pose().getOrigin(), Pose().getOrigin()};
}

void ColliderProxy::RebuildShape(Vec3 new_scale) {
  World& world = World::Get();
  if (obstacle_) world.Remove(*this);  // Bullet's contacts point into the old shape.
  obstacle_ = false;
  SetCarrier(nullptr);

  const ColliderShape description = collider.Shape(new_scale);
  scale_ = new_scale;
  center_ = description.center;
  solid = Solid::Build(description);
  shape_stale_ = false;
  if (!solid) return;
  solid->Shape()->setUserPointer(this);
  setCollisionShape(solid->Shape());
}

void ColliderProxy::Sync() {
  // Cleared even when disabled, or a later Join would find the mark still set and queue nothing.
  queued_ = false;
  if (!enabled_) return;
  Refresh();
  if (!solid) return Withdraw();

  if (body_stale_) body = collider.AttachedBody();
  body_stale_ = false;
  const bool is_solid = !collider.IsTrigger();
  const bool carried = is_solid && body && body->Proxy().IsSimulated();
  SetCarrier(carried ? &body->Proxy() : nullptr);
  if (carrier) carrier->CheckPart(*this);

  World& world = World::Get();
  const bool is_obstacle = is_solid && !carried;
  // Remove runs while obstacle_ still has its old value, Place once it has the new one.
  if (obstacle_ != is_obstacle) world.Remove(*this);
  obstacle_ = is_obstacle;
  world.Place(*this);
  world.triggers.Stir(*this);
}

void ColliderProxy::SetCarrier(BodyProxy* new_carrier) {
  if (carrier == new_carrier) return;
  if (carrier) carrier->RemovePart(*this);
  carrier = new_carrier;
  if (carrier) carrier->AddPart(*this);
}

void ColliderProxy::Withdraw() {
  SetCarrier(nullptr);
  World::Get().Remove(*this);
  TriggerTracker::Forget(*this);
  obstacle_ = false;
}

int ColliderProxy::Layer() const { return collider.Owner()->Layer(); }

bool ColliderProxy::Interacts(const ColliderProxy& other) const {
  return World::Get().layers.Collide(Layer(), other.Layer()) && std::ranges::count(ignored_, other.serial) == 0;
}

void ColliderProxy::SetIgnored(const ColliderProxy& other, bool ignore) {
  // Erasing first keeps a serial in the list at most once, however often the pair is set. Serials
  // are not reused, so an entry left from a destroyed collider cannot match a newer one.
  std::erase(ignored_, other.serial);
  if (ignore) ignored_.push_back(other.serial);
  ReconsiderContacts();
}

void ColliderProxy::ReconsiderContacts() {
  SetCarrier(nullptr);  // Its body is rebuilt when it joins again, and loses its contacts.
  Invalidate();
}

}  // namespace engine::physics
