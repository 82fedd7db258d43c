/*
 * Fetches the rewards box a frame after the scene starts and opens its window, either by itself
 * after a paid fight or on Tab. The flag for opening by itself is static, so it can be set before
 * this component exists.
 */
#include "frontend/shop/rewards.h"

#include "data/items/inventory_data.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "frontend/shop/reward_panel.h"
#include "survival/player/player_character.h"
#include "survival_ui/the_ui.h"

using namespace engine;
using namespace Thornvale;

ENGINE_REGISTER(Rewards);

void Rewards::Describe(Type<Rewards>& type) { type.Method("openRewardsPanle", &Rewards::openRewardsPanle); }

void Rewards::OnCreated() { Instance = this; }

void Rewards::OnFirstFrame() {
  After(0, [this] { TakeOverBox(); });
}

void Rewards::TakeOverBox() {
  rewardsInv = InventoryData::Get(InventoryType::Rewards, rewards);
  // The count is tested first, so an empty box leaves the flag set.
  if (rewardsInv->GetItemCount() > 0 && std::exchange(m_预打开, false)) openRewardsPanle();
}

void Rewards::OnFrame() {
  if (Input::KeyDown(Key::Tab)) openRewardsPanle();
}

void Rewards::openRewardsPanle() {
  const Ref<RewardPanel> panel = TheUI::Get()->rewardPanel;
  panel->ShowStorage(PlayerCharacter::Instance(), rewards, kSlots);
  panel->tile->text = "--战利品--";
}
