#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace Brackfell {

/// A round that is seen in a weapon's model, loaded or spent.
class CartridgeObject : public engine::Component {
 public:
  std::string m_FOVProperty = "_FOV";
  engine::Ref<engine::MeshRenderer> m_ObjectToDisable;  ///< The loaded look.
  engine::Ref<engine::MeshRenderer> m_ObjectToEnable;   ///< The spent look.

  static void Describe(engine::Type<CartridgeObject>& type);

  void ChangeState(bool loaded);
  /// On the shared materials, so that it reaches every cartridge of this kind.
  void SetFOV(float fov);
};

}  // namespace Brackfell
