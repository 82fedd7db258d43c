#pragma once

#include "engine/scene/component.h"

namespace Thornvale {

/// Keeps its object at the point that the camera follows, facing the same way: an anchor for effects that fill the
/// view.
class CameraFX : public engine::Component {
 private:
  void OnFrame() override;
};

}  // namespace Thornvale
