/*
 * Tells the reflection layer which fields a button binding, an axis binding and a whole input map
 * have, pairing a text name with a member pointer; of these, just the two `name` fields are marked
 * required.
 */
#include "engine/input/input_map.h"

#include "engine/reflect/type.h"

namespace engine {

void ButtonBinding::Describe(Type<ButtonBinding>& type) {
  type.Field("name", &ButtonBinding::name).Required();
  type.Field("keys", &ButtonBinding::keys);
}

void AxisBinding::Describe(Type<AxisBinding>& type) {
  type.Field("name", &AxisBinding::name).Required();
  type.Field("source", &AxisBinding::source);
  type.Field("negative", &AxisBinding::negative);
  type.Field("positive", &AxisBinding::positive);
  type.Field("scale", &AxisBinding::scale);
}

void InputMap::Describe(Type<InputMap>& type) {
  type.Field("buttons", &InputMap::buttons);
  type.Field("axes", &InputMap::axes);
}

}  // namespace engine
