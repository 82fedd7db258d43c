/*
 * Runs the bar of categories and drives the panel of recipes that belongs to it. RefreshCategories
 * fills the slots with the groups that have something craftable, and runs again when the bar is
 * shown or the station changes. A click, or key focus through RefreshPanel, ends in OnClick, which
 * opens or closes a category's recipes. Selections are layered: CancelSelection drops the chosen
 * category and recipe, CancelSubSelection just the recipe.
 */
#include "survival_ui/crafting/craft_panel.h"

#include "data/items/craft_data.h"
#include "data/items/group_data.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "survival/controls/player_controls.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_craft.h"
#include "survival_ui/crafting/category_slot.h"
#include "survival_ui/crafting/craft_info_panel.h"
#include "survival_ui/crafting/craft_sub_panel.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(CraftPanel);

void CraftPanel::Describe(Type<CraftPanel>& type) {
  type.Base<UISlotPanel>();
  type.Field("animator", &CraftPanel::animator);
  type.Method("f_收起制造栏", &CraftPanel::f_收起制造栏);
}

void CraftPanel::OnCreated() {
  HudPanel::OnCreated();
  instance = this;
  // The preset groups are noted here because RefreshCategories later puts other groups into these
  // slots.
  for (const Ref<UISlot> slot : slots) {
    if (const Ref<GroupData> group = slot.As<CategorySlot>()->group) default_categories.push_back(group);
  }
  Animate();
}

void CraftPanel::OnEnabled() { TheUI::m_打开装备背包 = TheUI::m_打开工造栏 = true; }

void CraftPanel::OnDisabled() { TheUI::m_打开装备背包 = TheUI::m_打开工造栏 = false; }

void CraftPanel::OnFirstFrame() {
  const Ref<PlayerControlsMouse> mouse = PlayerControlsMouse::Get();
  // A plain click drops the chosen recipe but keeps the category; a right click drops both.
  mouse->onClick.Add(this, [this](Vec3) { CancelSubSelection(); });
  mouse->onRightClick.Add(this, [this](Vec3) { CancelSelection(); });
  onClickSlot.Add(this, &CraftPanel::OnClick);
  onPressAccept.Add(this, &CraftPanel::OnAccept);
  onPressCancel.Add(this, &CraftPanel::OnCancel);
  RefreshCategories();
}

void CraftPanel::OnFrame() {
  UISlotPanel::OnFrame();
  const Ref<PlayerControls> controls = PlayerControls::Get(GetPlayerID());
  if (!controls->IsGamePad() && (controls->IsPressAction() || controls->IsPressAttack())) CancelSubSelection();
}

void CraftPanel::Show(bool instant) {
  UISlotPanel::Show(instant);
  CancelSelection();
  Animate();
  RefreshCategories();
}

void CraftPanel::Hide(bool instant) {
  UISlotPanel::Hide(instant);
  CancelSelection();
  Animate();
  // This also clears the category held by the recipe panel and hides the recipe sheet.
  CraftSubPanel::HideFor(GetPlayerID());
}

void CraftPanel::f_收起制造栏() {
  Hide(true);
  AfterHide();
}

void CraftPanel::Animate() {
  if (animator) animator->SetBool("Visible", visible);
}

void CraftPanel::RefreshCategories() {
  HideSlots();
  const Ref<PlayerCharacter> player = GetPlayer();
  if (!player) return;
  size_t used = 0;
  for (const Ref<GroupData> group : player->Crafting()->GetCraftGroups()) {
    // Groups without a craftable recipe take no slot: of three groups with the second empty, the
    // first and third land in slots 0 and 1. Groups beyond the last slot are passed over.
    if (used == slots.size() || CraftData::GetAllCraftableInGroup(player, group).empty()) continue;
    slots[used++].As<CategorySlot>()->SetSlot(group);
  }
  CancelSelection();
  CraftSubPanel::HideFor(GetPlayerID());
}

void CraftPanel::RefreshPanel() {
  const Ref<PlayerCharacter> player = GetPlayer();
  if (!player) return;
  // The station is remembered so that the bar is rebuilt once per change and not on each refresh,
  // which would drop the selection.
  if (const Ref<CraftStation> station = player->Crafting()->GetCraftStation(); station != current_staton) {
    current_staton = station;
    RefreshCategories();
  }
  if (focused) {
    OpenFocusedCategory();
  } else if (WantsFocus()) {
    Focus();
    CraftInfoPanel::HideFor(GetPlayerID());
  }
}

// The last condition dereferences the player, which RefreshPanel has checked before calling this.
bool CraftPanel::WantsFocus() const {
  return PlayerControls::Get(GetPlayerID())->IsGamePad() && !CraftSubPanel::Get(GetPlayerID())->focused &&
         !TheUI::Get()->IsBlockingPanelOpened() && !GetPlayer()->Crafting()->IsBuildMode();
}

void CraftPanel::OpenFocusedCategory() {
  const Ref<UISlot> slot = ClampSelection();
  const Ref<CraftSubPanel> recipes = CraftSubPanel::Get(GetPlayerID());
  // Without this test the next refresh would call OnClick for the category already open and close
  // it.
  if (slot == prev_slot && recipes->IsVisible()) return;
  OnClick(slot);
  recipes->selection_index = 0;
  prev_slot = slot;
}

void CraftPanel::OnClick(Ref<UISlot> slot) {
  const Ref<CategorySlot> category = slot.As<CategorySlot>();
  if (!category) return;
  CancelSelection();
  const Ref<CraftSubPanel> recipes = CraftSubPanel::Get(GetPlayerID());
  // A second click on the open category closes it. CancelSelection above leaves the category of
  // the recipe panel in place, so the comparison still works.
  if (category->group == recipes->GetCurrentCategory()) {
    recipes->Hide(false);
    return;
  }
  // Set after CancelSelection, which resets it to -1.
  selected_slot = category->index;
  category->SelectSlot();
  recipes->ShowCategory(category->group);
}

void CraftPanel::OnAccept(Ref<UISlot>) { CraftSubPanel::Get(GetPlayerID())->Focus(); }

void CraftPanel::OnCancel(Ref<UISlot>) {
  Toggle(false);
  UnfocusAll();
}

void CraftPanel::CancelSelection() {
  selected_slot = -1;
  UnselectSlots();
  CancelSubSelection();
}

void CraftPanel::CancelSubSelection() {
  if (const Ref<CraftSubPanel> recipes = CraftSubPanel::Get(GetPlayerID())) recipes->CancelSelection();
}

}  // namespace Thornvale
