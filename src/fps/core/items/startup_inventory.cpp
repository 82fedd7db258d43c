/*
 * Fills the containers of the entity's inventory with authored items when the entity starts, and
 * does nothing if there is no inventory.
 */
#include "fps/core/items/startup_inventory.h"

#include "engine/prelude.h"
#include "fps/core/items/inventory.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(StartupInventory);

void StartupInventory::ItemContainerStartupItems::Describe(Type<StartupInventory::ItemContainerStartupItems>& type) {
  type.Field("Name", &StartupInventory::ItemContainerStartupItems::Name);
  type.Field("StartupItems", &StartupInventory::ItemContainerStartupItems::StartupItems);
}

void StartupInventory::Describe(Type<StartupInventory>& type) {
  type.Field("m_ItemContainersStartupItems", &StartupInventory::m_ItemContainersStartupItems);
}

void StartupInventory::OnEntityStart() {
  const auto inventory = GetComponent<Inventory>();
  if (!inventory) return;
  for (const ItemContainerStartupItems& entry : m_ItemContainersStartupItems) {
    const auto container = inventory->GetContainerWithName(entry.Name);
    // An unknown container name skips just this entry; the others are still handled.
    if (!container) continue;
    for (const Items::ItemGenerator& generator : entry.StartupItems) {
      const auto info = generator.DrawItem();
      // A null definition adds nothing. The answer is ignored, so what doesn't fit is dropped: 5
      // unstackable items for 3 empty slots leave 3. Earlier generators get the room first.
      container->AddItem(info, generator.DrawCount());
    }
  }
}

}  // namespace Brackfell
