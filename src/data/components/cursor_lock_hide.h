#pragma once

#include "engine/scene/component.h"

/// Hides the cursor and holds it in the middle of the screen.
class CursorLockHide : public engine::Component {
 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};
