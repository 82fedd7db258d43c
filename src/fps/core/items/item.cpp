/*
 * Creates item stacks from database definitions, reports changes to their properties and size, and
 * links them to survival entries. An item stores its definition's id and name rather than the
 * definition, so Info() looks it up on each call.
 */
#include "fps/core/items/item.h"

#include <algorithm>
#include <utility>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/tools/custom_tools.h"
#include "engine/prelude.h"
#include "fps/core/items/item_database.h"
#include "fps/core/items/item_info.h"

using namespace engine;

namespace Brackfell::Items {

namespace {

constexpr int kUidLength = 6;

}  // namespace

// With a stack size of 30, a count of 50 becomes 30 and 0 becomes 1. The lower bound is applied
// last, so even a stack size of 0 gives 1.
Item::Item(Ref<ItemInfo> itemInfo, int count)
    : m_Id(itemInfo->Id()),
      m_Name(itemInfo->Name()),
      m_CurrentStackSize(std::max(std::min(count, itemInfo->StackSize()), 1)) {
  for (const ItemPropertyInfo& info : itemInfo->Properties()) {
    // GetProperty hands out references to these elements, which a deque leaves in place as it
    // grows at the end.
    m_Properties.emplace_back(info).Changed.AddListener(
        this, [this](Ref<ItemProperty> property) { PropertyChanged.Send(property); });
  }
}

std::shared_ptr<Item> Item::Create(const std::string& name, int count) {
  if (const auto info = ItemDatabase::GetItemByName(name)) return std::make_shared<Item>(info, count);
  Log::Warning("Can't create item with name '{}'. It doesn't exist in the database!", name);
  return nullptr;
}

Ref<ItemInfo> Item::Info() const { return ItemDatabase::GetItemById(m_Id); }

std::string Item::ToString() const { return fmt::format("Item Name: {} | Stack Size: {}", m_Name, m_CurrentStackSize); }

Ref<Thornvale::ItemData> Item::getItemData() const { return sur_Item ? sur_Item->GetItem() : nullptr; }

void Item::SetCurrentStackSize(int size) {
  // The new size is stored before listeners are told; setting the same size sends nothing.
  if (std::exchange(m_CurrentStackSize, size) != size) StackChanged.Send();
}

Ref<ItemProperty> Item::GetProperty(std::string_view name) const {
  const auto found = std::ranges::find(m_Properties, name, &ItemProperty::Name);
  return found == m_Properties.end() ? nullptr : Ref<ItemProperty>(&*found);
}

bool Item::TryGetProperty(std::string_view name, Ref<ItemProperty>& property) const {
  property = GetProperty(name);
  return static_cast<bool>(property);
}

void Item::EnsureSurvivalEntry(Ref<Thornvale::ItemData> row) {
  if (sur_Item || !row) return;
  // An item that does not wear has no durability property to read, so it is entered with 1. Stack
  // size and bullets are those of this moment; SetCurrentStackSize does not itself write to the
  // entry.
  const float durability = m_无耐久() ? 1 : f_当前耐久()->Float();
  sur_Item = std::make_shared<Thornvale::InventoryItemData>(row->id, m_CurrentStackSize, durability,
                                                            CustomTools::随机字符串(kUidLength), f_当前子弹数());
}

void Item::EnsureSurvivalEntry() {
  if (sur_Item) return;
  const auto& rows = Thornvale::ItemData::GetAll();
  // The title must equal the name exactly. The first such row is used; without one the item stays
  // without an entry.
  const auto found = std::ranges::find(rows, m_Name, &Thornvale::ItemData::title);
  if (found != rows.end()) EnsureSurvivalEntry(*found);
}

}  // namespace Brackfell::Items
