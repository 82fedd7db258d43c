#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

/// Cuts off whatever its descendants draw outside its rectangle, and keeps the pointer from them there.
class Mask : public Component {
 public:
  static void Describe(Type<Mask>&) {}
};

}  // namespace engine::ui
