#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A sphere, scaled by the largest of the object's scales.
class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 value) { SetShapeField(center_, value); }
  float Radius() const { return radius_; }
  void SetRadius(float value) { SetShapeField(radius_, value); }

  ColliderShape Shape(Vec3 scale) const override;

 private:
  Vec3 center_;
  float radius_ = 0.5F;
};

}  // namespace engine
