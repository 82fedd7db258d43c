/*
 * Lists the recipes of one category in the slots and opens the sheet for the chosen one.
 * ShowCategory stores the group and shows the panel, which sorts and draws the recipes. Clicks and
 * key focus both go through OnClick, which opens the sheet, or closes it if it already shows that
 * recipe. Hiding the panel drops the category and hides the sheet with it.
 */
#include "survival_ui/crafting/craft_sub_panel.h"

#include <algorithm>
#include <utility>

#include "data/items/craft_data.h"
#include "data/items/group_data.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_craft.h"
#include "survival_ui/crafting/craft_info_panel.h"
#include "survival_ui/crafting/craft_panel.h"
#include "survival_ui/hud/player_ui.h"
#include "survival_ui/items/item_slot.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(CraftSubPanel);

void CraftSubPanel::Describe(Type<CraftSubPanel>& type) {
  type.Base<UISlotPanel>();
  type.Field("title", &CraftSubPanel::title).Required();
  type.Field("animator", &CraftSubPanel::animator);
}

void CraftSubPanel::OnFirstFrame() {
  onClickSlot.Add(this, &CraftSubPanel::OnClick);
  onPressAccept.Add(this, &CraftSubPanel::OnAccept);
  onPressCancel.Add(this, &CraftSubPanel::OnCancel);
}

void CraftSubPanel::ShowCategory(Ref<GroupData> group) {
  // Hiding clears the category and restarts the animator, so the new group has to be stored after
  // it and before Show, which draws from it.
  Hide(true);
  current_category = group;
  title->text = group->title();
  Show(false);
}

void CraftSubPanel::Show(bool instant) {
  UISlotPanel::Show(instant);
  // Comes before the refresh, which draws nothing unless the panel is visible.
  ShowAnim(true);
  RefreshCraftPanel();
}

void CraftSubPanel::Hide(bool instant) {
  UISlotPanel::Hide(instant);
  current_category = nullptr;
  CraftInfoPanel::HideFor(GetPlayerID());
  ShowAnim(false);
  if (instant && animator) animator->Restart();
}

void CraftSubPanel::ShowAnim(bool shown) {
  SetVisible(shown);
  if (animator) animator->SetBool("Visible", shown);
}

void CraftSubPanel::RefreshCraftPanel() {
  HideSlots();
  const Ref<PlayerCharacter> player = GetPlayer();
  if (!current_category || !visible || !player) return;

  std::vector<Ref<CraftData>> recipes = CraftData::GetAllCraftableInGroup(player, current_category);
  // Sorted by order, then by title: (1, Rope), (1, Axe), (0, Bed) become Bed, Axe, Rope. Full ties
  // keep their earlier order.
  std::ranges::stable_sort(recipes, {},
                           [](Ref<CraftData> recipe) { return std::pair(recipe->craft_sort_order, recipe->title()); });
  // Recipes beyond the last slot are left out.
  for (size_t i = 0; i < std::min(recipes.size(), slots.size()); ++i) {
    const Ref<ItemSlot> cell = slots[i].As<ItemSlot>();
    cell->SetSlot(recipes[i], 1);
    cell->ShowTitle();
    cell->AnimateGain();
  }
}

void CraftSubPanel::RefreshPanel() {
  if (!focused) return;
  const Ref<UISlot> slot = ClampSelection();
  // The player is tested before IsPlayerBuilding, which dereferences it.
  if (!slot || !GetPlayer() || IsPlayerBuilding()) return;
  // Calling OnClick again for the recipe already open would close its sheet.
  if (slot == prev_slot && CraftInfoPanel::Get(GetPlayerID())->IsVisible()) return;
  OnClick(slot);
  prev_slot = slot;
}

void CraftSubPanel::OnClick(Ref<UISlot> slot) {
  const Ref<CraftData> recipe = slot.As<ItemSlot>()->GetCraftable();
  UnselectSlots();
  const Ref<CraftInfoPanel> sheet = CraftInfoPanel::Get(GetPlayerID());
  if (!sheet) return;
  // Hiding the sheet clears its recipe, so a match means that this one is still open and the click
  // closes it.
  if (recipe == sheet->GetData()) {
    sheet->Hide(false);
    return;
  }
  if (const Ref<PlayerUI> hud = GetParentUI()) hud->CancelSelection();
  slot->SelectSlot();
  sheet->ShowData(recipe);
}

void CraftSubPanel::OnAccept(Ref<UISlot>) {
  CraftInfoPanel::Get(GetPlayerID())->OnClickCraft();
  if (IsPlayerBuilding()) UnfocusAll();  // The gamepad now steers what is being placed.
}

void CraftSubPanel::OnCancel(Ref<UISlot>) {
  CancelSelection();
  CraftPanel::Get(GetPlayerID())->Focus();
}

void CraftSubPanel::CancelSelection() {
  UnselectSlots();
  CraftInfoPanel::HideFor(GetPlayerID());
}

bool CraftSubPanel::IsPlayerBuilding() const { return GetPlayer()->Crafting()->IsBuildMode(); }

}  // namespace Thornvale
