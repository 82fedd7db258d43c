#pragma once

#include "engine/scene/component.h"

/// Lets bindings set one Euler angle of its object, in degrees.
class CustomTransform : public engine::Component {
 public:
  static void Describe(engine::Type<CustomTransform>& type);

  void transformEulerAnglesSet_X(float degrees) { SetAngle(&engine::Vec3::x, degrees); }
  void transformEulerAnglesSet_Y(float degrees) { SetAngle(&engine::Vec3::y, degrees); }
  void transformEulerAnglesSet_Z(float degrees) { SetAngle(&engine::Vec3::z, degrees); }

 private:
  void SetAngle(float engine::Vec3::*axis, float degrees);
};
