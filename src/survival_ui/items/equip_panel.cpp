/*
 * Shows the worn equipment in cells that float between the player and the camera. At creation each
 * cell is given its equipment slot, and RefreshPanel later fills the cells by that slot, not by
 * their index. Every late frame the panel is moved and then scaled. Enabling and disabling the
 * object keep the flag in TheUI true to its state.
 */
#include "survival_ui/items/equip_panel.h"

#include <algorithm>

#include "data/items/inventory_data.h"
#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "survival/camera/the_camera.h"
#include "survival/player/player_character.h"
#include "survival_ui/items/equip_slot_ui.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr int kIconChild = 3;
constexpr float kChestHeight = 1;  ///< Metres.
constexpr float kShareOfWayToCamera = 0.5f;
constexpr float kFollowPerFrame = 0.1f;

}  // namespace

ENGINE_REGISTER(EquipPanel);

void EquipPanel::EquipSlotSet::Describe(Type<EquipSlotSet>& type) {
  type.Field("equipSlot", &EquipSlotSet::equipSlot);
  type.Field("icon", &EquipSlotSet::icon);
}

void EquipPanel::Describe(Type<EquipPanel>& type) {
  type.Base<ItemSlotPanel>();
  type.Field("equipSlotSets", &EquipPanel::equipSlotSets);
  type.Method("Open", &EquipPanel::Open);
  type.Method("f_收起装备栏", &EquipPanel::f_收起装备栏);
}

Ref<EquipPanel> EquipPanel::Instance() { return TheUI::Get() ? TheUI::Get()->equipPanel : nullptr; }

void EquipPanel::OnCreated() {
  PlayerPanel::OnCreated();
  unfocus_when_out = true;
  自动赋值();
}

void EquipPanel::OnEnabled() { TheUI::m_打开装备背包 = true; }

void EquipPanel::OnFrame() {
  // Runs first, so that the alpha and pointer settings below have the last word in the frame.
  ItemSlotPanel::OnFrame();
  // A storage takes its place on the screen; unseen, its cells must not catch presses or drops either.
  if (TheUI::m_打开储存) canvas_group->alpha = 0;
  canvas_group->blocks_pointer = !TheUI::m_打开储存;
}

void EquipPanel::OnLateFrame() { f_界面跟随(); }

void EquipPanel::OnDisabled() {
  TheUI::m_打开装备背包 = false;
  CancelSelection();
}

void EquipPanel::Open() {
  // Only the first call goes through Show; later ones switch the object on and off.
  if (m_初始化) {
    Owner()->SetActive(!Owner()->IsActiveSelf());
    return;
  }
  m_初始化 = true;
  Show(true);
}

void EquipPanel::f_收起装备栏() { Owner()->SetActive(false); }

void EquipPanel::自动赋值() {
  // The shorter list sets the limit, so surplus cells or settings are left alone.
  for (size_t i = 0; i < std::min(equipSlotSets.size(), slots.size()); ++i) {
    slots[i].As<EquipSlotUI>()->equip_slot = equipSlotSets[i].equipSlot;
    // Each cell needs its icon image at this child position.
    slots[i]->Owner()->Child(kIconChild)->GetComponent<ui::Image>()->sprite = equipSlotSets[i].icon;
  }
}

void EquipPanel::f_界面跟随() {
  const Ref<PlayerCharacter> player = PlayerCharacter::Instance();
  const Ref<TheCamera> camera = TheCamera::Get();
  if (!player || !camera) return;
  // With the chest at (0, 1, 0) and the camera at (0, 9, -8), the target is (0, 5, -4).
  const Vec3 target = Lerp(player->Position() + kUp * kChestHeight, camera->Position(), kShareOfWayToCamera);
  // Goes a tenth of the way each frame, so the panel trails its target softly.
  Owner()->SetPosition(Slerp(Position(), target, kFollowPerFrame));
  KeepScreenSize();
}

/// Undoes the perspective, so that the cells are as easy to hit at any zoom.
void EquipPanel::KeepScreenSize() {
  const Ref<ui::Canvas> canvas = ui::Canvas::RootOf(*Owner());
  const float behind_canvas = Dot(Position() - canvas->Position(), canvas->Forward());
  // At a canvas distance of 10, a panel 5 behind the canvas is scaled by 1.5 and one 5 in front by
  // 0.5. The scale depends on the position, so moving comes first.
  Owner()->SetLocalScale(Vec3(1 + behind_canvas / canvas->distance));
}

void EquipPanel::InitPanel() {
  ItemSlotPanel::InitPanel();
  if (AwaitsPlayerInventory()) ShowPlayerInventory(InventoryType::Equipment, *current_player->EquipData());
}

void EquipPanel::RefreshPanel() {
  const std::shared_ptr<InventoryData> inventory = GetInventory();
  if (!inventory) return;
  for (const Ref<UISlot> slot : slots) {
    EquipSlotUI& cell = *slot.As<EquipSlotUI>();
    // A cell with nothing to draw is emptied, or it would go on showing an item that was taken
    // off.
    if (!DrawStack(cell, inventory->GetEquippedItem(cell.equip_slot))) cell.SetSlot(nullptr, 0);
  }
}

}  // namespace Thornvale
