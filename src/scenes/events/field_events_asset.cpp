/*
 * Looks up field events for the running game and can also generate the table of them. Lookups go
 * through a static dictionary by id, which the gate fills; until then no id is known. Generation
 * crosses levels with troop counts, draws enemies, waves and loot for each pair, and tries to add
 * a prize where the loot is worth less than the difficulty. Sorting is a separate step, and the
 * gate relies on it because it picks rows by position.
 */
#include "scenes/events/field_events_asset.h"

#include <unordered_set>

#include "data/items/item_data.h"
#include "data/save/field_event_data.h"
#include "data/save/player_data.h"
#include "data/tools/custom_tools.h"
#include "engine/prelude.h"
#include "scenes/combat/fps_scene_asset.h"
#include "scenes/enemies/npc_asset.h"

using namespace engine;
using Thornvale::EventBaseData;
using Thornvale::ItemData;

namespace {

constexpr int kMaxLevel = 99;
constexpr int kMinTroops = 3;
constexpr int kMaxTroops = 30;
constexpr int kIdLength = 10;
constexpr int kEarliestArrivalHours = 24;
constexpr int kArrivalHoursLimit = 99;
constexpr int kRewardLines = 9;
constexpr int kFullGroupsFrom = 11;  ///< With at least so many troops left, a group has 3 to 7.

void SortCheapestFirst(std::vector<Ref<ItemData>>& items) {
  std::ranges::stable_sort(items, {}, [](Ref<ItemData> item) { return item->m_价值; });
}

std::string TitleFor(const std::vector<Ref<NPCAsset>>& kinds) {
  std::vector<std::string> titles;
  for (const Ref<NPCAsset> kind : kinds) {
    if (std::ranges::count(titles, kind->titlePro()) == 0) titles.push_back(kind->titlePro());
  }
  return fmt::format("一波{} 来袭！", fmt::join(titles, ","));
}

// Splits the troops into waves until none are left. From 11 troops up, a wave takes 3 to 7, so at
// least 4 remain. With 12 troops, a wave of 5 leaves 7, and the next one takes 1 to 6.
std::vector<IntrusionGroup> DrawGroups(const std::vector<Ref<NPCAsset>>& kinds, int troops, int level) {
  std::vector<IntrusionGroup> groups;
  while (troops > 0) {
    const Ref<NPCAsset> kind = Random::Pick(kinds);
    const int count = troops >= kFullGroupsFrom ? Random::Range(3, 8) : Random::Range(1, troops);
    groups.push_back({kind, level, count});
    troops -= count;
  }
  return groups;
}

}  // namespace

ENGINE_REGISTER(FieldEventsAsset);

void FieldEventsAsset::Describe(Type<FieldEventsAsset>& type) {
  // Not among the resources, all of which are parsed before the menu shows.
  type.Folder("field_events");
  type.Field("m_非玩家角色列表", &FieldEventsAsset::m_非玩家角色列表);
  type.Field("m_事件刷新指数", &FieldEventsAsset::m_事件刷新指数);
  type.Field("m_野外事件列表", &FieldEventsAsset::m_野外事件列表);
}

void FieldEventsAsset::OnLoaded() { m_文件合法 = m_数据合法(); }

FieldEventsAsset::Row FieldEventsAsset::RowOf(const EventBaseData& entry) {
  const auto found = m_野外事件列表字典.find(entry.id);
  return found == m_野外事件列表字典.end() ? nullptr : found->second;
}

float FieldEventsAsset::HoursLeft(const EventBaseData& entry) {
  // Scheduled at hour 100 with 30 hours to go, an entry has 12 left at hour 118 and 0 from hour
  // 130 on.
  const float arrival = entry.creationTime + static_cast<float>(m_野外事件列表字典.at(entry.id)->m_来袭时间);
  return std::max(arrival - Thornvale::PlayerData::Get()->GetTotalTime(), 0.0F);
}

bool FieldEventsAsset::m_数据合法() const {
  return std::ranges::all_of(m_野外事件列表, [](const Row& row) { return row && row->f_数据合法(); });
}

void FieldEventsAsset::f_随机创建野外事件() {
  m_第一视角场景列表 = Content::LoadAll<FPS_SceneAsset>();
  m_物品列表 = Content::LoadAll<ItemData>();
  SortCheapestFirst(m_物品列表);
  m_野外事件列表.clear();
  // 49 levels by 15 troop counts make 735 rows. The last steps overshoot the limits, and f_创建新事件
  // clamps them: level 101 becomes 99, and 31 troops become 30.
  for (int level = 5; level <= 101; level += 2) {
    for (int troops = 3; troops <= 31; troops += 2) f_创建新事件(DrawEnemyKinds(), troops, level);
  }
}

std::vector<Ref<NPCAsset>> FieldEventsAsset::DrawEnemyKinds() const {
  std::vector<Ref<NPCAsset>> kinds;
  for (int draws = Random::Range(1, static_cast<int>(m_非玩家角色列表.size())); draws > 0; --draws) {
    const Ref<NPCAsset> kind = Random::Pick(m_非玩家角色列表);
    if (std::ranges::count(kinds, kind) == 0) kinds.push_back(kind);
  }
  return kinds;
}

void FieldEventsAsset::f_创建新事件(const std::vector<Ref<NPCAsset>>& npcs, int _怪物数量, int _怪物等级) {
  IntrusionEvent& row = *m_野外事件列表.emplace_back(std::make_shared<IntrusionEvent>());
  row.m_标题 = TitleFor(npcs);
  row.id = CustomTools::随机字符串(kIdLength);
  row.m_来袭时间 = Random::Range(kEarliestArrivalHours, kArrivalHoursLimit);
  row.m_怪物进攻组 = DrawGroups(npcs, ClampInt(_怪物数量, kMinTroops, kMaxTroops), ClampInt(_怪物等级, 1, kMaxLevel));
  row.f_随机分配战利品(f_暴击物品(kRewardLines));
  // The statistics need the groups and rewards set above, and AddExtraReward needs the statistics.
  row.f_预览数据();
  AddExtraReward(row);
}

void FieldEventsAsset::AddExtraReward(IntrusionEvent& row) const {
  if (!row.m_统计数据 || row.m_统计数据->m_战利比 <= 1) return;
  // With difficulty 5000 and prizes worth 3000, the shortfall is 2000. The list is sorted cheapest
  // first, so the first item above 2000 is the cheapest that lifts the prizes past the difficulty;
  // if there is none, the row goes without.
  const int shortfall = row.m_统计数据->m_难度 - row.m_统计数据->m_总奖品价值;
  const auto prize =
      std::ranges::find_if(m_物品列表, [shortfall](Ref<ItemData> item) { return item->m_价值 > shortfall; });
  if (prize == m_物品列表.end()) return;
  row.m_额外奖励 = *prize;
  row.f_预览数据();
}

std::vector<Ref<ItemData>> FieldEventsAsset::f_暴击物品(int q) {
  std::vector<Ref<ItemData>> pool = m_物品列表;
  SortCheapestFirst(pool);
  m_物品暴击点字典.clear();
  int total = 0;
  // Each range is as wide as one item's value but belongs to the item at the mirrored place.
  // Values 10, 20 and 70 give [0, 10) to the dearest, [10, 30) to the middle one and [30, 100) to
  // the cheapest.
  for (size_t i = 0; i < pool.size(); ++i) {
    const int start = std::exchange(total, total + pool[i]->m_价值);
    m_物品暴击点字典[{start, total}] = pool[pool.size() - 1 - i];
  }

  std::vector<Ref<ItemData>> drawn;
  for (int i = 0; i < q; ++i) {
    const int point = Random::Range(0, total);
    const auto hit =
        std::ranges::find_if(m_物品暴击点字典, [point](const auto& entry) { return point < entry.first.second; });
    drawn.push_back(hit != m_物品暴击点字典.end() ? hit->second : Random::Pick(pool));
  }
  return drawn;
}

int FieldEventsAsset::f_强度小到大排序(const Row& a, const Row& b) {
  return a->m_统计数据.value().m_难度 > b->m_统计数据.value().m_难度 ? 1 : -1;
}

void FieldEventsAsset::强度小到大排序() {
  // The arguments are swapped: a 1 for (b, a) means that b is strictly harder, so equal rows
  // compare false both ways, as the sort requires.
  std::ranges::stable_sort(m_野外事件列表, [](const Row& a, const Row& b) { return f_强度小到大排序(b, a) > 0; });
  for (const Row& row : m_野外事件列表) {
    const DataPreview& data = row->m_统计数据.value();
    Log::Info(
        "难度 {0} m_怪物平均攻击 {1} m_怪物平均等级 {2} m_怪物平均血量 {3} m_总兵力 {4} m_总奖品价值 {5} m_战利比 {6} "
        "m_难度 {0}",
        data.m_难度, data.m_怪物平均攻击, data.m_怪物平均等级, data.m_怪物平均血量, data.m_总兵力, data.m_总奖品价值,
        data.m_战利比);
  }
}

void FieldEventsAsset::检测数据合法性() const {
  std::unordered_set<std::string> seen;
  for (const Row& row : m_野外事件列表) {
    if (!seen.insert(row->id).second) Log::Error("{}  重复 ！", row->id);
  }
  Log::Info("{}", seen.size());
}
