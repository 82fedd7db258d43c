/*
 * Holds the item pools and draws goods from them. Loading fills the item list if it was left empty
 * and then sorts it into tiers, from which f_随机物品 picks shop offers. Supply lines take another
 * path: f_暴击物品 sorts the given list by value, and DrawBucket rolls for a bucket per line.
 */
#include "frontend/shop/shop_asset.h"

#include "data/items/item_data.h"
#include "data/tools/custom_tools.h"
#include "engine/prelude.h"

using namespace engine;
using Thornvale::ItemData;

namespace {

// The position is the tier less one, so tier 3 is at index 2.
constexpr std::array kTierLists = {&ShopAsset::m_一级物品列表, &ShopAsset::m_二级物品列表, &ShopAsset::m_三级物品列表,
                                   &ShopAsset::m_四级物品列表, &ShopAsset::m_五级物品列表};
constexpr int kLineNumberLength = 6;

bool IsTier(int tier) { return tier >= 1 && tier <= std::ssize(kTierLists); }

// Rolls from the dearest bucket down. A lucky roll on an empty bucket is not lost outright, as the
// cheaper rolls still follow. The result may be empty when the list has no cheap items; the caller
// must deal with that.
const ItemList& DrawBucket(const ItemValueLevel& buckets) {
  if (CustomTools::概率运算(1, 1000) && !buckets.m_Max.empty()) return buckets.m_Max;
  if (CustomTools::概率运算(5, 100) && !buckets.m_10000.empty()) return buckets.m_10000;
  if (CustomTools::概率运算(15, 100) && !buckets.m_1000.empty()) return buckets.m_1000;
  return buckets.m_100;
}

}  // namespace

ItemValueLevel ItemValueLevel::Of(const ItemList& items) {
  ItemValueLevel buckets;
  for (const Ref<ItemData> item : items) {
    // Upper limits are inclusive: 100 goes to m_100, 101 and 1000 to m_1000, and 10001 to m_Max.
    const int value = item->m_价值;
    (value <= 100     ? buckets.m_100
     : value <= 1000  ? buckets.m_1000
     : value <= 10000 ? buckets.m_10000
                      : buckets.m_Max)
        .push_back(item);
  }
  return buckets;
}

void ItemValueLevel::Describe(Type<ItemValueLevel>& type) {
  type.Field("m_100", &ItemValueLevel::m_100);
  type.Field("m_1000", &ItemValueLevel::m_1000);
  type.Field("m_10000", &ItemValueLevel::m_10000);
  type.Field("m_Max", &ItemValueLevel::m_Max);
}

ENGINE_REGISTER(ShopAsset);

void ShopAsset::Describe(Type<ShopAsset>& type) {
  type.Field("itemDatas", &ShopAsset::itemDatas);
  type.Field("m_材料", &ShopAsset::m_材料).Required();
  type.Field("m_食物", &ShopAsset::m_食物).Required();
  type.Field("m_药剂", &ShopAsset::m_药剂).Required();
  type.Field("m_弹药", &ShopAsset::m_弹药).Required();
  type.Field("m_商店免费刷新时间", &ShopAsset::m_商店免费刷新时间);
  type.Field("m_类型颜色", &ShopAsset::m_类型颜色);
}

void ShopAsset::OnLoaded() {
  // Derived at every load, so that the tiers cannot fall behind the items.
  if (itemDatas.empty()) 获取物品列表();
  刷新分类列表();
}

void ShopAsset::获取物品列表() { itemDatas = Content::LoadAll<ItemData>(); }

void ShopAsset::刷新分类列表() {
  // Without clearing, a second call would list the items twice.
  for (const auto list : kTierLists) (this->*list).clear();
  for (const Ref<ItemData> item : itemDatas) {
    // Items of other levels are in no tier list, but can still come up when f_随机物品 falls back to
    // itemDatas.
    if (IsTier(item->level)) (this->*kTierLists[item->level - 1]).push_back(item);
  }
}

Ref<ItemData> ShopAsset::f_随机物品(int tier) const {
  const ItemList& list = IsTier(tier) ? this->*kTierLists[tier - 1] : itemDatas;
  return Random::Pick(list.empty() ? itemDatas : list);
}

std::vector<RewardInfo> ShopAsset::f_暴击物品(const ItemList& items, int count) {
  // Sorted once for all the lines, since the list does not change between draws.
  const ItemValueLevel buckets = ItemValueLevel::Of(items);
  std::vector<RewardInfo> lines;
  for (int i = 0; i < count && !items.empty(); ++i) {
    const ItemList& bucket = DrawBucket(buckets);
    // Falls back to the full list, as xx needs a bucket with something in it.
    lines.push_back(xx(bucket.empty() ? items : bucket));
  }
  return lines;
}

RewardInfo ShopAsset::xx(const ItemList& bucket) {
  RewardInfo line{Random::Pick(bucket)};
  line.m_物品对象编号 = CustomTools::随机字符串(kLineNumberLength);
  // Items that do not stack come singly.
  line.m_数量 = line.m_物品对象->inventory_max == 1 ? 1 : Random::Range(2, 9);
  return line;
}
