/*
 * Sets exactly one of the two string objects active in each late frame, following the bolt's own
 * active flag and not its parents'.
 */
#include "fps/equipment/items/bow_string.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(BowString);

void BowString::Describe(Type<BowString>& type) {
  type.Field("bolt", &BowString::bolt).Required();
  type.Field("slack", &BowString::slack).Required();
  type.Field("drawn", &BowString::drawn).Required();
}

void BowString::OnLateFrame() {
  drawn->SetActive(bolt->IsActiveSelf());
  slack->SetActive(!bolt->IsActiveSelf());
}

}  // namespace Brackfell
