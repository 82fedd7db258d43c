/*
 * Rebuilds the row of offers from the save when the window is enabled, and reads money, countdown
 * and button states afresh in every physics step. A change in those therefore shows by itself,
 * while a change in the list of offers needs a call of f_刷新 as long as the window stays open. The
 * two refresh buttons only pass the click on to PlayerShop.
 */
#include "frontend/shop/shop_panels.h"

#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "frontend/configuration/game_info_asset.h"
#include "frontend/shop/player_shop.h"
#include "frontend/shop/shop_lattice.h"

using namespace engine;
using namespace Thornvale;

namespace {

// Shows two units, both cut off rather than rounded: 125.5 minutes read "2h5m", and 5.5 read
// "5m30s". Zero or less gives dashes.
std::string CountdownText(float minutes) {
  if (minutes <= 0) return "<color=white>--------</color>";
  const int hours = TruncateToInt(minutes / 60);
  const float rest = minutes - static_cast<float>(hours * 60);
  if (hours >= 1) return fmt::format("{}h{}m", hours, TruncateToInt(rest));
  return fmt::format("{}m{}s", TruncateToInt(rest), TruncateToInt((rest - std::trunc(rest)) * 60));
}

}  // namespace

ENGINE_REGISTER(ShopPanels);

void ShopPanels::Describe(Type<ShopPanels>& type) {
  type.Field("latticeTemplate", &ShopPanels::latticeTemplate).Required();
  type.Field("m_广告刷新按钮", &ShopPanels::m_广告刷新按钮).Required();
  type.Field("m_免费刷新按钮", &ShopPanels::m_免费刷新按钮).Required();
  type.Field("m_免费刷新时间", &ShopPanels::m_免费刷新时间).Required();
  type.Field("m_金币", &ShopPanels::m_金币).Required();
  type.Field("m_金玉米", &ShopPanels::m_金玉米).Required();
}

void ShopPanels::OnFirstFrame() {
  m_广告刷新按钮->onClick.Add([] { PlayerShop::Instance()->f_广告刷新(); });
  m_免费刷新按钮->onClick.Add([] { PlayerShop::Instance()->f_免费刷新(); });
  GetComponent<ui::CanvasGroup>()->alpha = 1;
  latticeTemplate->Owner()->SetActive(false);
}

void ShopPanels::OnEnabled() { f_刷新(); }

void ShopPanels::f_刷新() {
  // At once, since a cell finds its offer by its place among its siblings.
  for (const Ref<ShopLattice> cell : GetComponentsInChildren<ShopLattice>(Inactive::kInclude)) {
    // The search includes inactive objects, so it also finds the hidden template, which must
    // survive to be copied below.
    if (cell != latticeTemplate) DestroyImmediately(cell->Owner());
  }
  // Copies join the template's parent in the order of the save's list. With the template as child
  // 0, the first offer becomes child 1.
  for (const std::shared_ptr<ShopItemData>& offer : PlayerData::Get()->shop->m_物品列表) {
    Instantiate(latticeTemplate, latticeTemplate->Owner()->Parent())
        ->f_刷新(ItemData::Get(offer->item_id), offer->quantity);
  }
}

void ShopPanels::OnPhysicsStep() {
  const std::shared_ptr<PlayerData> playerData = PlayerData::Get();
  m_金币->text = std::to_string(playerData->m_金币);
  m_金玉米->text = std::to_string(playerData->m_金玉米);
  m_免费刷新时间->Owner()->SetActive(true);
  m_免费刷新时间->text = CountdownText(PlayerShop::MinutesToFreeRefresh());
  // Dimmed until the countdown runs out, since a click before then does nothing.
  m_免费刷新按钮->interactable = PlayerShop::m_免费刷新();
  m_广告刷新按钮->Owner()->SetActive(GameInfoAsset::Instance()->bateInfo->m_开启广告);
}
