#pragma once

#include <vector>

#include "data/tools/asset_single_get.h"
#include "engine/math/color.h"
#include "scenes/events/intrusion_event.h"

using ItemList = std::vector<engine::Ref<Thornvale::ItemData>>;

/// Items sorted into buckets by their value.
struct ItemValueLevel {
  ItemList m_100;    ///< Up to 100.
  ItemList m_1000;   ///< Up to 1000.
  ItemList m_10000;  ///< Up to 10000.
  ItemList m_Max;    ///< Above.

  static ItemValueLevel Of(const ItemList& items);
  static void Describe(engine::Type<ItemValueLevel>& type);
};

/// What the shop and the supply shop draw their goods from.
class ShopAsset : public AssetSingleGet<ShopAsset> {
 public:
  ItemList itemDatas;          ///< All that the shop may offer; every item, unless authored.
  ItemList m_一级物品列表;     ///< Those of tier 1,
  ItemList m_二级物品列表;     ///< 2,
  ItemList m_三级物品列表;     ///< 3,
  ItemList m_四级物品列表;     ///< 4
  ItemList m_五级物品列表;     ///< and 5.
  ItemList m_材料;             ///< Supplies: materials,
  ItemList m_食物;             ///< food,
  ItemList m_药剂;             ///< potions
  ItemList m_弹药;             ///< and ammunition.
  int m_商店免费刷新时间 = 0;  ///< Hours between free refreshes; the remote configuration's is the one in force.
  engine::Color m_类型颜色;    ///< Colour of an offer's type lines.

  static void Describe(engine::Type<ShopAsset>& type);

  /// Random item of a tier from 1 to 5, or of any tier for another number or an empty tier.
  engine::Ref<Thornvale::ItemData> f_随机物品(int tier) const;

  /// Lucky items: `count` supply lines from the list, mostly cheap ones.
  static std::vector<RewardInfo> f_暴击物品(const ItemList& items, int count);
  /// The same from the materials, the food, the potions and the ammunition.
  std::vector<RewardInfo> f_暴击材料(int count) const { return f_暴击物品(m_材料, count); }
  std::vector<RewardInfo> f_暴击食物(int count) const { return f_暴击物品(m_食物, count); }
  std::vector<RewardInfo> f_暴击药剂(int count) const { return f_暴击物品(m_药剂, count); }
  std::vector<RewardInfo> f_暴击弹药(int count) const { return f_暴击物品(m_弹药, count); }
  /// One line from a bucket that is not empty.
  static RewardInfo xx(const ItemList& bucket);

  /// Fetch the item list: every item of the resources.
  void 获取物品列表();
  /// Refresh the tier lists from `itemDatas`.
  void 刷新分类列表();

 private:
  void OnLoaded() override;
};
