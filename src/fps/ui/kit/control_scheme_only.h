#pragma once

#include "data/settings/asset_manager.h"
#include "engine/scene/component.h"

namespace Brackfell::UserInterface {

/// Switches its object off unless the game is played with this control scheme: key hints, touch buttons.
class ControlSchemeOnly : public engine::Component {
 public:
  ControlPystem scheme = ControlPystem::Windows;

  static void Describe(engine::Type<ControlSchemeOnly>& type);

 private:
  void OnFirstFrame() override;
};

}  // namespace Brackfell::UserInterface
