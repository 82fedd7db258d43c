/*
 * Ends an encounter by one of two routines. Each counts down on the panel's text and then loads
 * the shelter scene: victory first pays the rewards and writes the fight back, defeat resets the
 * save cache instead. One latch lets only the first ending begin, and a second keeps the
 * write-back from running twice, as it can also be called from outside. Victory needs the event
 * data that the set-up fetches.
 */
#include "scenes/combat/settlement.h"

#include <string>
#include <utility>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/field_event_data.h"
#include "data/save/player_data.h"
#include "data/settings/asset_manager.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "fps/core/bridge/inventory_manager.h"
#include "fps/core/bridge/scene_rules.h"
#include "frontend/shop/rewards.h"
#include "scenes/combat/write_back.h"
#include "scenes/events/field_events_asset.h"
#include "scenes/events/intrusion_event.h"
#include "scenes/scene_load.h"
#include "survival/player/player_sur.h"

using namespace engine;

using Thornvale::PlayerData;
namespace SceneRules = Brackfell::SceneRules;

namespace {

constexpr int kCountdownSeconds = 9;

void ReturnToShelter(std::string caption) {
  SceneLoad::SceneLoading(AssetManager::Instance()->m_主要生存场景, std::move(caption), SceneLoad::kUsualSeconds);
}

}  // namespace

ENGINE_REGISTER(L_场景结算);

void L_场景结算::Describe(Type<L_场景结算>& type) {
  type.Method("f_遭遇战初始化", &L_场景结算::f_遭遇战初始化);
  type.Method("f_通关", &L_场景结算::f_通关);
  type.Method("f_遭遇战结算", &L_场景结算::f_遭遇战结算);
  type.Method("f_失败", &L_场景结算::f_失败);
  type.Method("f_场景状态数值结算", &L_场景结算::f_场景状态数值结算);
}

void L_场景结算::OnFirstFrame() {
  instance = this;
  m_text = GetComponent<ui::Text>();
  if (SceneRules::IsEncounter()) f_遭遇战初始化();
}

void L_场景结算::OnFrame() {
  if (Input::KeyDown(Key::F2)) f_通关();
}

void L_场景结算::f_遭遇战初始化() {
  // An ending may begin before this deferred step runs. The panel is then left showing, or its
  // countdown would be hidden.
  After(0, [this] {
    playerData = PlayerData::Get();
    fieldEvData = playerData->fieldEventData;
    if (!is_ending) Owner()->SetActive(false);
  });
}

void L_场景结算::f_通关() {
  if (SceneRules::IsEncounter()) f_遭遇战结算();
}

void L_场景结算::f_遭遇战结算() {
  // The event data is tested first, so a call that comes before the set-up has finished leaves the
  // latch open for a later one.
  if (fieldEvData && BeginEnding()) StartRoutine(Win());
}

void L_场景结算::f_失败() {
  if (SceneRules::IsEncounter() && BeginEnding()) StartRoutine(Lose());
}

void L_场景结算::f_场景状态数值结算() {
  if (!std::exchange(is_written_back, true)) WriteBack(*Scene::Find<InventoryManager>()).Run();
}

bool L_场景结算::BeginEnding() {
  // `exchange` answers the old value: false for the first caller, which goes on, and true for
  // every later one.
  if (std::exchange(is_ending, true)) return false;
  Owner()->SetActive(true);
  return true;
}

Routine L_场景结算::CountDown() {
  co_await NextFrame();
  // Shows 9 down to 1 for a second each, and never a zero.
  for (int second = kCountdownSeconds; second > 0; --second) {
    m_text->text = std::to_string(second);
    co_await Seconds(1);
  }
}

Routine L_场景结算::Win() {
  co_await CountDown();
  // Paying comes before the write-back because it empties the rewards box, and the write-back may
  // put things there that fit nowhere else.
  PayRewards();
  f_场景状态数值结算();
  ReturnToShelter("战斗结束，正在打扫战场");
}

void L_场景结算::PayRewards() {
  const auto box = PlayerSur::f_奖励栏数据();
  const auto won = PlayerSur::f_选中事件();
  if (!box || !won) return;
  box->RemoveAll();
  if (const auto row = FieldEventsAsset::RowOf(*won)) {
    if (row->m_额外奖励) box->AddItem(row->m_额外奖励->GetName(), 1);
    for (const RewardInfo& reward : row->m_奖励列表) box->AddItem(reward.m_物品对象->GetName(), reward.m_数量);
  }
  // The event that was won is removed even if the asset has no row for it, in which case the box
  // stays empty.
  std::erase(fieldEvData->eventDatas, won);
  Rewards::m_预打开 = true;
}

Routine L_场景结算::Lose() {
  co_await CountDown();
  PlayerData::f_重置存档缓存();
  ReturnToShelter("战败了，重新读取最近存档");
}
