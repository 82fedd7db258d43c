#pragma once

#include "engine/scene/component.h"
#include "fps/core/entity/entity.h"

namespace Brackfell {

/// Base of the components that work for the entity on or above their object.
class EntityComponent : public engine::Component {
 public:
  engine::Ref<Brackfell::Entity> Entity() const { return FindHub(m_Entity); }

  /// Called at the entity's first frame, also on a disabled or inactive component.
  virtual void OnEntityStart() {}

 protected:
  /// Looks again for as long as nothing is found.
  template <class Hub>
  engine::Ref<Hub> FindHub(engine::Ref<Hub>& cache) const {
    if (!cache) cache = GetComponentInParent<Hub>();
    return cache;
  }

 private:
  mutable engine::Ref<Brackfell::Entity> m_Entity;
};

}  // namespace Brackfell
