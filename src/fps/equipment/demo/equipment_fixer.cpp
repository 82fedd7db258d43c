/*
 * Registers the component and exposes its list of items to reflection, without acting on them.
 */
#include "fps/equipment/demo/equipment_fixer.h"

#include "engine/prelude.h"
#include "fps/equipment/equipment_item.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(EquipmentFixer);

void EquipmentFixer::Describe(Type<EquipmentFixer>& type) {
  type.Field("m_EquipmentItems", &EquipmentFixer::m_EquipmentItems);
}

}  // namespace Brackfell
