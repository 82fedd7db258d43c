/*
 * Fills and refreshes the shop's offers and prices the sell box. The offers and refresh times live
 * in the save, so this component holds little more than the box. Open prepares both a frame after
 * the start; later a free or an advertised refresh leads to f_刷新商店列表, which replaces the list and
 * updates the panels.
 */
#include "frontend/shop/player_shop.h"

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "data/tools/custom_tools.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "frontend/ads/ad_network_script.h"
#include "frontend/configuration/cdn.h"
#include "frontend/shop/sell_store_panel.h"
#include "frontend/shop/shop_asset.h"
#include "frontend/shop/shop_panels.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "survival_ui/menus/pause_panel.h"
#include "survival_ui/the_ui.h"

using namespace engine;
using namespace Thornvale;

namespace {

constexpr int kOfferCount = 5;
constexpr int kSellSlots = 12;
constexpr float kMinutesPerHour = 60;

// Tries the highest tier first and moves down when a roll fails; tier 1 needs no roll.
int DrawTier() {
  if (CustomTools::概率运算(1, 10000)) return 5;
  if (CustomTools::概率运算(1, 1000)) return 4;
  if (CustomTools::概率运算(1, 100)) return 3;
  return CustomTools::概率运算(1, 100) ? 2 : 1;
}

}  // namespace

ENGINE_REGISTER(PlayerShop);

ShopData& PlayerShop::shopData() { return *PlayerData::Get()->shop; }

void PlayerShop::OnFirstFrame() {
  After(0, [this] { Open(); });
}

void PlayerShop::Open() {
  sellShop = InventoryData::Get(InventoryType::Shop, sellShopID);
  // Offers whose item cannot be found are dropped, since _等级排序 uses the looked-up item without a
  // test.
  std::erase_if(shopData().m_物品列表, [](const auto& offer) { return !offer || !ItemData::Get(offer->item_id); });
  // With no record the wait is 0, so a new save gets its first offers here.
  if (shopData().m_免费刷新记录.empty()) f_免费刷新();
}

float PlayerShop::MinutesToFreeRefresh() {
  if (shopData().m_免费刷新记录.empty()) return 0;
  const auto interval = static_cast<float>(CDN::bate()->m_商店免费刷新时间);
  // Total time counts hours. With an interval of 4, a last refresh at 10 and a present time of 12,
  // this gives 240 + 600 - 720 = 120 minutes.
  return interval * kMinutesPerHour + shopData().m_免费刷新记录.back() * kMinutesPerHour -
         PlayerData::Get()->GetTotalTime() * kMinutesPerHour;
}

void PlayerShop::f_免费刷新() {
  // Both tests come before the record is written, so a refused save does not use up the free
  // refresh.
  if (!m_免费刷新() || !PausePanel::Instance()->TrySave()) return;
  shopData().m_免费刷新记录.push_back(PlayerData::Get()->GetTotalTime());
  f_刷新商店列表();
  After(0, [] { TheGame::Get()->Save(); });
}

void PlayerShop::f_广告刷新() {
  shopData().m_广告刷新记录.push_back(PlayerData::Get()->play_time);
  // The new list is drawn by the reward callback. The free record is untouched, so the wait for a
  // free refresh does not start again.
  AdNetworkScript::f_奖励({this, &PlayerShop::f_刷新商店列表}, "看广告，立即刷新商品列表。");
}

void PlayerShop::f_刷新商店列表() {
  std::vector<std::shared_ptr<ShopItemData>>& offers = shopData().m_物品列表;
  offers.clear();
  for (int i = 0; i < kOfferCount; ++i) {
    // Draws are independent, so the same item can be offered twice.
    offers.push_back(std::make_shared<ShopItemData>(f_分配(ShopAsset::Instance()->f_随机物品(DrawTier()))));
  }
  // Highest tier first. Equal tiers compare as 1 both ways, which counts as "not before", so they
  // keep the order in which they were drawn.
  std::ranges::stable_sort(offers, [](const auto& x, const auto& y) { return _等级排序(*x, *y) < 0; });
  TheUI::Get()->shopPanels->f_刷新();
}

ShopItemData PlayerShop::f_分配(Ref<ItemData> item) {
  const bool single = item->type == ItemType::Equipment || item->m_定义类型.m_图纸;
  return {item->GetName(), single ? 1 : item->inventory_max};
}

int PlayerShop::_等级排序(const ShopItemData& x, const ShopItemData& y) {
  return ItemData::Get(x.item_id)->level > ItemData::Get(y.item_id)->level ? -1 : 1;
}

void PlayerShop::openSellPanle() {
  const Ref<SellStorePanel> panel = TheUI::Get()->sellStorePanel;
  panel->ShowStorage(PlayerCharacter::Instance(), sellShopID, kSellSlots);
  panel->tile->text = "--售卖--";
}

int PlayerShop::f_售卖价格() const {
  if (!sellShop) return 0;
  int price = 0;
  for (const auto& [slot, entry] : sellShop->items) {
    if (SellStorePanel::IsSellable(*entry)) price += entry->sellCost();
  }
  return price;
}
