/*
 * Keeps items in a fixed row of slots and decides what may enter it. The adding methods ask
 * AllowsItem before they touch a slot, and the slots work out how much of a stack fits. Counting,
 * finding and removing share one pattern: a test by name, id or address goes to CountWhere,
 * IndexWhere or RemoveWhere, which skip empty slots. Changes in a slot are passed on through the
 * container's own message, so one listener can watch them all.
 */
#include "fps/core/items/item_container.h"

#include <algorithm>

#include "engine/prelude.h"
#include "fps/core/items/item_database.h"
#include "fps/core/items/item_info.h"
#include "fps/core/util/extensions.h"

using namespace engine;

namespace Brackfell::Items {

namespace {

// Holds a reference, so the string must outlive the returned test.
auto Named(const std::string& name) {
  return [&name](const Item& item) { return item.Name() == name; };
}

auto WithId(int id) {
  return [id](const Item& item) { return item.Id() == id; };
}

}  // namespace

void ContainerGenerator::Describe(Type<ContainerGenerator>& type) {
  type.Field("m_Name", &ContainerGenerator::m_Name).Required();
  type.Field("m_Flag", &ContainerGenerator::m_Flag);
  type.Field("m_Size", &ContainerGenerator::m_Size);
  type.Field("m_OneStackPerItem", &ContainerGenerator::m_OneStackPerItem);
  type.Field("m_ValidCategories", &ContainerGenerator::m_ValidCategories);
  type.Field("m_RequiredProperties", &ContainerGenerator::m_RequiredProperties);
}

// The container gets its own copy of the description, so a later SetSize here doesn't affect it.
std::unique_ptr<ItemContainer> ContainerGenerator::GenerateContainer(Ref<SceneObject> parent) const {
  return std::make_unique<ItemContainer>(*this, parent);
}

// The size is read through this->description because the parameter of that name has already been
// moved from. A negative size gives no slots.
ItemContainer::ItemContainer(ContainerGenerator description, Ref<SceneObject> transform)
    : description(std::move(description)), m_Transform(transform), owned_slots(std::max(this->description.Size(), 0)) {
  // With 4 slots, 9 becomes 3 and -2 becomes 0. With none, the inner step gives -1 at most and the
  // outer one raises it to 0.
  SelectedSlot.SetFilter([this](int, int index) { return std::max(std::min(index, Count() - 1), 0); });
  for (ItemSlot& slot : owned_slots) {
    slot.Changed.AddListener(this, [this](Ref<ItemSlot> changed, SlotChangeType) { Changed.Send(changed); });
    // These refer to elements of owned_slots, which must not be resized from here on.
    m_Slots.emplace_back(&slot);
  }
}

bool ItemContainer::Matches(ItemContainerFlags flags) const {
  const int own = static_cast<int>(Flag());
  // A Holster container (2) matches Everything, since -1 & 2 is 2, but not External, since 4 & 2
  // is 0.
  return (own & static_cast<int>(flags)) == own;
}

Ref<ItemSlot> ItemContainer::Slot(int index) const {
  return Extensions::IndexIsValid(m_Slots, index) ? m_Slots[index] : nullptr;
}

Ref<ItemSlot> ItemContainer::FirstEmptySlot() const {
  const auto found = std::ranges::find(m_Slots, false, &ItemSlot::HasItem);
  return found == m_Slots.end() ? nullptr : *found;
}

bool ItemContainer::AllowsItem(Ref<ItemInfo> itemInfo) const {
  if (!itemInfo) return false;
  const auto& categories = description.m_ValidCategories;
  if (!categories.empty() && std::ranges::count(categories, itemInfo->Category()) == 0) return false;
  return std::ranges::all_of(description.m_RequiredProperties,
                             [&](const std::string& name) { return itemInfo->FindProperty(name) != nullptr; });
}

bool ItemContainer::AllowsItem(const std::shared_ptr<Item>& item) const { return item && AllowsItem(item->Info()); }

int ItemContainer::AddItem(Ref<ItemInfo> itemInfo, int amount) {
  if (amount <= 0 || !AllowsItem(itemInfo)) return 0;
  // Uses a single slot, the one that has the item or else an empty one; what doesn't fit there
  // isn't spread over others.
  if (description.m_OneStackPerItem) {
    auto slot = Slot(GetSlotIndexForItem(itemInfo->Id()));
    if (!slot) slot = FirstEmptySlot();
    return slot ? AddItemToSlot(slot, itemInfo, amount) : 0;
  }
  int placed = 0;
  for (const auto slot : m_Slots) {
    // AddItemToSlot puts at least one item into an empty slot, so without this test a finished
    // request would go on filling slots.
    if (placed < amount) placed += AddItemToSlot(slot, itemInfo, amount - placed);
  }
  return placed;
}

int ItemContainer::AddItem(const std::string& name, int amount) {
  return AddItem(ItemDatabase::GetItemByName(name), amount);
}

int ItemContainer::AddItem(int id, int amount) { return AddItem(ItemDatabase::GetItemById(id), amount); }

int ItemContainer::AddItemToSlot(Ref<ItemSlot> slot, Ref<ItemInfo> itemInfo, int amount) {
  if (slot->HasItem()) return slot->Item()->Name() == itemInfo->Name() ? slot->AddToStack(amount) : 0;
  slot->SetItem(std::make_shared<Item>(itemInfo));
  return 1 + slot->AddToStack(amount - 1);
}

bool ItemContainer::AddItem(std::shared_ptr<Item> item) {
  if (!AllowsItem(item)) return false;
  int remaining = item->CurrentStackSize();
  for (const auto slot : m_Slots) {
    if (!slot->HasItem()) {
      // Set before the item enters the slot, so that listeners find the reduced stack. If 40
      // arrive, the limit is 30 and an earlier slot holds 20, 10 merge there and the item enters
      // here with 30.
      item->SetCurrentStackSize(remaining);
      slot->SetItem(item);
      return true;
    }
    if (slot->Item()->Id() == item->Id()) remaining -= slot->AddToStack(remaining);
    if (remaining == 0) return true;
  }
  item->SetCurrentStackSize(remaining);
  return false;
}

bool ItemContainer::AddOrSwap(const ItemContainer& sourceContainer, Ref<ItemSlot> sourceSlot) {
  const auto arriving = sourceSlot->Item();
  auto slot = FirstEmptySlot();
  // With no empty slot, the first one is offered if the source would accept its item. Count is
  // tested before because Slot(0) is null when there are no slots.
  if (!slot && Count() > 0 && sourceContainer.AllowsItem(Slot(0)->Item())) slot = Slot(0);
  if (!slot || !AllowsItem(arriving)) return false;
  // Null if the slot was empty, and the source slot is then cleared by the same write that
  // completes a swap.
  const auto leaving = slot->Item();
  slot->SetItem(arriving);
  sourceSlot->SetItem(leaving);
  return true;
}

int ItemContainer::RemoveItem(const std::string& name, int amount) {
  // The argument may belong to an item that is about to go.
  const std::string own_name = name;  // NOLINT(performance-unnecessary-copy-initialization)
  return RemoveWhere(Named(own_name), amount);
}

int ItemContainer::RemoveItem(int id, int amount) { return RemoveWhere(WithId(id), amount); }

bool ItemContainer::RemoveItem(const std::shared_ptr<Item>& item) {
  // Compares addresses, so another item with the same id doesn't match. If the item isn't here,
  // kNoSlot makes Slot answer null.
  const auto slot = Slot(GetPositionOfItem(item));
  if (slot) slot->SetItem(nullptr);
  return static_cast<bool>(slot);
}

int ItemContainer::GetItemCount(const std::string& name) const { return CountWhere(Named(name)); }

int ItemContainer::GetItemCount(int id) const { return CountWhere(WithId(id)); }

int ItemContainer::GetPositionOfItem(const std::shared_ptr<Item>& item) const {
  return IndexWhere([&](const Item& held) { return &held == item.get(); });
}

int ItemContainer::GetSlotIndexForItem(int id) const { return IndexWhere(WithId(id)); }

int ItemContainer::IndexWhere(const ItemTest& matches) const {
  for (int index = 0; index < Count(); ++index) {
    if (m_Slots[index]->HasItem() && matches(*m_Slots[index]->Item())) return index;
  }
  return kNoSlot;
}

int ItemContainer::CountWhere(const ItemTest& matches) const {
  int count = 0;
  for (const auto slot : m_Slots) {
    // Adds up stack sizes, not slots: stacks of 30 and 5 count as 35.
    if (slot->HasItem() && matches(*slot->Item())) count += slot->Item()->CurrentStackSize();
  }
  return count;
}

int ItemContainer::RemoveWhere(const ItemTest& matches, int amount) {
  int removed = 0;
  for (const auto slot : m_Slots) {
    // Taking 25 from three stacks of 10 empties two and leaves 5 in the third. An amount of zero
    // or less removes nothing.
    if (removed < amount && slot->HasItem() && matches(*slot->Item()))
      removed += slot->RemoveFromStack(amount - removed);
  }
  return removed;
}

}  // namespace Brackfell::Items
