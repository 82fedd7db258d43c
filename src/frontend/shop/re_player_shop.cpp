/*
 * Exposes the facility's shop type, item groups and value buckets to authors; there is no other
 * behaviour here.
 */
#include "frontend/shop/re_player_shop.h"

#include "data/items/group_data.h"

ENGINE_REGISTER(RePlayerShop);

void RePlayerShop::Describe(engine::Type<RePlayerShop>& type) {
  type.Field("rePlayerShopType", &RePlayerShop::rePlayerShopType);
  type.Field("groupDatas", &RePlayerShop::groupDatas);
  type.Field("itemValueLevel", &RePlayerShop::itemValueLevel);
}
