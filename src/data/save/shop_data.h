#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/describable.h"

/// One offer of the shop.
struct ShopItemData {
  std::string item_id;
  int quantity = 0;  ///< Sold together, at one price.

  static void Describe(engine::Type<ShopItemData>& type);
};

/// The shop of a save.
struct ShopData {
  std::vector<float> m_免费刷新记录;  ///< Free refreshes: the total game hours of each.
  std::vector<float> m_广告刷新记录;  ///< Refreshes by advertisement: the play time of each, in seconds.
  std::vector<std::shared_ptr<ShopItemData>> m_物品列表;  ///< The offers, in the order shown.

  static void Describe(engine::Type<ShopData>& type);
};
