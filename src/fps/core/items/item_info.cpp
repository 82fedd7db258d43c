/*
 * Describes the authored fields of an item definition and reads its ammunition data from the
 * property list by name, going through the item database to turn an ammunition id into a
 * definition.
 */
#include "fps/core/items/item_info.h"

#include <algorithm>

#include "engine/prelude.h"
#include "engine/ui/sprite.h"
#include "fps/core/items/item_database.h"

using namespace engine;

namespace Brackfell::Items {

ENGINE_REGISTER(ItemInfo);

// m_Category is left out because the database fills it in from the category that lists the item.
void ItemInfo::Describe(Type<ItemInfo>& type) {
  type.Field("m_Name", &ItemInfo::m_Name).Required();
  type.Field("m_Id", &ItemInfo::m_Id);
  type.Field("m_Icon", &ItemInfo::m_Icon);
  type.Field("m_Description", &ItemInfo::m_Description);
  type.Field("m_Pickup", &ItemInfo::m_Pickup);
  type.Field("m_StackSize", &ItemInfo::m_StackSize);
  type.Field("m_Properties", &ItemInfo::m_Properties);
}

// The pointer leads into m_Properties, so writing through it changes the definition itself, and
// adding or removing properties may invalidate it.
ItemPropertyInfo* ItemInfo::FindProperty(std::string_view name) {
  const auto found = std::ranges::find(m_Properties, name, &ItemPropertyInfo::m_Name);
  return found == m_Properties.end() ? nullptr : &*found;
}

int ItemInfo::f_子弹() {
  const ItemPropertyInfo* ammo = FindProperty(kAmmo);
  // A property with a random value is drawn again on each call, so two calls may differ.
  return ammo ? ammo->GetAsInteger() : 0;
}

Ref<ItemInfo> ItemInfo::f_子弹对象() {
  const ItemPropertyInfo* ammo_type = FindProperty(kAmmoType);
  // The property's number is used as an item id; an id that the database doesn't know gives null.
  return ammo_type ? ItemDatabase::GetItemById(ammo_type->GetAsInteger()) : nullptr;
}

void ItemInfo::测试() {
  if (const auto ammunition = f_子弹对象()) Log::Info("{}", ammunition->Name());
}

}  // namespace Brackfell::Items
