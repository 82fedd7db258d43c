#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "frontend/shop/shop_asset.h"

namespace Thornvale {
class GroupData;
}

enum class RePlayerShopType {
  no = 0,
  补给商店 = 10,  ///< Supply shop.
  研发商店 = 20,  ///< Research shop.
};
ENGINE_ENUM(RePlayerShopType, no, 补给商店, 研发商店);

/// Marks a facility whose buttons open the supply shop. Its fields are notes for authors.
class RePlayerShop : public engine::Component {
 public:
  RePlayerShopType rePlayerShopType = RePlayerShopType::no;
  std::vector<engine::Ref<Thornvale::GroupData>> groupDatas;
  ItemValueLevel itemValueLevel;

  static void Describe(engine::Type<RePlayerShop>& type);
};
