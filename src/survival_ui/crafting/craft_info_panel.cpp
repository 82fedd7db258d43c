/*
 * Shows one recipe with its costs and starts its making. ShowData stores the recipe and draws the
 * sheet, and a timer in OnFrame redraws it so that costs and button follow what the player has. A
 * redraw builds the cost lines anew and puts them into the fixed cells in order. OnClickCraft
 * starts the work and hides the sheet, and hiding clears the recipe.
 */
#include "survival_ui/crafting/craft_info_panel.h"

#include "data/items/group_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_character_inventory.h"
#include "survival_ui/crafting/craft_panel.h"
#include "survival_ui/items/item_slot.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kRefreshSeconds = 0.5f;

/// One line of a recipe's cost: of a row, or of any item of a group.
struct CostLine {
  // Exactly one of `row` and `group` is set; DrawCost chooses how to draw the line by testing
  // `row`.
  Ref<CraftData> row;
  Ref<GroupData> group;
  int count = 1;
  bool covered = false;
};

std::vector<CostLine> ListCosts(const CraftCostData& cost, PlayerCharacter& player) {
  std::vector<CostLine> lines;
  for (const auto& [item, count] : cost.craft_items) {
    lines.push_back({item, nullptr, count, player.Inventory()->HasItem(item, count)});
  }
  for (const auto& [group, count] : cost.craft_fillers) {
    lines.push_back({nullptr, group, count, player.Inventory()->HasItemInGroup(group, count)});
  }
  for (const auto& [row, count] : cost.craft_requirements) {
    lines.push_back({row, nullptr, count, player.Crafting()->CountRequirements(row) >= count});
  }
  // Nearness becomes a line with count 1, and an equipped item of the group covers it as well as
  // standing near one.
  if (const Ref<GroupData> near = cost.craft_near) {
    lines.push_back({nullptr, near, 1, player.IsNearGroup(near) || player.EquipData()->HasItemInGroup(near)});
  }
  return lines;
}

void DrawCost(ItemSlot& cell, const CostLine& line) {
  if (line.row) {
    cell.SetSlot(line.row, line.count);
  } else {
    cell.SetSlotCustom(line.group->icon, line.group->title(), line.count);
  }
  cell.SetFilter(line.covered ? ItemSlot::kNoFilter : ItemSlot::kRedFilter);
  cell.ShowTitle();
}

/// The first lines of the cost, in order; cells beyond them are hidden.
void DrawCosts(const std::vector<Ref<ItemSlot>>& cells, const std::vector<CostLine>& lines) {
  // With 4 cells and 6 lines the last 2 lines are not drawn; with no lines each cell is hidden.
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i < lines.size()) {
      DrawCost(*cells[i], lines[i]);
    } else {
      cells[i]->Hide();
    }
  }
}

}  // namespace

ENGINE_REGISTER(CraftInfoPanel);

void CraftInfoPanel::Describe(Type<CraftInfoPanel>& type) {
  type.Base<UIPanel>();
  type.Field("slot", &CraftInfoPanel::slot).Required();
  type.Field("title", &CraftInfoPanel::title).Required();
  type.Field("m_消耗精力", &CraftInfoPanel::m_消耗精力).Required();
  type.Field("desc", &CraftInfoPanel::desc).Required();
  type.Field("craft_btn", &CraftInfoPanel::craft_btn).Required();
  type.Field("craft_slots", &CraftInfoPanel::craft_slots);
  type.Method("OnClickCraft", &CraftInfoPanel::OnClickCraft);
}

void CraftInfoPanel::OnFrame() {
  UIPanel::OnFrame();
  update_timer += Time::Delta();
  // The limit must be exceeded, and the timer restarts from 0 rather than carrying the remainder
  // over.
  if (update_timer <= kRefreshSeconds) return;
  update_timer = 0;
  SlowUpdate();
}

void CraftInfoPanel::ShowData(Ref<CraftData> item) {
  data = item;
  Show(false);
  RefreshPanel();
  slot->AnimateGain();
}

void CraftInfoPanel::Hide(bool instant) {
  UIPanel::Hide(instant);
  // CraftSubPanel compares a clicked recipe with this one. A value kept here would make the next
  // click on the same recipe hide the sheet instead of opening it.
  data = nullptr;
}

void CraftInfoPanel::SlowUpdate() {
  // RefreshPanel dereferences `data`, which is null after Hide.
  if (data && visible) RefreshPanel();
}

void CraftInfoPanel::RefreshPanel() {
  slot->SetSlot(data, data->craft_quantity, true);
  title->text = data->title();
  desc->text = data->desc;
  const float energy = PlayerCharacterData::Get(0)->GetAttributeValue(AttributeType::精神);
  m_消耗精力->text = "消耗精力：" + fmt::format("<color=#56FF91>{0}</color>", data->m_打造消耗精力) +
                     fmt::format("<color=#8C8C8C>/{0}</color>", ToFixed(energy, 1));
  // The player may leave the scene while the sheet is open: nothing is then had, and nothing can be made.
  const Ref<PlayerCharacter> player = GetPlayer();
  DrawCosts(craft_slots, player ? ListCosts(data->GetCraftCost(), *player) : std::vector<CostLine>());
  craft_btn->interactable = player && player->Crafting()->CanCraft(data);
}

void CraftInfoPanel::OnClickCraft() {
  const Ref<PlayerCharacter> player = GetPlayer();
  // Checked again because CraftSubPanel::OnAccept calls this without going through the button, and
  // the button's state can be about half a second old.
  if (!player || !player->Crafting()->CanCraft(data)) return;
  const Ref<PlayerCharacterCraft> crafting = player->Crafting();
  crafting->StartCraftingOrBuilding(data);
  craft_btn->interactable = false;
  // Hide clears `data`, so the start has to come first.
  Hide(false);
  // The recipes would cover the ground on which the ghost is to be placed.
  if (crafting->IsBuildMode()) CraftPanel::HideFor(GetPlayerID());
}

}  // namespace Thornvale
