/*
 * Trades with the shop, the supplies and the field events, comparing what the panels show with the
 * save behind them. The first run, not on a phone, buys, refreshes and sells, and finds no video
 * to watch. The second, on a phone, starts from the save that the first left, watches videos for
 * rewards and meets the daily limit. A local server stands for the log endpoint in both, so that
 * the report of the start can be counted.
 */
#include <chrono>
#include <thread>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/field_event_data.h"
#include "data/save/player_data.h"
#include "data/save/shop_data.h"
#include "engine/platform/platform.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "frontend/ads/ad_settings.h"
#include "frontend/configuration/cdn.h"
#include "frontend/configuration/game_info_asset.h"
#include "frontend/shop/player_shop.h"
#include "frontend/shop/re_player_shop.h"
#include "frontend/shop/shop_lattice.h"
#include "frontend/shop/shop_panels.h"
#include "kit/homestead.h"
#include "kit/survival_screen.h"
#include "kit/touch_targets.h"
#include "kit/walking.h"
#include "scenes/events/field_event_lattice.h"
#include "scenes/events/gate.h"
#include "support/fixture.h"
#include "support/journey.h"
#include "support/loopback_server.h"
#include "survival/player/player_sur.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/the_ui.h"

namespace {

using namespace engine;
using namespace support;
using namespace Thornvale;

PlayerData& Save() { return *PlayerData::Get(); }
// A reference to the live list, so a caller that wants to compare before and after has to copy it
// first.
std::vector<std::shared_ptr<ShopItemData>>& Offers() { return Save().shop->m_物品列表; }
InventoryData& RewardsBox() { return *PlayerSur::f_奖励栏数据(); }

/// The panels of the trade are the phone's at every size, so every one of them has targets a thumb can hit.
void CheckedPanel(Driver& game, const std::string& moment) {
  CheckedPicture(game, moment);
  ExpectTouchSized(moment);
}

void BuyTheSecondOffer(Driver& game) {
  ASSERT_EQ(Offers().size(), 5);
  // Copies the pointers, not the offers. Later comparisons therefore ask whether the very same
  // offers are still there, in the same order.
  const auto before = Offers();
  const ShopItemData offer = *before[1];
  const int price = ItemData::Get(offer.item_id)->m_价值 * offer.quantity;
  const auto button = [] {
    // The second offer is index 1 in the list but child 2 in the window. The button is looked up
    // again for each click, so none is kept across a change of the list.
    return Scene::FindObject("Shop/Window/Body/Offers")->Child(2)->GetComponent<ShopLattice>()->m_售价按钮;
  };

  const int carried = CountCarried(offer.item_id);
  // One coin short must change neither the offers nor what is carried. The exact price, set
  // further down, must buy and leave 0.
  Save().m_金币 = price - 1;
  game.Click(button());
  game.WaitForText("金币不足！");
  game.Click("知道了");
  EXPECT_EQ(Offers(), before);
  EXPECT_EQ(CountCarried(offer.item_id), carried);

  Save().m_金币 = price;
  StepSeconds(0.5F);
  game.Click(button());
  game.WaitForText(fmt::format("购买了{}X{}", offer.item_id, offer.quantity));
  EXPECT_EQ(Save().m_金币, 0);
  EXPECT_EQ(CountCarried(offer.item_id), carried + offer.quantity);
  EXPECT_THAT(Offers(), testing::ElementsAre(before[0], before[2], before[3], before[4]));
}

// Counts on BuyTheSecondOffer having left four offers, so that a refresh shows as a return to
// five.
void RefreshForFree(Driver& game) {
  const auto offered = [] { return TheUI::Get()->shopPanels->m_免费刷新按钮->interactable; };
  game.WaitForText("23h");
  EXPECT_FALSE(offered());
  game.Click("免费刷新");
  EXPECT_EQ(Offers().size(), 4) << "it is too early";

  // Puts the last refresh 24 hours further back instead of waiting a day. The countdown then turns
  // to dashes and the button can be used.
  Save().shop->m_免费刷新记录.back() -= 24;
  game.WaitForText("--------");
  EXPECT_TRUE(offered());
  game.Click("免费刷新");
  EXPECT_EQ(Offers().size(), 5);
  game.WaitForText("23h59m");
}

void SellSteel(Driver& game) {
  GiveItem("钢锭", 3);
  GiveItem("小背包");
  // A piece sells for a tenth of its value: at a value of 200, three would bring 3 * 20 = 60.
  const int price = 3 * (ItemData::Get("钢锭")->m_价值 / 10);
  game.Click("出售");
  game.WaitForText("售卖价格:0");
  // The backpack is refused, so the price that follows must count the steel alone.
  game.Drag(CellWith("小背包"), EmptyCell("SellBox"));
  game.WaitForText("小背包不能出售！");
  game.Drag(CellWith("钢锭"), EmptyCell("SellBox"));
  game.WaitForText(fmt::format("售卖价格:{}", price));
  CheckedPanel(game, "sell");
  game.Click("全部售出");
  // Equality, not a gain: the sale has to start from no coins, as it does after StartWith({}).
  EXPECT_EQ(Save().m_金币, price);
  EXPECT_EQ(CountCarried("钢锭"), 0);
  game.WaitForText("售卖价格:0");
}

void AskForSupplies(Driver& game, const std::string& kind) {
  VisitFacility(game, Scene::Find<RePlayerShop>(), "使用");
  game.Click(kind);
}

void WatchVideo(Driver& game) {
  game.Click("观看");
  // The countdown must be seen before its absence is awaited, or the second wait could pass before
  // the video had begun.
  game.WaitForText("秒后获得奖励");
  game.WaitForNoText("秒后获得奖励");
  EXPECT_EQ(Time::Scale(), 1);
}

void GetSuppliesForAVideo(Driver& game) {
  VisitFacility(game, Scene::Find<RePlayerShop>(), "使用");
  CheckedPanel(game, "supplies");
  game.Click("材料");
  game.WaitForText("看广告获得【材料】补给。");
  CheckedPanel(game, "offer");
  game.Click("观看");
  CheckedPanel(game, "video");
  game.Click("放弃奖励");
  // Time is allowed to pass after giving up, so that a reward arriving late would be noticed too.
  StepSeconds(6);
  EXPECT_EQ(RewardsBox().GetItemCount(), 0);

  // A leftover stone shows that new rewards replace the contents of the box and are not added to
  // them.
  RewardsBox().AddItem("石头", 1);
  AskForSupplies(game, "食物");
  WatchVideo(game);
  game.WaitForText("--战利品--");
  EXPECT_FALSE(RewardsBox().HasItem("石头"));
  EXPECT_GE(RewardsBox().GetItemCount(), 3);
  for (const auto& [slot, entry] : RewardsBox().items)
    EXPECT_THAT(ShopAsset::Instance()->m_食物, testing::Contains(entry->GetItem()));
  CheckedPanel(game, "rewards");
  game.Click("全部拾取");
  EXPECT_EQ(RewardsBox().GetItemCount(), 0);
  game.Click(Target::Named("RewardsBox/Close"));
}

void ReplaceAnEventForAVideo(Driver& game) {
  VisitFacility(game, Gate::Instance, "怪物袭击");
  game.Click(Scene::FindObject("FieldEvents/Window/Body/Events")->Child(3));
  CheckedPanel(game, "events");
  const auto& events = Save().fieldEventData->eventDatas;
  // Both events start with the same time. Afterwards only the chosen one, index 2 and child 3 of
  // the window, may have a later time, while its neighbour keeps the old one.
  const float scheduled = events[2]->creationTime;
  game.Click("换一波");
  WatchVideo(game);
  EXPECT_GT(events[2]->creationTime, scheduled);
  EXPECT_EQ(events[1]->creationTime, scheduled);
}

TEST(Journey, ShopAndSupplies) {
  const LoopbackServer log_server;
  const auto adjust = [&] {
    StartInDaylight();
    AdSettings::Instance()->log_endpoint = log_server.Url();
  };

  Play({.scene = "避难所", .adjust = adjust}, [](Driver& game) {
    StartWith({});
    VisitFacility(game, PlayerShop::Instance(), "购买");
    CheckedPanel(game, "shop");
    BuyTheSecondOffer(game);
    RefreshForFree(game);
    game.Click("立即刷新");
    game.WaitForText("感谢支持！可惜没有加载到广告。");
    CheckedPanel(game, "no_video");
    game.Click("确认");
    CloseWindow(game, "Shop");
    StartWith({});
    SellSteel(game);
    game.Click(Target::Named("SellBox/Close"));

    const Vec3 chest = Scene::FindObject("RewardsChest")->Position();
    WalkTo(game, chest, 4);
    game.Click(chest + kUp * 0.5F);
    game.WaitForText("--战利品--");
  });
  EXPECT_THAT(log_server.Requests(), testing::IsEmpty()) << "only a phone reports its start";

  Play({.scene = "避难所", .phone = true, .adjust = adjust}, [&](Driver& game) {
    StepUntil([&] {
      // The report travels over a real socket, so each check gives it a frame of real time.
      std::this_thread::sleep_for(std::chrono::duration<float>(kFrameTime));
      return !log_server.Requests().empty();
    });
    StartWith({});
    // The count comes from the first run's save: one record was there before its free refresh, and
    // the refresh added the second.
    EXPECT_EQ(Save().shop->m_免费刷新记录.size(), 2) << "a free refresh saves the game";
    const int corn = Save().m_金玉米;
    // The limit is set before any video of this run, and the closing message has to quote the same
    // 4.
    CDN::bate()->m_每日广告上限 = 4;
    GetSuppliesForAVideo(game);
    ReplaceAnEventForAVideo(game);

    game.Click("换一波");
    game.WaitForText("感谢支持，今日4次广告播放结束！");
    EXPECT_FALSE(game.Sees("观看"));
    EXPECT_EQ(Save().m_金玉米, corn + 4);
  });
  // One matcher in the list means exactly one request: a second report of the start would fail as
  // surely as none.
  EXPECT_THAT(log_server.Requests(), testing::ElementsAre(testing::MatchesRegex(
                                         "/logstores/dau/track\\?APIVersion=0\\.6\\.0&account_id=[0-9a-f]{32}"
                                         "&package_name=[^&]+&app_name=[^& ]+&event=start")));
}

}  // namespace
