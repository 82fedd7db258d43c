#pragma once

#include "engine/physics/collider.h"

namespace engine {

enum class CapsuleAxis { X, Y, Z };

/// A cylinder with round ends along one of the object's axes.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);

  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 value) { SetShapeField(center_, value); }
  float Radius() const { return radius_; }
  void SetRadius(float value) { SetShapeField(radius_, value); }
  /// From tip to tip.
  float Height() const { return height_; }
  void SetHeight(float value) { SetShapeField(height_, value); }

  ColliderShape Shape(Vec3 scale) const override;

 private:
  Vec3 center_;
  float radius_ = 0.5F;
  float height_ = 2;
  CapsuleAxis axis_ = CapsuleAxis::Y;
};

}  // namespace engine
