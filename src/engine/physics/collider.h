#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/geometry.h"
#include "engine/physics/collider_shape.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;
namespace physics {
class ColliderProxy;
}

/// A volume that casts hit and, unless it is a trigger, that blocks bodies. It follows its object's transform and is
/// part of the nearest `RigidBody` on or above the object. While disabled it takes part in nothing, but can still be
/// measured.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  static void Describe(Type<Collider>& type);
  /// Raised when a collider on a static object is enabled or disabled, moves, changes its shape or trigger flag, or
  /// its object changes parent or layer. Listeners only take note: they must not change the tree or read poses.
  static Event<Collider&>& StaticChanged();

  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool value);

  /// The world-space box around the shape.
  Bounds WorldBounds();
  /// The point of the shape nearest to `point`: that very point when it is inside.
  Vec3 ClosestPoint(Vec3 point);
  /// The surface as three corners a triangle, clockwise from outside. Round shapes are approximated.
  std::vector<Vec3> WorldTriangles();
  /// Empty for a static collider.
  Ref<RigidBody> AttachedBody() const;

  virtual ColliderShape Shape(Vec3 scale) const = 0;
  /// For the physics folder only.
  physics::ColliderProxy& Proxy();

 protected:
  /// Sets a field that the shape depends on.
  template <class T>
  void SetShapeField(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Reshape();
  }
  void Reshape();
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void NoteChange();
  void OnMoved() override;
  void OnHierarchyChanged() override;

  bool trigger_ = false;
  std::unique_ptr<physics::ColliderProxy> proxy_;
};

}  // namespace engine
