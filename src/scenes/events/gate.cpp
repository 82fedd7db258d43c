/*
 * Keeps the save stocked with field events and draws new ones. From the first frame on it indexes
 * the table by id, drops saved entries whose id the table lacks, tops the list up to five and only
 * then declares itself ready. The rows and the opening of the window wait for that flag. Draws go
 * by position in the table, which must therefore be sorted easiest first.
 */
#include "scenes/events/gate.h"

#include "data/save/field_event_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "data/tools/custom_tools.h"
#include "engine/prelude.h"
#include "frontend/messages/message.h"
#include "scenes/events/field_events_asset.h"
#include "scenes/events/field_events_panel.h"
#include "survival/game/the_game.h"
#include "survival_ui/the_ui.h"

using namespace engine;
using namespace Thornvale;

namespace {

constexpr int kRowsPerFrame = 502;
constexpr float kRefreshNoticeSeconds = 5;

/// The index that lies `share` / `whole` of the way through the table.
int IndexAt(int rows, int share, float whole) { return TruncateToInt(static_cast<float>(rows * share) / whole); }

}  // namespace

ENGINE_REGISTER(Gate);

void Gate::Describe(Type<Gate>& type) {
  type.Field("m_避难所_怪物来袭", &Gate::m_避难所_怪物来袭);
  type.Field("eventsAsset", &Gate::eventsAsset).Required();
  type.Method("f_野外事件", &Gate::f_野外事件);
}

void Gate::OnCreated() { Instance = this; }

void Gate::OnFirstFrame() { StartRoutine(Initialize()); }

Routine Gate::Initialize() {
  // The dictionary is static and outlives this gate, so a later one skips the work.
  if (FieldEventsAsset::m_野外事件列表字典.empty()) co_await IndexTable();
  co_await NextFrame();

  playerData = PlayerData::Get();
  playerLevelData = playerData->GetPlayerCharacter(0)->GetLevelData("PlayerLevel");
  fieldEventData = playerData->fieldEventData;
  DropUnknownEvents();
  const int added = TopUp();
  m_初始化完成 = true;

  if (added == 1) Message::LogOfSystem("野外事件刷新。", kRefreshNoticeSeconds);
  // Five additions mean that the save had no usable event left, so the fresh list is saved at
  // once.
  if (added == FieldEventsAsset::kScheduledCount) {
    Message::LogOfSystem("野外事件初始化完成！");
    TheGame::Get()->Save();
  }
}

Routine Gate::IndexTable() {
  int indexed = 0;
  for (const FieldEventsAsset::Row& row : eventsAsset->m_野外事件列表) {
    if (!row) {
      Log::Error("Null");
      continue;
    }
    FieldEventsAsset::m_野外事件列表字典.emplace(row->id, row);
    if (++indexed % kRowsPerFrame == 0) co_await NextFrame();
  }
}

void Gate::DropUnknownEvents() {
  std::erase_if(fieldEventData->eventDatas,
                [](const auto& entry) { return !entry || !FieldEventsAsset::RowOf(*entry); });
  // TopUp follows and brings the list to at least five, so an index of 0 to 4 is then in range.
  fieldEventData->select = ClampInt(fieldEventData->select, 0, FieldEventsAsset::kScheduledCount - 1);
}

int Gate::TopUp() {
  int added = 0;
  for (; std::ssize(fieldEventData->eventDatas) < FieldEventsAsset::kScheduledCount; ++added) {
    Schedule(*fieldEventData->eventDatas.emplace_back(std::make_shared<EventBaseData>()));
  }
  return added;
}

void Gate::Schedule(EventBaseData& entry) { entry = {f_任意事件()->id, playerData->GetTotalTime()}; }

std::shared_ptr<IntrusionEvent> Gate::f_任意事件() {
  const std::vector<FieldEventsAsset::Row>& rows = eventsAsset->m_野外事件列表;
  const int count = static_cast<int>(rows.size());
  const int level = playerLevelData->level;
  if (CustomTools::概率运算(5, 100)) {
    ++fieldEventData->m_全局刷新;
    return rows.at(Random::Range(0, count));
  }
  // The odds grow with the day but stop at 99 in 150. At level 40, a table of 735 rows starts the
  // draw at 735 * 40 / 120 = 245. The divisor exceeds the level cap of 100, so the hardest rows
  // stay in reach.
  if (CustomTools::概率运算(ClampInt(playerData->day, 1, 99), 150)) {
    ++fieldEventData->m_指数刷新;
    return rows.at(Random::Range(IndexAt(count, ClampInt(level, 1, 100), 120), count));
  }
  ++fieldEventData->m_封顶刷新;
  // At level 40, 735 * 40 / 99 is cut to 296, so the draw is from rows 0 to 295. Levels under 10
  // count as 10, and from 99 the whole table is open.
  return rows.at(Random::Range(0, IndexAt(count, ClampInt(level, 10, 99), 99)));
}

void Gate::f_野外事件() {
  if (m_初始化完成) TheUI::Get()->fieldEventsPanel->Owner()->SetActive(true);
}
