/*
 * Builds the item containers from their descriptions, sizes two of them by the survival save, and
 * adds, removes and finds items across them. Building happens once, on creation or at the first
 * call of Containers(), whichever comes first, so requests that go through Containers() work
 * before OnCreated has run. m_SavableContainers owns what is built here, while m_AllContainers
 * refers to those and to containers handed in from outside. A change in a listed container is
 * passed on as ContainerChanged.
 */
#include "fps/core/items/inventory.h"

#include <algorithm>
#include <utility>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "fps/core/items/item_database.h"
#include "survival/player/player_sur.h"

using namespace engine;

namespace Brackfell {

using namespace Items;
using Thornvale::TypeToggle;

namespace {

/// The entries whose row has that mark; 0 for an inventory that the save lacks.
int CountMarked(const PlayerSur::Inventory& inventory, bool TypeToggle::*mark) {
  if (!inventory) return 0;
  int count = 0;
  for (const auto& [slot, entry] : inventory->items) {
    const Ref<Thornvale::ItemData> row = entry->GetItem();
    // Entries are counted, not their amounts: one stack of 30 adds 1. An entry without a row adds
    // nothing.
    if (row && row->m_定义类型.*mark) ++count;
  }
  return count;
}

// A negative free count is taken as 0, so it cannot reduce the marked entries that are added to
// it.
int FreeSlots(const PlayerSur::Inventory& inventory) { return inventory ? std::max(inventory->countSpance(), 0) : 0; }

}  // namespace

ENGINE_REGISTER(Inventory);

void Inventory::Describe(Type<Inventory>& type) { type.Field("m_InitialContainers", &Inventory::m_InitialContainers); }

void Inventory::OnCreated() {
  if (!ItemDatabase::AssetExists()) {
    Log::Error("No ItemDatabase found, this storage component will be disabled!");
    SetEnabled(false);
    // Returning here leaves `instance` as it was, so Instance() does not lead to this disabled
    // component.
    return;
  }
  instance = this;
  SetupContainers();
}

void Inventory::SetupContainers() {
  // The flag is set before the work, so a nested call through Containers() returns instead of
  // building a second time.
  if (std::exchange(is_set_up, true)) return;
  // The sizes are written into the descriptions, so this must come before the loop that generates
  // containers from them.
  SizeFromSave();
  for (const ContainerGenerator& description : m_InitialContainers) {
    // Each container has its own allocation, so the references in m_AllContainers stay valid when
    // the owning vector grows.
    Watch(m_SavableContainers.emplace_back(description.GenerateContainer(Owner())).get());
  }
}

void Inventory::SizeFromSave() {
  const auto bar = PlayerSur::f_物品栏数据();
  const auto backpack = PlayerSur::f_已装备背包空间数据();
  // Example: the bar has 2 free slots, 3 entries marked m_FPS and 1 marked m_弹药; the backpack has
  // 10 free slots and 4 entries marked m_弹药. The holster gets 2 + 3 = 5 and the bag pouch 1 + 10 +
  // 4 = 15.
  _武器栏初始空间 = FreeSlots(bar) + CountMarked(bar, &TypeToggle::m_FPS);
  _背包初始空间 =
      CountMarked(bar, &TypeToggle::m_弹药) + FreeSlots(backpack) + CountMarked(backpack, &TypeToggle::m_弹药);
  // Of two descriptions with one name, the later one is sized.
  const auto last_named = [this](const std::string& name) {
    ContainerGenerator* last = nullptr;
    for (ContainerGenerator& description : m_InitialContainers) {
      if (description.Name() == name) last = &description;
    }
    return last;
  };
  if (const auto holster = last_named(kHolster)) holster->SetSize(_武器栏初始空间);
  if (const auto pouch = last_named(kBagPouch)) pouch->SetSize(_背包初始空间);
}

void Inventory::Watch(Ref<ItemContainer> container) {
  m_AllContainers.push_back(container);
  // A listener that fails must not leave a slot operation half done.
  container->Changed.AddListener(this, [this](Ref<ItemSlot>) { Guarded(*this, [this] { ContainerChanged.Send(); }); });
}

const std::vector<Ref<ItemContainer>>& Inventory::Containers() {
  SetupContainers();
  return m_AllContainers;
}

std::vector<std::string> Inventory::GetAllContainerNames() const {
  std::vector<std::string> names;
  // The names come from the descriptions, so this works before the containers are built and leaves
  // out those passed to AddContainer.
  for (const ContainerGenerator& description : m_InitialContainers) names.push_back(description.Name());
  return names;
}

Ref<ItemContainer> Inventory::GetContainerWithName(const std::string& name) {
  const auto found = std::ranges::find(Containers(), name, &ItemContainer::Name);
  return found == m_AllContainers.end() ? nullptr : *found;
}

Ref<ItemContainer> Inventory::GetContainerWithFlags(Flags flags) {
  for (const auto container : Containers()) {
    if (container->Matches(flags)) return container;
  }
  return nullptr;
}

void Inventory::AddContainer(Ref<ItemContainer> container, bool add) {
  // Adding a listed container or removing an unlisted one does nothing, which keeps a container
  // from being listed and listened to twice.
  if (add == (std::ranges::count(Containers(), container) > 0)) return;
  if (add) return Watch(container);
  std::erase(m_AllContainers, container);
  container->Changed.RemoveListener(this);
}

bool Inventory::AddItem(std::shared_ptr<Item> item, Flags flags) {
  // The search stops at the first container that accepts the item, so the same stack is not put
  // into two.
  return std::ranges::any_of(Containers(), [&](Ref<ItemContainer> container) {
    return container->Matches(flags) && container->AddItem(item);
  });
}

int Inventory::AddItem(const std::string& itemName, int amountToAdd, Flags flags) {
  const auto container = GetContainerWithFlags(flags);
  return container ? container->AddItem(itemName, amountToAdd) : 0;
}

int Inventory::AddItem(int id, int amountToAdd, Flags flags) {
  const auto container = GetContainerWithFlags(flags);
  return container ? container->AddItem(id, amountToAdd) : 0;
}

bool Inventory::RemoveItem(std::shared_ptr<Item> item) {
  return std::ranges::any_of(Containers(), [&](Ref<ItemContainer> container) { return container->RemoveItem(item); });
}

int Inventory::RemoveFromMatching(const auto& nameOrId, int amount, Flags flags) {
  int removed = 0;
  for (const auto container : Containers()) {
    // Asked for 10 with 6 in the first matching container, this asks the next one for the
    // remaining 4. Once the amount is reached, later containers are asked for 0.
    if (container->Matches(flags)) removed += container->RemoveItem(nameOrId, amount - removed);
  }
  return removed;
}

int Inventory::RemoveItemsWithID(int id, int amountToRemove, Flags flags) {
  return RemoveFromMatching(id, amountToRemove, flags);
}

int Inventory::RemoveItemsWithName(std::string itemName, int amountToRemove, Flags flags) {
  return RemoveFromMatching(itemName, amountToRemove, flags);
}

Ref<ItemSlot> Inventory::GetItemSlot(const std::shared_ptr<Item>& item) const {
  // Containers that came through AddContainer are not searched here, although RemoveItem does
  // reach them.
  for (const auto& container : m_SavableContainers) {
    if (const auto slot = container->Slot(container->GetPositionOfItem(item))) return slot;
  }
  return nullptr;
}

}  // namespace Brackfell
