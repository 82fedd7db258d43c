/*
 * Checks the shelter's shop by its effects on the save: which offers it holds, where bought goods
 * go, how the refresh clock reads and what selling pays. Tests with fixed offers call StockShop
 * before EnterShelter, because entering the scene reads the list from the save. Buying then goes
 * through the price button of a ShopLattice, and goods land in the bar, the worn bag or on the
 * ground, in that order. The last tests cover supply draws and the reward log without that scene.
 */
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "data/the_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frontend/ads/reward_manage.h"
#include "frontend/configuration/cdn.h"
#include "frontend/shop/player_shop.h"
#include "frontend/shop/sell_store_panel.h"
#include "frontend/shop/shop_asset.h"
#include "frontend/shop/shop_lattice.h"
#include "frontend/shop/shop_panels.h"
#include "scenes/events/attack_warning.h"
#include "support/fixture.h"
#include "support/journey.h"
#include "survival/game/the_audio.h"
#include "survival/game/the_game.h"
#include "survival/player/player_sur.h"
#include "survival_ui/the_ui.h"
#include "world/objects/item.h"

namespace {

using namespace engine;
using namespace support;
using namespace Thornvale;

void EnterShelter() {
  LoadScene("避难所");
  Step(5);
}

// Call this before EnterShelter. The one refresh recorded at hour 0 keeps the shop from drawing
// its own first list over these offers.
void StockShop(std::initializer_list<ShopItemData> offers) {
  ShopData& shop = *PlayerData::Get()->shop;
  shop.m_免费刷新记录 = {0};
  for (const ShopItemData& offer : offers) shop.m_物品列表.push_back(std::make_shared<ShopItemData>(offer));
}

TEST(Shop, OffersStacksButSingleEquipmentAndBlueprints) {
  TheData::LoadTables("");
  EXPECT_EQ(PlayerShop::f_分配(ItemData::Get("木材")).quantity, ItemData::Get("木材")->inventory_max);
  for (const char* id : {"铁斧", "护甲图纸"}) {
    // A stack limit of 5 shows that the quantity of 1 comes from the kind of item and not from its
    // limit.
    ItemData::Get(id)->inventory_max = 5;
    EXPECT_EQ(PlayerShop::f_分配(ItemData::Get(id)).quantity, 1) << id;
  }
}

TEST(Shop, ANewSaveGetsItsFirstListThoughTheLastVisitWarnedOfAnAttack) {
  // This flag is static and outlives a scene, so a warning from an earlier visit may still be set
  // when a new save enters.
  L_碉堡怪物来袭提示::m_怪物即将来袭 = true;
  EnterShelter();
  EXPECT_EQ(PlayerData::Get()->shop->m_物品列表.size(), 5);
  EXPECT_EQ(PlayerData::Get()->shop->m_免费刷新记录.size(), 1);
}

TEST(Shop, ForgetsUnknownOffersAndDropsGoodsThatFitNowhere) {
  // No item has the id "withdrawn", so entering the shelter removes that offer and leaves one.
  StockShop({{"withdrawn", 1}, {"齿轮", 2}});
  EnterShelter();
  ASSERT_EQ(PlayerData::Get()->shop->m_物品列表.size(), 1);
  // Fills the bar and the worn bag with axes until AddItem finds no slot. A null bag is skipped.
  for (const auto& inventory : {InventoryData::Get(InventoryType::Inventory, 0), PlayerSur::f_已装备背包空间数据()}) {
    while (inventory && inventory->AddItem("石斧", 1) != InventoryData::kNoSlot) continue;
  }

  PlayerData::Get()->m_金币 = 100'000;
  TheUI::Get()->shopPanels->Owner()->SetActive(true);
  Step();
  Scene::Find<ShopLattice>()->m_售价按钮->onClick.Invoke();
  // Both gears must lie in one drop of quantity 2, not in two drops.
  EXPECT_EQ(std::ranges::count_if(Scene::FindAll<Item>(),
                                  [](Ref<Item> drop) { return drop->data->id == "齿轮" && drop->quantity == 2; }),
            1);
}

TEST(Shop, PutsGoodsThatTheBarCannotTakeIntoTheWornBag) {
  StockShop({{"齿轮", 2}});
  EnterShelter();
  const auto bar = InventoryData::Get(InventoryType::Inventory, 0);
  while (bar->AddItem("石斧", 1) != InventoryData::kNoSlot) continue;
  const auto bag = PlayerSur::f_已装备背包空间数据();
  ASSERT_TRUE(bag);

  // The gold covers exactly two gears at full value, so a balance of 0 proves the price charged.
  PlayerData::Get()->m_金币 = ItemData::Get("齿轮")->m_价值 * 2;
  TheUI::Get()->shopPanels->Owner()->SetActive(true);
  Step();
  Scene::Find<ShopLattice>()->m_售价按钮->onClick.Invoke();
  EXPECT_EQ(bag->CountItem("齿轮"), 2);
  EXPECT_EQ(bar->CountItem("齿轮"), 0);
  EXPECT_EQ(PlayerData::Get()->m_金币, 0);
  EXPECT_TRUE(PlayerData::Get()->shop->m_物品列表.empty());
  EXPECT_TRUE(std::ranges::none_of(Scene::FindAll<Item>(), [](Ref<Item> drop) { return drop->data->id == "齿轮"; }));
}

TEST(Shop, CountsDownInHoursThenInMinutesAndSeconds) {
  StockShop({});
  EnterShelter();
  // The pause keeps the clock from running on while the test sets day_time by hand.
  TheGame::Get()->Pause();
  CDN::bate()->m_商店免费刷新时间 = 4;
  // The last refresh at hour 10 plus 4 hours makes the next one due at 14. At 12.5 there are 1.5
  // hours left, shown as 1h30m. At 13.99 there is 0.01 of an hour left, or 36 seconds.
  PlayerData::Get()->shop->m_免费刷新记录 = {10};
  const Ref<ShopPanels> window = TheUI::Get()->shopPanels;
  window->Owner()->SetActive(true);
  const struct {
    float now;
    const char* shown;
  } cases[] = {{12.5F, "1h30m"}, {13.99F, "0m36s"}, {14, "<color=white>--------</color>"}};
  for (const auto& [now, shown] : cases) {
    PlayerData::Get()->day_time = now;
    Step(2);
    EXPECT_EQ(window->m_免费刷新时间->text, shown) << now;
  }
}

TEST(Shop, SellingLeavesWhatNobodyBuys) {
  EnterShelter();
  // A new save has 1000 gold, so the five pieces bring in 20, or 4 each. That is a tenth of 47,
  // cut to whole gold for each piece. A tenth of the total of 235 would have given 23.
  ItemData::Get("木材")->m_价值 = 47;
  InventoryData& box = *PlayerShop::Instance()->sellShop;
  box.AddItem("木材", 5);
  box.AddItem("小背包", 1);
  TheUI::Get()->sellStorePanel->f_售卖();
  EXPECT_EQ(PlayerData::Get()->m_金币, 1020);
  EXPECT_FALSE(box.HasItem("木材"));
  EXPECT_TRUE(box.HasItem("小背包"));
  const TheAudio::Channel paid = TheAudio::Get()->GetChannel(SellStorePanel::kSoundChannel);
  ASSERT_TRUE(paid) << "the gold comes in without a sound";
  EXPECT_EQ(paid->clip, Content::Load<AudioClip>("ui/coins"));
}

TEST(Supplies, AreMostlyCheapAndComeEvenFromAListWithNothingCheap) {
  TheData::LoadTables("");
  const Ref<ItemData> cheap = ItemData::Get("木材");
  const Ref<ItemData> dear = ItemData::Get("铁斧");
  // The two values sit on either side of the limit: 100 still counts as cheap and 101 does not.
  // Cheap lines hold 2 to 8 pieces, dear ones a single piece.
  cheap->m_价值 = 100;
  dear->m_价值 = 101;
  int dear_lines = 0;
  for (const RewardInfo& line : ShopAsset::f_暴击物品({cheap, dear}, 2000)) {
    const bool is_dear = line.m_物品对象 == dear;
    dear_lines += is_dear ? 1 : 0;
    EXPECT_TRUE(is_dear ? line.m_数量 == 1 : line.m_数量 >= 2 && line.m_数量 <= 8) << line.m_数量;
  }
  // The draw is random, so the count of dear lines is only held near 16 percent of 2000.
  EXPECT_NEAR(dear_lines, 320, 70);
  // With nothing cheap to draw from, the list must still come back with all 5 lines.
  EXPECT_EQ(ShopAsset::f_暴击物品({dear}, 5).size(), 5);
}

TEST(RewardManage, ShowsItsClockAndWhatIsLoggedOnceItExists) {
  // There is no panel yet, so this line is dropped and not kept for later, as the text checked
  // below shows.
  RewardManage::Log("too early");
  const auto panel = Build<RewardManage>(R"(
extends: ui/canvas
components: {RewardManage: {m_时间: ./Clock, m_信息: ./Lines}}
children: [{name: Clock, extends: ui/label}, {name: Lines, extends: ui/label, with: {text: ""}}])");
  StepSeconds(2);
  RewardManage::Log("loaded");
  RewardManage::Log("shown");
  EXPECT_EQ(panel->m_信息->text, "loaded\nshown\n");
  EXPECT_NEAR(std::stof(panel->m_时间->text), 2, 0.1);
}

}  // namespace
