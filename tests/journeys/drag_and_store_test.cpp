/*
 * Works the item cells, the equipment, the character sheet and a chest through clicks and drags,
 * once by mouse and once as a phone. The steps are chained and lean on what the one before left
 * behind: six berries are selected and let go, split into three and three, merged to six, and
 * eaten down to five before the rest go into the chest. The knife and the helmet are handed on in
 * the same way, so changing the order or an amount breaks later steps.
 */
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "engine/platform/screen.h"
#include "kit/survival_screen.h"
#include "support/journey.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_attribute.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/the_ui.h"
#include "world/objects/construction.h"

using namespace engine;
using namespace support;
using namespace Thornvale;

namespace {

InventoryData& Belongings() { return *PlayerCharacter::GetFirst()->InventoryData(); }

void SelectAndLetGo(Driver& game) {
  game.Click(CellWith("浆果"));
  game.WaitForText("食用");
  for (const char* figure : {"品阶：1", "数量：6", "饱食:6", "水分:3"}) game.WaitForText(figure);
  EXPECT_FALSE(game.Sees("生命:"));
  game.Click(CellWith("浆果"));
  game.WaitForNoText("品阶");

  // Berries have no automatic action, so using them ends the selection and nothing else.
  game.DoubleClick(CellWith("浆果"));
  game.LongPress(CellWith("浆果"));
  game.WaitForNoText("食用");
  EXPECT_EQ(CellWith("浆果")->GetQuantity(), 6);
  EXPECT_FALSE(TheUI::Get()->m_选择格子);
}

void SplitMoveAndMerge(Driver& game) {
  // The empty cell is picked before the split, while it is still empty; afterwards the new half
  // lies in it and EmptyCell would answer another. Six berries split into 3 and 3.
  const Ref<ItemSlot> half = EmptyCell();
  ChooseAction(game, "浆果", "拆分");
  StepUntil([&] { return half->GetQuantity() == 3; });
  game.Drag(half, EmptyCell("Bag"));
  EXPECT_EQ(CellWith("浆果", "Bag")->GetQuantity(), 3);
  game.Drag(CellWith("浆果", "Bag"), CellWith("浆果"));
  EXPECT_EQ(CellWith("浆果")->GetQuantity(), 6);

  // The knife must survive the merge, for it is dragged again at the chest.
  game.Drag(CellWith("小刀"), CellWith("南瓜"));  // Only the pumpkin knows this merge.
  EXPECT_TRUE(Belongings().HasItem("南瓜块"));
  ChooseAction(game, "浆果", "食用");
  EXPECT_EQ(CellWith("浆果")->GetQuantity(), 5);
}

void EquipAndReadTheSheet(Driver& game) {
  game.Click(Target::Named("EquipButton"));
  StepSeconds(1);
  // The cells of the Equipment panel are numbered by EquipSlot, so the slot's value serves as the
  // index.
  game.Drag(CellWith("安全帽"), CellAt("Equipment", static_cast<int>(EquipSlot::帽子)));
  game.Click(CellWith("安全帽", "Equipment"));
  for (const char* figure : {"品阶：2", "穿戴：帽子", "头部防御：10"}) game.WaitForText(figure);
  game.Click("收起");
  game.WaitForNoText("品阶");

  game.Click(Target::Named("Character/Portrait"));
  // Health is read from the character and cut to a whole number, as the sheet prints it, so the
  // test does not depend on a fixed value.
  const int health = TruncateToInt(PlayerCharacter::GetFirst()->Attributes()->GetAttributeValue(AttributeType::生命));
  game.WaitForText("等级：1\n免伤：0%\n经验：0.00%\n(0/100)\n生命：" + std::to_string(health));
  game.Click(Target::Named("Character/Portrait"));
  game.WaitForNoText("角色状态");
}

void FillAChestAndWalkAway(Driver& game) {
  const Ref<Construction> chest = BuildBesidePlayer("木箱");
  game.Click(chest->Position() + kUp * 0.3f);
  game.WaitForText("全部取出");
  game.Drag(CellWith("浆果"), EmptyCell("Storage"));
  // Storing all moves the knife on from the bag to the chest. Taking all out then puts the berries
  // into the bag, though they came from the bar.
  game.Drag(CellWith("小刀"), EmptyCell("Bag"));

  // A tap on the world makes the player forget the chest; its window must not.
  game.Click(Screen::Size() * Vec2(0.25f, 0.3f));
  game.Click("全部存入");
  EXPECT_TRUE(CellWith("小刀", "Storage"));
  game.Click("全部取出");
  EXPECT_TRUE(CellWith("浆果", "Bag"));

  // Movement stays forbidden while the chest's window is open. The walk of more than 1.5 after
  // closing it shows that the ban was lifted.
  EXPECT_TRUE(TheUI::m_禁止移动);
  game.Click(Target::Named("Storage/Close"));
  game.WaitForNoText("全部取出");
  StepSeconds(0.3f);
  const Vec3 before = PlayerCharacter::GetFirst()->Position();
  game.Click(Screen::Size() * Vec2(0.3f, 0.45f));
  StepUntil([&] { return Distance(PlayerCharacter::GetFirst()->Position(), before) > 1.5f; });
}

TEST(Journey, DragAndStore) {
  for (const bool phone : {false, true}) {
    SCOPED_TRACE(phone ? "by touch" : "by mouse");
    Play({.scene = "避难所", .phone = phone}, [](Driver& game) {
      WaitForInterface();
      GiveItem("浆果", 6);
      for (const char* item : {"南瓜", "小刀", "安全帽"}) GiveItem(item);
      SelectAndLetGo(game);
      SplitMoveAndMerge(game);
      EquipAndReadTheSheet(game);
      FillAChestAndWalkAway(game);
    });
  }
}

}  // namespace
