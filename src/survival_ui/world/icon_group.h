#pragma once

#include "engine/scene/component.h"

namespace Thornvale {

/// Keeps the facility buttons out of the way for as long as its object is active.
class IconGroup : public engine::Component {
 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Thornvale
