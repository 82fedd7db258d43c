#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/tools/asset_single_get.h"
#include "engine/math/curve.h"
#include "scenes/events/intrusion_event.h"

class FPS_SceneAsset;

namespace Thornvale {
struct EventBaseData;
}

/// The table of all field events, easiest first, and the tools that make it; see tools/make_field_events.cpp.
class FieldEventsAsset : public AssetSingleGet<FieldEventsAsset> {
 public:
  using Row = std::shared_ptr<IntrusionEvent>;

  static constexpr int kScheduledCount = 5;  ///< The shelter keeps so many events pending.

  bool m_文件合法 = false;                                      ///< File valid: `m_数据合法` when it was loaded.
  std::vector<engine::Ref<NPCAsset>> m_非玩家角色列表;          ///< The enemies that the generator picks from.
  std::vector<engine::Ref<FPS_SceneAsset>> m_第一视角场景列表;  ///< All sites, as the generator found them.
  std::vector<engine::Ref<Thornvale::ItemData>> m_物品列表;     ///< The generator's items, cheapest first.
  engine::Curve m_事件刷新指数;                                 ///< Refresh index; authored, and read by no rule.
  std::vector<Row> m_野外事件列表;                              ///< The rows.
  static inline std::unordered_map<std::string, Row> m_野外事件列表字典;  ///< The rows by id, once the gate has run.

  static void Describe(engine::Type<FieldEventsAsset>& type);

  /// Null when the id is not known.
  static Row RowOf(const Thornvale::EventBaseData& entry);
  /// Game hours until the entry arrives, at least 0. Its row must be known.
  static float HoursLeft(const Thornvale::EventBaseData& entry);

  /// Data valid: every row is.
  bool m_数据合法() const;

  /// Create the field events at random: replaces the table, with a row for each level and troop count.
  void f_随机创建野外事件();
  /// Create a new event from these kinds of enemy, with so many troops of that level.
  void f_创建新事件(const std::vector<engine::Ref<NPCAsset>>& npcs, int _怪物数量, int _怪物等级);
  /// Lucky items: `q` draws in which each item has the weight of its mirror in the order of values.
  std::vector<engine::Ref<Thornvale::ItemData>> f_暴击物品(int q);
  /// Sort by difficulty, easiest first, and log the rows' statistics.
  void 强度小到大排序();
  /// 1 if `a` belongs after `b`, else -1.
  static int f_强度小到大排序(const Row& a, const Row& b);
  /// Check the data: logs an error for each id that stands twice.
  void 检测数据合法性() const;

 private:
  void OnLoaded() override;
  std::vector<engine::Ref<NPCAsset>> DrawEnemyKinds() const;
  void AddExtraReward(IntrusionEvent& row) const;

  /// The lottery: [start, end) of each item.
  std::map<std::pair<int, int>, engine::Ref<Thornvale::ItemData>> m_物品暴击点字典;
};
