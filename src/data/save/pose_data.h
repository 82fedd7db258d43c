#pragma once

#include <string>

#include "engine/math/math.h"
#include "engine/reflect/describable.h"

namespace Thornvale {

/// A position, or Euler angles in degrees, as saves store it. Converts to and from a vector.
struct Vector3Data {
  float x = 0;
  float y = 0;
  float z = 0;

  Vector3Data() = default;
  Vector3Data(engine::Vec3 vector) : x(vector.x), y(vector.y), z(vector.z) {}
  operator engine::Vec3() const { return {x, y, z}; }

  static void Describe(engine::Type<Vector3Data>& type);

  std::string ToString() const;
};

/// A rotation as saves store it. Converts to and from a quaternion.
struct QuaternionData {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  QuaternionData() = default;
  QuaternionData(engine::Quat rotation) : x(rotation.x), y(rotation.y), z(rotation.z), w(rotation.w) {}
  operator engine::Quat() const { return {w, x, y, z}; }

  static void Describe(engine::Type<QuaternionData>& type);

  std::string ToString() const;
};

}  // namespace Thornvale
