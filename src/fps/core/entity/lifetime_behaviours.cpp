#include "fps/core/entity/lifetime_behaviours.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(DontDestroyOnLoad);
ENGINE_REGISTER(DisableAtStartBehaviour);
ENGINE_REGISTER(PivotDisplayer);

void DontDestroyOnLoad::OnCreated() { Scene::KeepAcrossLoads(Owner()); }

void DisableAtStartBehaviour::Describe(Type<DisableAtStartBehaviour>& type) {
  type.Field("m_Objects", &DisableAtStartBehaviour::m_Objects);
}

void DisableAtStartBehaviour::OnFirstFrame() {
  for (const auto object : m_Objects) {
    if (object) object->SetActive(false);
  }
}

void PivotDisplayer::OnFirstFrame() { Destroy(Owner()); }

}  // namespace Brackfell
