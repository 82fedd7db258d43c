/*
 * Runs the gate's window: it lists the scheduled events, describes the chosen one, and lets the
 * player replace or fight it. Each opening rebuilds the rows from the save, then marks the chosen
 * one in a deferred step. The choice lives in the save as an index, so the highlight, the details
 * and the buttons read it from there. While the window is open, character movement and the use of
 * facilities are blocked.
 */
#include "scenes/events/field_events_panel.h"

#include "data/items/item_data.h"
#include "data/save/field_event_data.h"
#include "data/save/player_data.h"
#include "data/settings/asset_manager.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/ads/ad_network_script.h"
#include "frontend/configuration/game_info_asset.h"
#include "scenes/combat/fps_scene.h"
#include "scenes/enemies/npc_asset.h"
#include "scenes/events/field_event_lattice.h"
#include "scenes/events/field_events_asset.h"
#include "scenes/events/gate.h"
#include "scenes/scene_load.h"
#include "survival_ui/the_ui.h"

using namespace engine;
using namespace Thornvale;

ENGINE_REGISTER(FieldEventsPanel);

void FieldEventsPanel::Describe(Type<FieldEventsPanel>& type) {
  type.Field("latticeTemplate", &FieldEventsPanel::latticeTemplate).Required();
  type.Field("m_刷新按钮", &FieldEventsPanel::m_刷新按钮).Required();
  type.Field("m_探索按钮", &FieldEventsPanel::m_探索按钮);
  type.Field("m_阻击按钮", &FieldEventsPanel::m_阻击按钮).Required();
  type.Field("m_刷新玉米", &FieldEventsPanel::m_刷新玉米).Required();
  type.Field("m_指定奖励物品", &FieldEventsPanel::m_指定奖励物品).Required();
  type.Field("m_怪物潮文本", &FieldEventsPanel::m_怪物潮文本).Required();
  type.Field("m_信息标题", &FieldEventsPanel::m_信息标题).Required();
  type.Field("m_怪物强度", &FieldEventsPanel::m_怪物强度).Required();
  type.Field("m_怪物平均血量", &FieldEventsPanel::m_怪物平均血量).Required();
  type.Field("m_怪物平均攻击", &FieldEventsPanel::m_怪物平均攻击).Required();
  type.Field("m_怪物平均等级", &FieldEventsPanel::m_怪物平均等级).Required();
  type.Field("m_怪物数量", &FieldEventsPanel::m_怪物数量).Required();
  type.Field("m_预计战利品", &FieldEventsPanel::m_预计战利品).Required();
  type.Field("m_怪物图标", &FieldEventsPanel::m_怪物图标);
}

void FieldEventsPanel::OnFirstFrame() {
  Instance = this;
  latticeTemplate->Owner()->SetActive(false);
  GetComponent<ui::CanvasGroup>()->alpha = 1;
  m_阻击按钮->onClick.Add(this, &FieldEventsPanel::f_阻击);
  m_刷新按钮->onClick.Add(this, &FieldEventsPanel::f_刷新);
}

void FieldEventsPanel::OnEnabled() {
  f_全局刷新();
  // By then the old rows are gone, and the new ones have their places.
  After(0, [this] { f_刷新点亮(); });
  TheUI::Instance()->f_屏蔽角色移动(true);
  m_刷新玉米->SetActive(GameInfoAsset::Instance()->bateInfo->m_开启广告);
  TheUI::m_禁用设施操作 = true;
}

// Undoes both blocks that OnEnabled sets; a block added there needs its release here.
void FieldEventsPanel::OnDisabled() {
  TheUI::Instance()->f_屏蔽角色移动(false);
  TheUI::m_禁用设施操作 = false;
}

// The index is checked against the list and the id against the table, so callers can dereference
// the row once they have a non-null entry.
std::shared_ptr<EventBaseData> FieldEventsPanel::ChosenEntry() {
  const FieldEventData& events = *PlayerData::Get()->fieldEventData;
  if (events.select < 0 || events.select >= std::ssize(events.eventDatas)) return nullptr;
  const std::shared_ptr<EventBaseData>& entry = events.eventDatas[events.select];
  return FieldEventsAsset::RowOf(*entry) ? entry : nullptr;
}

void FieldEventsPanel::f_全局刷新() {
  const Ref<SceneObject> list = latticeTemplate->Owner()->Parent();
  // Hidden before it is cloned, so that a clone stays hidden unless its f_刷新 accepts the entry. A
  // rejected row still takes up its place in the list, which keeps EntryIndex in step with the
  // save.
  latticeTemplate->Owner()->SetActive(false);
  // Hidden rows are included, or rejected ones would pile up with each rebuild and shift the
  // indexes.
  for (const Ref<FieldEventLattice> row : list->GetComponentsInChildren<FieldEventLattice>(Inactive::kInclude)) {
    if (row != latticeTemplate) Destroy(row->Owner());
  }
  for (const auto& entry : PlayerData::Get()->fieldEventData->eventDatas)
    Instantiate(latticeTemplate, list)->f_刷新(entry);
}

void FieldEventsPanel::f_刷新点亮() {
  // With no chosen row among those found, the details keep their previous text.
  for (const Ref<FieldEventLattice> row : GetComponentsInChildren<FieldEventLattice>()) {
    const bool chosen = row->EntryIndex() == PlayerData::Get()->fieldEventData->select;
    row->selectIcon->sprite = chosen ? row->onSelect : row->OffSelect;
    if (chosen) f_信息更新();
  }
}

void FieldEventsPanel::f_信息更新() {
  const std::shared_ptr<EventBaseData> entry = ChosenEntry();
  if (!entry) return;
  const IntrusionEvent& row = *FieldEventsAsset::RowOf(*entry);
  const DataPreview& data = row.m_统计数据.value();
  m_信息标题->text = row.m_标题;
  m_怪物强度->text = std::to_string(data.m_难度);
  m_怪物平均血量->text = std::to_string(data.m_怪物平均血量);
  m_怪物平均攻击->text = std::to_string(data.m_怪物平均攻击);
  m_怪物平均等级->text = std::to_string(data.m_怪物平均等级);
  m_怪物数量->text = std::to_string(data.m_总兵力);
  m_预计战利品->text = std::to_string(data.m_总奖品价值);

  m_怪物潮文本->text.clear();
  for (const IntrusionGroup& group : row.m_怪物进攻组) {
    // Two waves read as "A X3 => B X5 => "; the arrow also follows the last one.
    m_怪物潮文本->text += fmt::format("{} X{} => ", group.m_非玩家角色文件->titlePro(), group.m_数量);
  }
  ShowExtraReward(row.m_额外奖励);
}

void FieldEventsPanel::ShowExtraReward(Ref<ItemData> item) {
  const Ref<SceneObject> display = m_指定奖励物品->Owner();
  display->SetActive(item != nullptr);
  if (!item) return;
  const L_品阶设置& tier = AssetManager::GetTier(item->level);
  m_指定奖励物品->sprite = tier.m_图标;
  m_指定奖励物品->color = tier.m_颜色;
  display->Child(0)->GetComponent<ui::Image>()->sprite = item->icon;
  display->Child(1)->Child(0)->GetComponent<ui::Text>()->text = "( " + item->titlePro() + " )";
}

void FieldEventsPanel::f_刷新() {
  AdNetworkScript::f_奖励({this, &FieldEventsPanel::ReplaceChosenEvent}, "看广告，消除掉这波怪物进攻。");
}

void FieldEventsPanel::ReplaceChosenEvent() {
  // f_刷新 passes no entry along, so this replaces whichever event is chosen when the callback runs.
  const std::shared_ptr<EventBaseData> entry = ChosenEntry();
  if (!entry || !Gate::Instance) return;
  // The entry is overwritten in place, so the new event keeps the old one's position and stays
  // selected.
  Gate::Instance->Schedule(*entry);
  // The window may be closed by now; running OnEnabled then would block movement again with no
  // OnDisabled to follow and release it.
  if (IsActiveAndEnabled()) OnEnabled();
}

void FieldEventsPanel::f_阻击() {
  const std::shared_ptr<EventBaseData> entry = ChosenEntry();
  if (!entry) return;
  // Set before the loading starts, since the entry is handed on through this static and not
  // through the call.
  FPS_Scene::m_怪物袭击事件 = entry;
  SceneLoad::SceneLoading(AssetManager::Instance()->m_主要阻击场景, "前往阻击点", SceneLoad::kUsualSeconds);
}
