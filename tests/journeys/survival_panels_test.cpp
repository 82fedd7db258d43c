/*
 * Leads one player through the survival panels, first on the default screen and then on a phone of
 * 2400 by 1080, with a checked picture at each stop. The parts of the tour share one session and
 * run in a fixed order, since items and closed panels carry over from one to the next. Killing the
 * player for the last picture ends it, so nothing can follow Menus.
 */
#include "data/items/inventory_data.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "kit/survival_screen.h"
#include "kit/touch_targets.h"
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

/// Opens every panel in turn, and takes its picture.
class Tour {
 public:
  Tour(Driver& game, bool phone) : game(game), phone(phone) {}

  void Items() {
    Picture("hud");
    game.Click(Target::Named("EquipButton"));
    game.Click(Target::Named("Character/Portrait"));
    game.Click(CellWith("工造锤"));
    StepSeconds(1);
    Picture("equipment");
    game.Click(Target::Named("ItemMenu/Buttons/Action0"));
    game.Click("收起");
    ChooseAction(game, "生存手册", "阅读");
    Picture("note");
    game.Click("收好");
    ChooseAction(game, "旧照片", "查看");
    Picture("photograph");
    game.Click("收好");
  }

  void Crafting() {
    StepSeconds(0.4f);
    for (const char* step : {"制作", "工具", "石斧"}) Press(step);
    Picture("crafting");
    game.Click(Target::Named("Craft/Header/Close"));
    ChooseAction(game, "铺盖卷", "放置");
    Picture("building");
    Press("取消");
  }

  void Facilities() {
    game.Click(BuildBesidePlayer("火堆")->Position() + kUp * 0.2f);
    game.WaitForText("燃料：");
    Picture("facility");
    // The fire is taken down, and its panel seen to go, before the chest is built beside the same
    // player.
    Press("拆除");
    game.WaitForNoText("燃料：");
    StepSeconds(1);
    game.Click(BuildBesidePlayer("木箱")->Position() + kUp * 0.3f);
    game.Drag(CellWith("罐头"), EmptyCell("Storage"));
    game.Click(CellWith("罐头", "Storage"));
    Picture("storage");
    game.Press(Key::Backspace);
    game.WaitForNoText("全部取出");
  }

  void Menus() {
    Press("更多功能");
    Picture("functions");
    Press("消息记录");
    if (phone) ExpectTouchSized("log");
    Press(Target::Named("MessageLog/Window/Close"));
    Press(Target::Named("PauseButton"));
    Picture("pause");
    Press("继续游戏");
    PlayerCharacter::GetFirst()->Kill();
    game.WaitForText("我生存了");
    StepSeconds(1);
    Picture("game_over");
  }

 private:
  // The pause after the click gives a panel time to open or close before the next click or
  // picture.
  void Press(const Target& target) {
    game.Click(target);
    StepSeconds(0.4f);
  }

  void Picture(const std::string& moment) {
    // The width goes into the name so that the two runs do not share pictures: the phone's
    // crafting panel becomes crafting-2400.
    CheckedPicture(game, fmt::format("{}-{}", moment, Screen::Width()));
    if (phone) ExpectTouchSized(moment);
    for (const Ref<ItemSlot> cell : TheUI::Get()->GetComponentsInChildren<ItemSlot>()) {
      // An empty cell passes by its quantity of 0; a filled one must have a sprite. This runs at
      // every picture, so it covers the cells of each panel as it is shown.
      EXPECT_TRUE(cell->GetQuantity() == 0 || cell->icon->sprite) << cell->Path() << " has no picture";
    }
  }

  Driver& game;
  bool phone;
};

TEST(Journey, SurvivalPanels) {
  for (const Start& start :
       {Start{.scene = "避难所"}, Start{.scene = "避难所", .width = 2400, .height = 1080, .phone = true}}) {
    Play(start, [&](Driver& game) {
      WaitForInterface();
      for (const char* item : {"工造锤", "旧照片", "浆果"}) GiveItem(item);
      GiveItem("树枝", 12);
      CellWith("浆果")->GetInventoryItem()->durability = 15;
      Tour tour(game, start.phone);
      tour.Items();
      tour.Crafting();
      tour.Facilities();
      tour.Menus();
    });
  }
}

}  // namespace
