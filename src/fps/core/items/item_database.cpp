/*
 * Turns the authored categories into one flat list and two maps, and answers static queries from
 * them. On loading, the list and maps are built first, and then items with a missing or duplicate
 * id are given a new one. The static queries go through Indexed, directly or by way of one
 * another, so they also work before loading has finished or without a database. The results refer
 * to the shared definitions and authored lists, not to copies.
 */
#include "fps/core/items/item_database.h"

#include <algorithm>

#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "fps/core/interaction/item_pickup.h"
#include "fps/core/items/item_info.h"
#include "fps/core/util/extensions.h"
#include "fps/core/util/id_generator.h"

using namespace engine;

namespace Brackfell::Items {

namespace {

// The loop in DrawFreeId counts from 1, so it tries 49 ids at most.
constexpr int kIdDraws = 50;

template <class Map, class Key>
Ref<ItemInfo> Lookup(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

template <class T, class NameOf>
std::vector<std::string> NamesOf(const std::vector<T>& list, NameOf name_of) {
  // Sized in advance because transform writes to existing elements and doesn't append.
  std::vector<std::string> names(list.size());
  std::ranges::transform(list, names.begin(), name_of);
  return names;
}

// The result points into the list, so it is valid only until the list changes.
template <class T>
const T* FindNamed(const std::vector<T>& list, const std::string& name, std::string T::*member) {
  const auto found = std::ranges::find(list, name, member);
  return found == list.end() ? nullptr : &*found;
}

/// An id that none of `items` has, or 0.
int DrawFreeId(const std::vector<Ref<ItemInfo>>& items) {
  for (int draw = 1; draw < kIdDraws; ++draw) {
    const int id = IdGenerator::GenerateIntegerId();
    // Zero is refused because it stands for a missing id, here and in RefreshItemIDs.
    if (id != 0 && std::ranges::find(items, id, &ItemInfo::m_Id) == items.end()) return id;
  }
  return 0;
}

}  // namespace

ENGINE_REGISTER(ItemDatabase);

void ItemCategory::Describe(Type<ItemCategory>& type) {
  type.Field("m_Name", &ItemCategory::m_Name).Required();
  type.Field("m_Items", &ItemCategory::m_Items);
}

void ItemPropertyDefinition::Describe(engine::Type<ItemPropertyDefinition>& type) {
  type.Field("Name", &ItemPropertyDefinition::Name);
  type.Field("Type", &ItemPropertyDefinition::Type);
}

void ItemDatabase::Describe(Type<ItemDatabase>& type) {
  type.Field("m_Categories", &ItemDatabase::m_Categories);
  type.Field("m_ItemProperties", &ItemDatabase::m_ItemProperties);
}

const ItemDatabase& ItemDatabase::Indexed() {
  const auto database = Instance();
  if (!database) {
    Log::Error("No item database asset found in the Resources folder!");
    // Static, because callers keep references into the result after this returns.
    static const ItemDatabase empty;
    return empty;
  }
  // The survival rows on the pickups ask for their definitions while they load, which may be before `OnLoaded`.
  if (database->m_Items.empty()) database->GenerateDictionaries();
  return *database;
}

void ItemDatabase::OnLoaded() {
  // RefreshItemIDs walks the list and compares with the id map, so both must be complete before it
  // runs. Clearing first lets this repeat a build that an early query has caused.
  GenerateDictionaries();
  RefreshItemIDs();
}

void ItemDatabase::GenerateDictionaries() {
  m_Items.clear();
  m_ItemsById.clear();
  m_ItemsByName.clear();
  for (const ItemCategory& category : m_Categories) {
    for (const auto item : category.Items()) {
      // An item listed in several categories ends up with the name of the last one.
      item->m_Category = category.Name();
      m_Items.push_back(item);
      // try_emplace leaves an existing entry alone. If two items have id 7, the map leads to the
      // earlier one, and the later one is reachable only through the list or by name until it gets
      // a new id.
      m_ItemsById.try_emplace(item->Id(), item);
      m_ItemsByName.try_emplace(item->Name(), item);
    }
  }
}

void ItemDatabase::RefreshItemIDs() {
  for (const auto item : m_Items) {
    // An id is kept only if the map leads back to this same item, which is how the later of two
    // duplicates is noticed.
    if (item->Id() != 0 && Lookup(m_ItemsById, item->Id()) == item) continue;
    const int id = DrawFreeId(m_Items);
    if (id == 0) {
      Log::Error("Couldn't generate an unique id for item: {}", item->Name());
      // Ends the whole pass, so the items after this one keep the ids they have.
      return;
    }
    // DrawFreeId looks at m_Id in the list, so storing the id at once keeps later draws from
    // choosing it again.
    item->m_Id = id;
    m_ItemsById[id] = item;
  }
}

void ItemDatabase::刷新() {
  for (const auto item : m_Items) {
    const auto pickup = item->Pickup() ? item->Pickup()->GetComponent<ItemPickup>() : nullptr;
    ItemPropertyInfo* durability = item->f_耐久属性();
    // Writes to the shared definition, so it affects items made from it afterwards. A float
    // property that uses a random value still draws from its range, not from this number.
    if (pickup && pickup->itemData && durability) durability->setFixedValue(pickup->itemData->durability);
  }
}

Ref<ItemInfo> ItemDatabase::GetItemById(int id) { return Lookup(Indexed().m_ItemsById, id); }

Ref<ItemInfo> ItemDatabase::GetItemByName(const std::string& name) { return Lookup(Indexed().m_ItemsByName, name); }

bool ItemDatabase::TryGetItemById(int id, Ref<ItemInfo>& itemInfo) {
  // A miss overwrites itemInfo with null, so the caller's earlier value is lost.
  itemInfo = GetItemById(id);
  return static_cast<bool>(itemInfo);
}

bool ItemDatabase::TryGetItemByName(const std::string& name, Ref<ItemInfo>& itemInfo) {
  itemInfo = GetItemByName(name);
  return static_cast<bool>(itemInfo);
}

Ref<ItemInfo> ItemDatabase::GetItemAtIndex(int index) {
  const auto& items = Indexed().m_Items;
  // An empty list has no index to clamp to, so it is handled first. With 3 items, 9 gives the last
  // and -4 the first.
  return items.empty() ? nullptr : items[ClampInt(index, 0, GetItemCount() - 1)];
}

int ItemDatabase::IndexOfItem(int id) {
  const auto& items = Indexed().m_Items;
  // Searches the list and not the id map, because the position is wanted; it can be passed to
  // GetItemAtIndex.
  const auto found = std::ranges::find(items, id, &ItemInfo::m_Id);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

int ItemDatabase::GetItemCount() { return static_cast<int>(Indexed().m_Items.size()); }

std::vector<std::string> ItemDatabase::GetItemNames() { return NamesOf(Indexed().m_Items, &ItemInfo::m_Name); }

std::vector<std::string> ItemDatabase::GetItemNamesFull() {
  return NamesOf(Indexed().m_Items, [](Ref<ItemInfo> item) { return item->Category() + "/" + item->Name(); });
}

const std::vector<ItemCategory>& ItemDatabase::Categories() { return Indexed().m_Categories; }

std::vector<std::string> ItemDatabase::GetCategoryNames() { return NamesOf(Categories(), &ItemCategory::m_Name); }

const ItemCategory* ItemDatabase::GetCategoryByName(const std::string& name) {
  return FindNamed(Categories(), name, &ItemCategory::m_Name);
}

const ItemCategory* ItemDatabase::GetRandomCategory() {
  const auto& categories = Categories();
  // The upper bound is excluded, so 3 categories give an index from 0 to 2. The empty case is
  // caught before, as there would be nothing to point to.
  return categories.empty() ? nullptr : &categories[Random::Range(0, static_cast<int>(categories.size()))];
}

Ref<ItemInfo> ItemDatabase::GetRandomItemFromCategory(const std::string& categoryName) {
  const ItemCategory* category = GetCategoryByName(categoryName);
  return category ? Random::Pick(category->Items()) : nullptr;
}

const std::vector<ItemPropertyDefinition>& ItemDatabase::GetProperties() { return Indexed().m_ItemProperties; }

std::vector<std::string> ItemDatabase::GetPropertyNames() {
  return NamesOf(GetProperties(), &ItemPropertyDefinition::Name);
}

const ItemPropertyDefinition* ItemDatabase::GetPropertyByName(const std::string& name) {
  return FindNamed(GetProperties(), name, &ItemPropertyDefinition::Name);
}

const ItemPropertyDefinition* ItemDatabase::GetPropertyAtIndex(int index) {
  // Unlike GetItemAtIndex, this gives null for an index outside the list.
  return Extensions::IndexIsValid(GetProperties(), index) ? &GetProperties()[index] : nullptr;
}

}  // namespace Brackfell::Items
