/*
 * Holds a box's centre and size, whose setters go through SetShapeField, so a different value
 * reshapes the collider and an equal one does nothing.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A box along the object's axes.
class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 value) { SetShapeField(center_, value); }
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 value) { SetShapeField(size_, value); }

  ColliderShape Shape(Vec3 scale) const override;

 private:
  Vec3 center_;
  Vec3 size_ = kOne;
};

}  // namespace engine
