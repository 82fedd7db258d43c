/*
 * Compares the component's scheme with the asset manager's once, on the first frame, so a later
 * change of scheme is not followed here.
 */
#include "fps/ui/kit/control_scheme_only.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell::UserInterface {

ENGINE_REGISTER(ControlSchemeOnly);

void ControlSchemeOnly::Describe(Type<ControlSchemeOnly>& type) {
  type.Field("scheme", &ControlSchemeOnly::scheme).Required();
}

void ControlSchemeOnly::OnFirstFrame() { Owner()->SetActive(AssetManager::Instance()->m_控制系统 == scheme); }

}  // namespace Brackfell::UserInterface
