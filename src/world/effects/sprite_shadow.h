#pragma once

#include "engine/scene/component.h"

namespace Thornvale {

/// Lets shadows fall on the flat picture that its object shows.
class SpriteShadow : public engine::Component {
 private:
  void OnFirstFrame() override;
};

}  // namespace Thornvale
