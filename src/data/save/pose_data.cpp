/*
 * Lists the fields of the saved position and rotation types by name for the engine's type
 * description, and formats both as bracketed text.
 */
#include "data/save/pose_data.h"

#include "engine/prelude.h"

using namespace engine;

namespace Thornvale {

void Vector3Data::Describe(Type<Vector3Data>& type) {
  type.Field("x", &Vector3Data::x);
  type.Field("y", &Vector3Data::y);
  type.Field("z", &Vector3Data::z);
}

std::string Vector3Data::ToString() const { return fmt::format("[{0}, {1}, {2}]", x, y, z); }

void QuaternionData::Describe(Type<QuaternionData>& type) {
  type.Field("x", &QuaternionData::x);
  type.Field("y", &QuaternionData::y);
  type.Field("z", &QuaternionData::z);
  // Described last, although the conversion to engine::Quat passes w first.
  type.Field("w", &QuaternionData::w);
}

std::string QuaternionData::ToString() const { return fmt::format("[{0}, {1}, {2}, {3}]", x, y, z, w); }

}  // namespace Thornvale
