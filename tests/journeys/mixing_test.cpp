/*
 * Cooks three mushroom soups in one pot and counts the mushrooms left after each, then checks that
 * a save keeps both the soups and the contents of the pot. The second Play loads what the first
 * one saved, so the two cannot change places.
 */
#include "data/items/inventory_data.h"
#include "kit/survival_screen.h"
#include "support/journey.h"
#include "survival/player/player_character.h"
#include "survival_ui/items/item_slot.h"
#include "world/objects/construction.h"

using namespace engine;
using namespace support;
using namespace Thornvale;

namespace {

int SoupsCarried() { return PlayerCharacter::GetFirst()->InventoryData()->CountItem("蘑菇汤"); }

void OpenNearestPot(Driver& game) {
  const Ref<Construction> pot = Construction::GetNearest(PlayerCharacter::GetFirst()->Position(), 3);
  game.Click(pot->Position() + kUp * 0.5f);
  game.WaitForText("开始烹饪");
}

// Each soup takes 3 mushrooms, so the 11 put in go down to 8, 5 and 2, and the caller passes the
// count expected after this soup.
void Cook(Driver& game, int mushrooms_left) {
  StepSeconds(0.4f);
  game.Click("开始烹饪");
  EXPECT_EQ(CellWith("蘑菇", "Mixing")->GetQuantity(), mushrooms_left);
}

TEST(Journey, Mixing) {
  Play({.scene = "避难所"}, [](Driver& game) {
    WaitForInterface();
    game.WaitForNoText("成功保存游戏。", 15);  // A new game saves itself.
    GiveItem("蘑菇", 11);
    GiveItem("木碗", 3);
    BuildBesidePlayer("炖锅");
    OpenNearestPot(game);
    game.Drag(CellWith("蘑菇"), Target::Named("Result"));  // No place for an ingredient.
    game.Drag(CellWith("蘑菇"), EmptyCell("Mixing"));
    game.Drag(CellWith("木碗"), EmptyCell("Mixing"));

    Cook(game, 8);
    CheckedPicture(game, "soup");
    game.Click(Target::Named("Result"));
    EXPECT_EQ(SoupsCarried(), 1);

    Cook(game, 5);
    game.Click(Target::Named("Mixing/Close"));
    game.WaitForNoText("开始烹饪");
    EXPECT_EQ(SoupsCarried(), 1) << "the second soup waits in the pot";

    StepSeconds(0.3f);
    OpenNearestPot(game);
    game.Click(Target::Named("Result"));
    EXPECT_EQ(SoupsCarried(), 2);
    Cook(game, 2);
    game.Press(Key::Escape);
    game.Click("保存游戏");
    game.WaitForText("成功保存游戏。");
  });
  Play({.scene = "避难所"}, [](Driver& game) {
    WaitForInterface();
    // The third soup was never taken out of the result cell before the save, yet it counts among
    // those carried after loading.
    EXPECT_EQ(SoupsCarried(), 3);
    OpenNearestPot(game);
    EXPECT_EQ(CellWith("蘑菇", "Mixing")->GetQuantity(), 2);
  });
}

}  // namespace
