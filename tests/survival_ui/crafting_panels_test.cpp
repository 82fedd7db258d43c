#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "interface_fixture.h"
#include "survival_ui/crafting/craft_info_panel.h"
#include "survival_ui/crafting/craft_sub_panel.h"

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
