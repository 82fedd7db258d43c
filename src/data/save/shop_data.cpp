/*
 * Registers the fields of a shop and of its offers with the reflection system, each under its own
 * member name.
 */
#include "data/save/shop_data.h"

#include "engine/reflect/type.h"

using namespace engine;

void ShopItemData::Describe(Type<ShopItemData>& type) {
  type.Field("item_id", &ShopItemData::item_id);
  type.Field("quantity", &ShopItemData::quantity);
}

void ShopData::Describe(Type<ShopData>& type) {
  type.Field("m_免费刷新记录", &ShopData::m_免费刷新记录);
  type.Field("m_广告刷新记录", &ShopData::m_广告刷新记录);
  type.Field("m_物品列表", &ShopData::m_物品列表);
}
