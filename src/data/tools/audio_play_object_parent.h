#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {
class Button;
}

/// Gives the click sound to every button that is below it by its second frame.
class AudioPlayObjectParent : public engine::Component {
 private:
  void OnFirstFrame() override;
  engine::Routine AddClickSounds();
  void PlayClick();

  std::vector<engine::Ref<engine::ui::Button>> buttons;
};
