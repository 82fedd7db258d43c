// Every stack in the sell box shows, below its cell, the gold that it fetches.

#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "frontend/shop/player_shop.h"
#include "kit/homestead.h"
#include "kit/survival_screen.h"
#include "support/fixture.h"
#include "support/journey.h"
#include "survival_ui/items/item_slot.h"

namespace {

using namespace engine;
using namespace support;
using namespace Thornvale;

/// The price line under a cell of the sell box, as the player reads it; empty while it is hidden.
std::string PriceUnder(const Ref<ItemSlot>& cell) {
  const Ref<ui::Text> price = cell->m_售卖价格;
  return price && price->Owner()->IsActive() ? price->text : "";
}

TEST(Journey, SellBoxPricesEachStack) {
  for (const Start& screen :
       {Start{.scene = "避难所", .adjust = StartInDaylight},
        Start{.scene = "避难所", .width = 2400, .height = 1080, .phone = true, .adjust = StartInDaylight}}) {
    Play(screen, [](Driver& game) {
      StartWith({{"钢锭", 3}, {"石头", 5}});
      const int steel = 3 * (ItemData::Get("钢锭")->m_价值 / 10);
      const int stones = 5;  // A stone is worth less than a tenth of a coin, and fetches one all the same.
      const int gold = PlayerData::Get()->m_金币;
      VisitFacility(game, PlayerShop::Instance(), "出售");
      game.WaitForText("售卖价格:0");

      game.Drag(CellWith("钢锭"), EmptyCell("SellBox"));
      game.Drag(CellWith("石头"), EmptyCell("SellBox"));
      game.WaitForText(fmt::format("售卖价格:{}", steel + stones));
      const Ref<ItemSlot> steel_cell = CellWith("钢锭", "SellBox");
      const Ref<ItemSlot> stone_cell = CellWith("石头", "SellBox");
      EXPECT_EQ(PriceUnder(steel_cell), fmt::format("{}    ", steel));
      EXPECT_EQ(PriceUnder(stone_cell), fmt::format("{}    ", stones));
      EXPECT_EQ(PriceUnder(EmptyCell("SellBox")), "") << "an empty cell fetches nothing";
      CheckedPicture(game, fmt::format("prices-{}", Screen::Width()));

      game.Drag(stone_cell, EmptyCell());
      game.WaitForText(fmt::format("售卖价格:{}", steel));
      EXPECT_EQ(PriceUnder(stone_cell), "") << "the stones were taken back";
      EXPECT_EQ(PriceUnder(steel_cell), fmt::format("{}    ", steel));

      game.Click("全部售出");
      game.WaitForText("售卖价格:0");
      StepSeconds(0.3F);
      EXPECT_EQ(PriceUnder(steel_cell), "");
      EXPECT_EQ(PlayerData::Get()->m_金币, gold + steel);
    });
  }
}

}  // namespace
