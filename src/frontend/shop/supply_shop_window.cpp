/*
 * Each button hands Offer a pointer to the ShopAsset method that draws its goods, together with a
 * prompt. Offer hides the window and asks for the advertisement with Pay as the reward callback.
 * Pay then fills the rewards box and opens its panel.
 */
#include "frontend/shop/supply_shop_window.h"

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/tools/custom_tools.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "frontend/ads/ad_network_script.h"
#include "frontend/shop/rewards.h"
#include "frontend/shop/shop_asset.h"

using namespace engine;
using namespace Thornvale;

namespace {

constexpr int kUidLength = 8;

}  // namespace

ENGINE_REGISTER(L_补给商店窗口);

void L_补给商店窗口::Describe(Type<L_补给商店窗口>& type) {
  type.Field("m_材料获取", &L_补给商店窗口::m_材料获取).Required();
  type.Field("m_食物获取", &L_补给商店窗口::m_食物获取).Required();
  type.Field("m_药剂获取", &L_补给商店窗口::m_药剂获取).Required();
  type.Field("m_弹药获取", &L_补给商店窗口::m_弹药获取).Required();
}

void L_补给商店窗口::OnFirstFrame() {
  m_材料获取->onClick.Add(this, &L_补给商店窗口::f_材料获取);
  m_食物获取->onClick.Add(this, &L_补给商店窗口::f_食物获取);
  m_药剂获取->onClick.Add(this, &L_补给商店窗口::f_药剂获取);
  m_弹药获取->onClick.Add(this, &L_补给商店窗口::f_弹药获取);
}

void L_补给商店窗口::OnEnabled() { Owner()->MakeLastSibling(); }

void L_补给商店窗口::f_材料获取() { Offer(&ShopAsset::f_暴击材料, "看广告获得【材料】补给。"); }
void L_补给商店窗口::f_食物获取() { Offer(&ShopAsset::f_暴击食物, "看广告获得【食物】补给。"); }
void L_补给商店窗口::f_药剂获取() { Offer(&ShopAsset::f_暴击药剂, "看广告获得【药剂】补给。"); }
void L_补给商店窗口::f_弹药获取() { Offer(&ShopAsset::f_暴击弹药, "看广告获得【弹药】补给。"); }

void L_补给商店窗口::Offer(Draw draw, const std::string& prompt) {
  Owner()->SetActive(false);
  // The callback captures draw alone and Pay is static, so paying out uses no member of the window
  // just hidden.
  AdNetworkScript::f_奖励({this, [draw] { Pay(draw); }}, prompt);
}

void L_补给商店窗口::Pay(Draw draw) {
  InventoryData& box = *Rewards::Instance->rewardsInv;
  // Emptied first, so the panel shows this draw and nothing left from an earlier one.
  box.RemoveAll();
  for (const RewardInfo& line : (*ShopAsset::Instance().*draw)(Random::Range(3, 6))) {
    const ItemData& item = *line.m_物品对象;
    // The random string is made inside the loop, so each line gets a uid of its own.
    box.AddItem(item.GetName(), line.m_数量, item.durability, CustomTools::随机字符串(kUidLength), item.m_弹药);
  }
  Rewards::Instance->openRewardsPanle();
}
