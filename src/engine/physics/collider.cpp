/*
 * Connects a collider component to its ColliderProxy, which is created on first use and does the
 * measuring. Moves and edits mark the proxy invalid, and the measuring methods call Refresh before
 * they read it. Changes also go through NoteChange, which raises StaticChanged for static objects
 * only.
 */
#include "engine/physics/collider.h"

#include "engine/core/immortal.h"
#include "engine/physics/backend/collider_proxy.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type.h"

namespace engine {

ENGINE_REGISTER(Collider);

using physics::FromBullet;
using physics::ToBullet;

// Defined here because the unique_ptr member can be deleted only where ColliderProxy is a complete
// type.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Type<Collider>& type) {
  type.Order(kPhysicsOrder);
  type.Field("trigger", &Collider::trigger_);
}

Event<Collider&>& Collider::StaticChanged() {
  static Immortal<Event<Collider&>> event;
  return *event;
}

void Collider::SetTrigger(bool value) {
  if (trigger_ == value) return;
  trigger_ = value;
  Proxy().Invalidate();
  NoteChange();
}

Bounds Collider::WorldBounds() {
  Proxy().Refresh();
  return {FromBullet(proxy_->Box().min), FromBullet(proxy_->Box().max)};
}

Vec3 Collider::ClosestPoint(Vec3 point) {
  Proxy().Refresh();
  // Without a solid there is no surface to measure, so the object's position is the answer.
  if (!proxy_->solid) return Owner()->Position();
  const std::optional<btVector3> closest = proxy_->solid->ClosestSurfacePoint(proxy_->Pose(), ToBullet(point));
  return closest ? FromBullet(*closest) : point;
}

std::vector<Vec3> Collider::WorldTriangles() {
  Proxy().Refresh();
  return proxy_->solid ? proxy_->solid->Triangles(proxy_->Pose()) : std::vector<Vec3>();
}

Ref<RigidBody> Collider::AttachedBody() const { return Owner()->GetComponentInParent<RigidBody>(); }

physics::ColliderProxy& Collider::Proxy() {
  if (!proxy_) proxy_ = std::make_unique<physics::ColliderProxy>(*this);
  return *proxy_;
}

void Collider::Reshape() {
  Proxy().InvalidateShape();
  NoteChange();
}

void Collider::NoteChange() {
  if (Owner()->IsStatic()) StaticChanged().Invoke(*this);
}

void Collider::OnEnabled() {
  Proxy().Join();
  NoteChange();
}

void Collider::OnDisabled() {
  Proxy().Leave();
  NoteChange();
}

void Collider::OnMoved() {
  Proxy().Invalidate();
  NoteChange();
}

void Collider::OnHierarchyChanged() {
  // This call creates the proxy if there was none, so the next line can use the pointer directly.
  Proxy().InvalidateBody();
  proxy_->ReconsiderContacts();  // The layer may have changed.
  NoteChange();
}

}  // namespace engine
