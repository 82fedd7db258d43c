/*
 * Shows a stored inventory in item cells and ties shared state to the window's being open.
 * Switching the object on raises the storage flag in TheUI, shows the bag's transfer button and
 * may forbid movement; switching it off reverses these. Hiding unbinds the storage at once, but
 * the reversal waits until the fade has ended and the object goes off. A missing bag panel or
 * take-all button is tolerated.
 */
#include "survival_ui/items/storage_panel.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frontend/services/game_instance_manager.h"
#include "survival/controls/player_controls.h"
#include "survival/player/player_character.h"
#include "survival/player/player_sur.h"
#include "survival_ui/items/bag_panel.h"
#include "survival_ui/the_ui.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

namespace {

/// Forbidding movement switches the controls off, so the key is then read past them.
bool IsCancelPressed() {
  // Player 0's controls decide here, whichever player the window was opened for.
  const Ref<PlayerControls> controls = PlayerControls::Get(0);
  if (!controls) return false;
  return controls->IsActiveAndEnabled() ? controls->IsPressMenuCancel() : Input::KeyDown(controls->menu_cancel);
}

void ShowTransferButton(bool shown) {
  if (const Ref<BagPanel> bag = BagPanel::Instance()) bag->f_显示转移按钮(shown);
}

}  // namespace

ENGINE_REGISTER(StoragePanel);

void StoragePanel::Describe(Type<StoragePanel>& type) {
  type.Base<ItemSlotPanel>();
  type.Field("tile", &StoragePanel::tile).Required();
  type.Field("m_全部转移按钮", &StoragePanel::m_全部转移按钮);
}

bool StoragePanel::IsAnyVisible() {
  return std::ranges::any_of(GetAll(), [](Ref<StoragePanel> panel) { return panel->visible; });
}

void StoragePanel::OnCreated() {
  PlayerPanel::OnCreated();
  unfocus_when_out = true;
  onPressCancel.Add(this, &StoragePanel::OnCancel);
  if (m_全部转移按钮) m_全部转移按钮->onClick.Add(this, &StoragePanel::TakeAll);
  ShowTakeAll(false);
}

void StoragePanel::OnEnabled() {
  TheUI::m_打开储存 = true;
  const Ref<PlayerCharacter> player = PlayerCharacter::Instance();
  // Kept in a member, because the player's flag may have changed by the time the window closes.
  forbids_movement = player && player->m_点击设施;
  if (forbids_movement) L_游戏实例管理器::f_禁止角色移动(true);
  ShowTransferButton(true);
}

void StoragePanel::OnPhysicsStep() {
  const Ref<BagPanel> bag = BagPanel::Instance();
  // Polled, since the bag can open or close while this window stays up.
  ShowTakeAll(bag && bag->Owner()->IsActiveSelf());
}

void StoragePanel::OnFrame() {
  ItemSlotPanel::OnFrame();
  if (visible && IsCancelPressed()) Hide(false);
}

void StoragePanel::OnDisabled() {
  TheUI::m_打开储存 = false;
  // The exchange clears the mark as it reads it, so movement is released only if this opening
  // forbade it, and only once.
  if (std::exchange(forbids_movement, false)) L_游戏实例管理器::f_禁止角色移动(false);
  ShowTransferButton(false);
  ShowTakeAll(false);
}

void StoragePanel::ShowStorage(Ref<PlayerCharacter> player, const std::string& uid, int max) {
  // An empty uid names no inventory, so the call leaves the window as it was.
  if (!uid.empty()) OpenStorage(player, uid, max);
}

void StoragePanel::Hide(bool instant) {
  ItemSlotPanel::Hide(instant);
  UnbindStorage();
}

void StoragePanel::RefreshPanel() {
  ItemSlotPanel::RefreshPanel();
  HideIfOutOfReach(Selectable::GetByUID(inventory_uid));
}

void StoragePanel::OnCancel(Ref<UISlot>) { Hide(false); }

void StoragePanel::TakeAll() {
  if (const std::shared_ptr<InventoryData> inventory = GetInventory()) PlayerSur::f_一键取出(inventory);
}

void StoragePanel::ShowTakeAll(bool shown) {
  if (m_全部转移按钮) m_全部转移按钮->Owner()->SetActive(shown);
}

}  // namespace Thornvale
