/*
 * Looks up the equipment handler once, then on each frame tests the switch and the key before
 * asking the held item's model to update its skin.
 */
#include "fps/equipment/demo/change_item_skin.h"

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/equipment_item.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(ChangeItemSkin);

void ChangeItemSkin::Describe(Type<ChangeItemSkin>& type) {
  type.Field("m_EnableChangeItemSkins", &ChangeItemSkin::m_EnableChangeItemSkins);
  type.Field("m_ChangeItemSkinKey", &ChangeItemSkin::m_ChangeItemSkinKey);
}

// The result is kept, so moving the object below another handler later has no effect.
void ChangeItemSkin::OnFirstFrame() { m_EquipmentHandler = GetComponentInParent<EquipmentHandler>(); }

void ChangeItemSkin::OnFrame() {
  if (!m_EnableChangeItemSkins || !Input::KeyDown(m_ChangeItemSkinKey)) return;
  m_EquipmentHandler->EquipmentItem()->EModel().UpdateSkin();
}

}  // namespace Brackfell
