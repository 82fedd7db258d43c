#pragma once

#include <memory>

#include "data/save/shop_data.h"
#include "data/tools/component_single_get.h"

namespace Thornvale {
class InventoryData;
class ItemData;
}  // namespace Thornvale

/// The shelter's shop: five offers that stay until they are refreshed, and the sell box.
class PlayerShop : public ComponentSingleGet<PlayerShop> {
 public:
  static constexpr char sellShopID[] = "SellShop_Player";

  std::shared_ptr<Thornvale::InventoryData> sellShop;  ///< The sell box; null during the first frame.

  /// Game minutes until the next free refresh; 0 or less when it is available.
  static float MinutesToFreeRefresh();
  /// Free refresh: whether one is available.
  static bool m_免费刷新() { return MinutesToFreeRefresh() <= 0; }
  /// Refresh for free, where the game may be saved, and save it.
  void f_免费刷新();
  /// Refresh for an advertisement.
  void f_广告刷新();
  /// Refresh the shop's list.
  void f_刷新商店列表();
  /// Allot: the offer for an item, which is one piece of equipment or one blueprint, or else a full stack.
  static ShopItemData f_分配(engine::Ref<Thornvale::ItemData> item);
  /// Order by tier: -1 if `x` belongs before `y`, else 1.
  static int _等级排序(const ShopItemData& x, const ShopItemData& y);

  void openSellPanle();
  /// Sell price of what the box holds.
  int f_售卖价格() const;
  std::shared_ptr<Thornvale::InventoryData> inventoryData() const { return sellShop; }

 private:
  void OnFirstFrame() override;
  void Open();
  static ShopData& shopData();
};
