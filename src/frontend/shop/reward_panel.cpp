#include "frontend/shop/reward_panel.h"

#include "engine/prelude.h"
#include "survival/player/player_sur.h"
#include "survival_ui/items/bag_panel.h"
#include "survival_ui/items/equip_panel.h"
#include "survival_ui/the_ui.h"

using namespace engine;
using namespace Thornvale;

ENGINE_REGISTER(RewardPanel);

void RewardPanel::Describe(Type<RewardPanel>& type) {
  type.Base<StoragePanel>();
  type.Method("f_全部拾取", &RewardPanel::f_全部拾取);
}

void RewardPanel::SetOpen(bool open) {
  TheUI::Instance()->f_屏蔽角色移动(open);
  TheUI::m_打开奖励栏 = open;
  TheUI::m_禁用设施操作 = open;
}

void RewardPanel::OnEnabled() {
  SetOpen(true);
  Owner()->MakeLastSibling();
  // Folded away as by its own button: the equipment button only switches the object on and off, so it could never
  // bring back a panel that was hidden.
  if (const Ref<EquipPanel> equipment = EquipPanel::Instance()) equipment->f_收起装备栏();
  After(0, [] {
    if (const Ref<BagPanel> bag = BagPanel::Instance()) bag->Show();
  });
}

void RewardPanel::OnDisabled() { SetOpen(false); }

void RewardPanel::f_全部拾取() { PlayerSur::f_一键取出(PlayerSur::f_奖励栏数据()); }
