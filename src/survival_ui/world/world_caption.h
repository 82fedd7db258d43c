#pragma once

#include "engine/scene/component.h"

namespace Thornvale {

/// Keeps a text that stands in the world readable, however the camera turns.
class WorldCaption : public engine::Component {
  void OnLateFrame() override;
};

}  // namespace Thornvale
