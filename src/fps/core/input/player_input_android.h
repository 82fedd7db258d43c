#pragma once

#include "engine/scene/component.h"

namespace Brackfell {

/// Shows the touch controls under the touch scheme, and hides them otherwise.
class PlayerInput_Android : public engine::Component {
 private:
  void OnFirstFrame() override;

  engine::Ref<engine::SceneObject> m_MobileControl;
};

}  // namespace Brackfell
