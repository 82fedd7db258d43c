/*
 * On its first frame, copies what the survival player carries into the first-person inventory.
 * Mirror turns one survival entry into an item that points back to that entry, and the holster and
 * pouch are filled through it. Every entry that finds a slot is noted in carried, while one
 * without a definition or a free slot is left out. The first-aid kit goes over by title and sets a
 * flag instead.
 */
#include "fps/core/bridge/inventory_manager.h"

#include <algorithm>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "fps/core/entity/humanoid.h"
#include "fps/core/items/inventory.h"
#include "fps/core/items/item_container.h"
#include "fps/core/items/item_info.h"
#include "survival/player/player_sur.h"

using namespace engine;

using namespace Brackfell::Items;
using Brackfell::Inventory;
using Thornvale::InventoryData;
using Thornvale::TypeToggle;

namespace {

constexpr int kBeforeTheEquipment = -1;

/// The first-person item for an entry whose row has that mark and a definition; otherwise nothing.
std::shared_ptr<Item> Mirror(const PlayerSur::Entry& entry, bool TypeToggle::*mark) {
  const Ref<Thornvale::ItemData> row = entry->GetItem();
  // A null row, a clear mark or a missing definition all end in a null item, which both fill
  // methods skip.
  const auto info = row && row->m_定义类型.*mark ? row->GetItemInfo() : nullptr;
  if (!info) return nullptr;
  auto item = std::make_shared<Item>(info);
  item->sur_Item = entry;
  if (!item->m_无耐久()) item->f_当前耐久()->SetFloat(entry->durability);
  if (!item->m_无弹药() && row->weapon_type == Thornvale::WeaponType::远程武器)
    item->f_当前子弹()->SetInteger(entry->m_弹药);
  return item;
}

}  // namespace

ENGINE_REGISTER(InventoryManager);

void InventoryManager::Describe(Type<InventoryManager>& type) {
  type.Order(kBeforeTheEquipment);
  type.Field("humanoid", &InventoryManager::humanoid).Required();
}

void InventoryManager::OnFirstFrame() {
  const auto bar = PlayerSur::f_物品栏数据();
  FillHolster(bar);
  // The equipped bag goes before the bar, so its ammunition gets the pouch's empty slots first.
  FillBagPouch(PlayerSur::f_已装备背包空间数据());
  FillBagPouch(bar);
  FillHealsPouch();
}

void InventoryManager::FillHolster(const std::shared_ptr<InventoryData>& bar) {
  if (!bar) return;
  const auto holster = humanoid->Inventory()->GetContainerWithFlags(ItemContainerFlags::Holster);
  // Entries that have a holster slot of their own number go first; the others take what is left.
  std::vector<int> keys = bar->items.Keys();
  // Ascending order lets low keys claim their own slots before larger keys look for a gap. With
  // three slots and keys 0 and 5, key 0 takes slot 0 and key 5 the first empty one; in the other
  // order 5 could land in slot 0 and be replaced.
  std::ranges::sort(keys);
  for (const int key : keys) {
    const auto item = Mirror(bar->GetInventoryItem(key), &TypeToggle::m_FPS);
    if (!item) continue;
    const auto slot = key < holster->Count() ? holster->Slot(key) : holster->FirstEmptySlot();
    if (!slot) continue;
    slot->SetItem(item);
    carried.push_back({bar, key, item->sur_Item, holster->GetPositionOfItem(item)});
  }
}

void InventoryManager::FillBagPouch(const std::shared_ptr<InventoryData>& source) {
  if (!source) return;
  const auto pouch = humanoid->Inventory()->BagContainer();
  for (const auto& [key, entry] : source->items) {
    const auto item = Mirror(entry, &TypeToggle::m_弹药);
    const auto slot = pouch->FirstEmptySlot();
    if (!item || !slot) continue;
    item->SetCurrentStackSize(entry->quantity);
    slot->SetItem(item);
    carried.push_back({source, key, entry});
  }
}

void InventoryManager::FillHealsPouch() {
  const auto kit = PlayerSur::f_装备数据(Thornvale::EquipSlot::急救包);
  const auto row = kit ? kit->GetItem() : nullptr;
  if (!row || !row->GetItemInfo()) return;
  // The kit's durability becomes a whole number of doses: 2.7 gives 2.
  humanoid->Inventory()
      ->GetContainerWithName(Inventory::kHealsPouch)
      ->AddItem(row->title(), TruncateToInt(kit->durability));
  carries_kit = true;
}
