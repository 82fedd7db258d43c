#pragma once

#include <string>
#include <vector>

#include "engine/input/key.h"

namespace engine {

template <class T>
class Type;

/// A named button: held while any of its keys is.
struct ButtonBinding {
  std::string name;
  std::vector<Key> keys;

  static void Describe(Type<ButtonBinding>& type);
};

enum class AxisSource { Keys, MouseX, MouseY, Wheel };
ENGINE_ENUM(AxisSource, Keys, MouseX, MouseY, Wheel);

/// A named axis.
struct AxisBinding {
  std::string name;
  AxisSource source = AxisSource::Keys;
  std::vector<Key> negative;
  std::vector<Key> positive;
  float scale = 1;  ///< Per key, pixel or notch.

  static void Describe(Type<AxisBinding>& type);
};

/// What lies behind the names of buttons and axes.
struct InputMap {
  std::vector<ButtonBinding> buttons;
  std::vector<AxisBinding> axes;

  static void Describe(Type<InputMap>& type);
};

}  // namespace engine
