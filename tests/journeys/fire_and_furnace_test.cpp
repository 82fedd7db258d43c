/*
 * Plays three sessions in the same scene, each continuing from what the one before saved. The
 * first cooks on a fire and leaves a furnace smelting, the second collects the finished ingot and
 * breaks a filled chest, and the third checks that the spilled goods lie on the ground as single
 * stacks. The amounts given at the start therefore determine the numbers checked at the end.
 */
#include "data/items/item_data.h"
#include "kit/homestead.h"
#include "kit/survival_screen.h"
#include "support/journey.h"
#include "survival/player/player_sur.h"
#include "survival_ui/items/item_slot.h"
#include "world/objects/construction.h"
#include "world/objects/item.h"
#include "world/stations/firepit.h"
#include "world/stations/furnace.h"

using namespace engine;
using namespace support;
using namespace Thornvale;

namespace {

/// Selects a stack, and taps the object to use it on.
void UseOn(Driver& game, const std::string& item_id, Ref<Component> object) {
  game.Click(CellWith(item_id));
  StepSeconds(0.5f);
  TapThing(game, object);
}

void BuildAFireAndCook(Driver& game) {
  const auto fire = BuildFromMenu(game, "火堆")->GetComponent<Firepit>();
  TapThing(game, fire);
  game.WaitForText("燃料：9/50");

  // With the wood selected, one tap on the fire raises the reading by 2, from 9 to 11.
  game.Click(CellWith("木材"));
  game.WaitForText("添柴");
  CheckedPicture(game, "fuel");
  TapThing(game, fire);
  game.WaitForText("燃料：11/50");

  UseOn(game, "生肉", fire);
  StepSeconds(1);
  game.Picture("cooking");
  CellWith("烤肉");
}

void StartSmelting(Driver& game) {
  const auto furnace = BuildFromMenu(game, "熔炉");
  UseOn(game, "铁矿石", furnace);
  game.WaitForText("预计产出：铁锭X1");
  // The furnace already holds iron ore, so copper must be refused and both pieces stay in the
  // player's cell.
  UseOn(game, "铜矿石", furnace);
  game.WaitForText("不是同一种资源！");
  EXPECT_EQ(CellWith("铜矿石")->GetQuantity(), 2);
  StepSeconds(3);
  CheckedPicture(game, "smelting");
}

void CollectTheIngot(Driver& game) {
  const Ref<Furnace> furnace = Furnace::GetNearestInRange(PlayerSur::Pos(), 5);
  ASSERT_TRUE(furnace);
  TapThing(game, furnace);
  // The forecast shows again after loading, so the smelting has to survive the save. Its
  // disappearance, within 60 seconds, marks the ingot as done.
  game.WaitForText("预计产出：铁锭X1");
  game.WaitForNoText("预计产出", 60);
  game.Click("使用");
  // The ingot is looked for in the furnace's storage first, and counted as carried only after
  // everything is taken out.
  CellWith("铁锭", "Storage");
  game.Click("全部取出");
  EXPECT_EQ(CountCarried("铁锭"), 1);
  game.Click(Target::Named("Storage/Close"));
}

void FillAChestAndBreakIt(Driver& game) {
  ChooseAction(game, "工造锤", "装备");
  const auto chest = BuildFromMenu(game, "木箱");
  TapThing(game, chest);
  // These three stacks are the ones the last session looks for on the ground.
  for (const char* id : {"烤肉", "铜矿石", "羽毛"}) game.Drag(CellWith(id), EmptyCell("Storage"));
  CheckedPicture(game, "chest");
  game.Click(Target::Named("Storage/Close"));
  game.Click("拆除");
  StepSeconds(0.2f);
  // The reference turns false once the chest is gone from the scene.
  EXPECT_FALSE(chest);
  game.Picture("spilled");
}

TEST(Journey, FireAndFurnace) {
  Play({.scene = "避难所", .adjust = StartInDaylight}, [](Driver& game) {
    StartWith({{"石头", 11},
               {"树枝", 3},
               {"木材", 9},
               {"黏土", 3},
               {"生肉", 1},
               {"铁矿石", 2},
               {"铜矿石", 2},
               {"羽毛", 4},
               {"工造锤", 1}});
    BuildAFireAndCook(game);
    StartSmelting(game);
    SaveGame(game);
  });

  Play({.scene = "避难所"}, [](Driver& game) {
    WaitForInterface();
    CollectTheIngot(game);
    FillAChestAndBreakIt(game);
    SaveGame(game);
  });

  Play({.scene = "避难所"}, [](Driver& game) {
    WaitForInterface();
    for (const auto& [id, units] : {std::pair{"烤肉", 1}, {"铜矿石", 2}, {"羽毛", 4}}) {
      const auto stacks = Item::GetAllOf(ItemData::Get(id));
      // Stops here on a wrong count, since stacks[0] must not be read from an empty list. Two
      // stacks of 2 feathers would fail too, although the total of 4 is right.
      ASSERT_EQ(stacks.size(), 1U) << id;
      EXPECT_EQ(stacks[0]->quantity, units);
    }
    game.Picture("reloaded");
  });
}

}  // namespace
