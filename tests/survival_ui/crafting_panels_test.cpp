#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "interface_fixture.h"
#include "survival/player/player_character_craft.h"
#include "survival_ui/crafting/craft_info_panel.h"
#include "survival_ui/crafting/craft_panel.h"
#include "survival_ui/crafting/craft_sub_panel.h"
#include "world/objects/construction.h"

using namespace engine;
using namespace support;

namespace Thornvale {

namespace {

/// Two tools of one sort order that come before the shipped ones, listed by title against the order of their files;
/// 锤A costs more than the sheet has lines for.
class CraftingPanels : public InterfaceTest {
 protected:
  void SetUp() override {
    WriteContent("resources/items/锤1.yaml",
                 "{class: ItemData, m_title: 锤B, groups: [groups/工具], craftable: true, craft_sort_order: -1}");
    WriteContent("resources/items/锤2.yaml", R"({class: ItemData, m_title: 锤A, groups: [groups/工具], craftable: true,
      craft_sort_order: -1, m_打造消耗精力: 5, craft_near: groups/刀具,
      craft_items: [[items/树枝, 1], [items/石头, 1], [items/纤维, 1], [items/燧石, 1], [items/木板, 1],
                    [items/绳子, 1], [items/布料, 1], [items/皮革, 1], [items/兽皮, 1]]})");
    InterfaceTest::SetUp();
  }
};

std::string Shown(Ref<ItemSlot> cell) { return cell->Owner()->IsActive() && cell->item ? cell->item->id : ""; }

TEST_F(CraftingPanels, RecipesOfOneSortOrderComeInTitleOrderAndTheSheetDropsWhatDoesNotFit) {
  attributes->SetAttribute(AttributeType::精神, 40);
  for (const char* step : {"制作", "工具"}) game->Click(step);
  const std::vector<Ref<UISlot>>& recipes = CraftSubPanel::Get(0)->slots;
  EXPECT_EQ(Shown(recipes[0].As<ItemSlot>()), "锤2");
  EXPECT_EQ(Shown(recipes[1].As<ItemSlot>()), "锤1");

  game->Click(Target::Within(recipes[0]->Owner(), {0.5f, 0.5f}));
  StepSeconds(0.3f);
  const Ref<CraftInfoPanel> sheet = CraftInfoPanel::Get(0);
  EXPECT_EQ(sheet->m_消耗精力->text, "消耗精力：<color=#56FF91>5</color><color=#8C8C8C>/40.0</color>");
  // Eight lines: the ninth ingredient and the knife at hand are not shown, though both are lacking.
  ASSERT_EQ(sheet->craft_slots.size(), 8);
  EXPECT_EQ(Shown(sheet->craft_slots.back()), "皮革");
  EXPECT_FALSE(sheet->craft_btn->interactable);
}

TEST_F(CraftingPanels, ASecondClickOrTheActionKeyClosesWhatWasOpened) {
  const Ref<CraftPanel> bar = CraftPanel::Get(0);
  const Ref<CraftSubPanel> list = CraftSubPanel::Get(0);
  const Ref<CraftInfoPanel> sheet = CraftInfoPanel::Get(0);
  // Apart, so that no two clicks make a double click.
  const auto click = [&](const Target& target) {
    game->Click(target);
    StepSeconds(0.4f);
  };
  for (const char* step : {"制作", "工具"}) click(step);
  // By its cell: the sheet's heading reads 石斧 as well.
  const Ref<UISlot> axe = list->slots[2];
  ASSERT_EQ(Shown(axe.As<ItemSlot>()), "石斧");
  for (int i = 0; i < 2; ++i) click(Target::Within(axe->Owner(), {0.5f, 0.5f}));
  EXPECT_FALSE(sheet->IsVisible());
  click(Target::Within(axe->Owner(), {0.5f, 0.5f}));
  ASSERT_TRUE(sheet->IsVisible());
  game->Press(Key::Space);
  EXPECT_FALSE(sheet->IsVisible());
  EXPECT_TRUE(list->IsVisible());
  EXPECT_FALSE(axe->IsSelected());
  click(Target::Within(bar->slots[0]->Owner(), {0.5f, 0.5f}));  // The list's heading reads 工具 as well.
  EXPECT_FALSE(list->IsVisible());
  EXPECT_EQ(bar->GetSelected(), -1);
}

TEST_F(CraftingPanels, AnotherStationRebuildsTheBarAtTheNextRefreshAndClosesTheList) {
  for (const char* step : {"制作", "工具"}) game->Click(step);
  ASSERT_TRUE(CraftSubPanel::Get(0)->IsVisible());
  EXPECT_FALSE(game->Sees("武器"));  // The workbench's own; its armour has no recipe yet and takes no slot.
  player->m_点击设施 = BuildBesidePlayer("工作台");
  StepSeconds(0.2f);
  EXPECT_TRUE(game->Sees("武器"));
  EXPECT_FALSE(game->Sees("护甲"));
  EXPECT_FALSE(CraftSubPanel::Get(0)->IsVisible());
  EXPECT_EQ(CraftPanel::Get(0)->GetSelected(), -1);
}

TEST_F(CraftingPanels, AnOpenSheetOutlivesItsPlayer) {
  for (const char* step : {"制作", "工具", "石斧"}) game->Click(step);
  const Ref<CraftInfoPanel> sheet = CraftInfoPanel::Get(0);
  ASSERT_TRUE(sheet->IsVisible());
  Destroy(player->Owner());
  StepSeconds(0.6f);
  EXPECT_FALSE(sheet->craft_btn->interactable);
  sheet->OnClickCraft();
}

}  // namespace

}  // namespace Thornvale
