/*
 * Holds one shared item, reports its changes and keeps its stack within the limit when adding.
 */
#include "fps/core/items/item_slot.h"

#include <algorithm>

#include "engine/prelude.h"
#include "fps/core/items/item_info.h"
#include "fps/core/items/item_property.h"

using namespace engine;

namespace Brackfell::Items {

void ItemSlot::SetItem(std::shared_ptr<Items::Item> item) {
  // Setting the same item again neither reports a change nor adds the listeners twice.
  if (item == m_Item) return;
  if (m_Item) {
    // Without this, an item that has left would go on reporting through this slot.
    m_Item->PropertyChanged.RemoveListener(this);
    m_Item->StackChanged.RemoveListener(this);
  }
  m_Item = std::move(item);
  if (m_Item) {
    m_Item->PropertyChanged.AddListener(this, [this](Ref<ItemProperty>) { Report(SlotChangeType::PropertyChanged); });
    m_Item->StackChanged.AddListener(this, [this] { Report(SlotChangeType::StackChanged); });
  }
  // Sent last, so listeners find the new item in place.
  Report(SlotChangeType::ItemChanged);
}

int ItemSlot::AddToStack(int amount) {
  const auto item = m_Item;
  if (!item || !item->Info()->IsStackable()) return 0;
  // A stack that came from the save may be over the limit; it must not lose the excess.
  const int room = std::max(item->Info()->StackSize() - item->CurrentStackSize(), 0);
  // With a limit of 30, adding 10 to 25 places 5; a stack of 40 has no room and stays at 40.
  const int added = std::min(amount, room);
  item->SetCurrentStackSize(item->CurrentStackSize() + added);
  return added;
}

int ItemSlot::RemoveFromStack(int amount) {
  const auto item = m_Item;
  if (!item) return 0;
  const int before = item->CurrentStackSize();
  // Asking for 8 from a stack of 5 empties the slot and answers 5.
  if (amount >= before) {
    SetItem(nullptr);
    return before;
  }
  item->SetCurrentStackSize(before - amount);
  Report(SlotChangeType::StackChanged);
  return amount;
}

}  // namespace Brackfell::Items
