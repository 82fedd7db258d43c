#pragma once

#include "engine/core/event.h"
#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace Brackfell::UserInterface {

/// Gives the keyboard what a touch button does while it is held.
class KeyBinding : public engine::Component {
 public:
  engine::Key key = engine::Key::None;
  engine::Event<bool> onChanged;  ///< True when the key goes down, false when it comes up.

  static void Describe(engine::Type<KeyBinding>& type);

 private:
  void OnFrame() override;
};

}  // namespace Brackfell::UserInterface
