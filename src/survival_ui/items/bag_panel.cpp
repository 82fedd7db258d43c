/*
 * Binds the item cells to the bag that is worn and shows them. PlayerUI calls ShowBag or HideBag
 * every frame, so both must bear being repeated.
 */
#include "survival_ui/items/bag_panel.h"

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "survival/player/player_sur.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(BagPanel);

void BagPanel::Describe(Type<BagPanel>& type) {
  type.Base<ItemSlotPanel>();
  type.Field("m_全部转移按钮", &BagPanel::m_全部转移按钮).Required();
}

Ref<BagPanel> BagPanel::Instance() { return TheUI::Get() ? TheUI::Get()->bagPanel : nullptr; }

void BagPanel::OnCreated() {
  PlayerPanel::OnCreated();
  unfocus_when_out = true;
  m_全部转移按钮->onClick.Add(this, &BagPanel::f_背包全部转移);
  f_显示转移按钮(false);
}

void BagPanel::ShowBag(Ref<PlayerCharacter> player, const std::string& uid, int max) {
  if (uid.empty()) return;
  // Compared before SetInventory takes over the new uid. Afterwards the two would match, and a
  // change of bag would not be redrawn.
  const bool is_another_bag = uid != inventory_uid;
  SetInventory(InventoryType::Bag, uid, max);
  current_player = player;
  SetVisible(true);
  if (is_another_bag) RefreshPanel();
}

void BagPanel::HideBag() {
  SetInventory(InventoryType::Bag, "", 0);
  // A cell of a hidden bag must not stay selected.
  CancelSelection();
  SetVisible(false);
}

void BagPanel::f_背包全部转移() {
  // Does nothing unless a storage is open.
  if (TheUI::m_打开储存空间) PlayerSur::f_一键转移(TheUI::m_打开储存空间);
}

void BagPanel::f_显示转移按钮(bool bo) { m_全部转移按钮->Owner()->SetActive(bo); }

}  // namespace Thornvale
