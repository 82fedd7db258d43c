#pragma once

#include "fps/core/entity/entity_component.h"
#include "fps/core/entity/humanoid.h"

namespace Brackfell {

/// Base of the components of a humanoid.
class HumanoidComponent : public EntityComponent {
 public:
  engine::Ref<Brackfell::Humanoid> Humanoid() const { return FindHub(m_Humanoid); }

 private:
  mutable engine::Ref<Brackfell::Humanoid> m_Humanoid;
};

}  // namespace Brackfell
