/*
 * Holds the data of a field event, checks it, and works out its loot and statistics. Groups and
 * rewards have to be filled first, as the statistics are computed from them and are left alone
 * while the row is incomplete. The results are stored with the row, so they need working out again
 * after a change to its groups or rewards.
 */
#include "scenes/events/intrusion_event.h"

#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "scenes/enemies/npc_asset.h"

using namespace engine;
using Thornvale::ItemData;

namespace {

constexpr int kDifficultyPerAttack = 20;
constexpr float kRatioPrecision = 1000;
constexpr int kLeastStackReward = 3;

}  // namespace

void IntrusionGroup::Describe(Type<IntrusionGroup>& type) {
  type.Field("m_非玩家角色文件", &IntrusionGroup::m_非玩家角色文件).Required();
  type.Field("m_平均等级", &IntrusionGroup::m_平均等级);
  type.Field("m_数量", &IntrusionGroup::m_数量);
  type.Field("m_非玩家角色文件名", &IntrusionGroup::m_非玩家角色文件名);
}

void RewardInfo::Describe(Type<RewardInfo>& type) {
  type.Field("m_物品对象", &RewardInfo::m_物品对象).Required();
  type.Field("m_数量", &RewardInfo::m_数量);
  type.Field("m_物品对象编号", &RewardInfo::m_物品对象编号);
}

void DataPreview::Describe(Type<DataPreview>& type) {
  type.Field("m_总奖品价值", &DataPreview::m_总奖品价值);
  type.Field("m_怪物平均血量", &DataPreview::m_怪物平均血量);
  type.Field("m_怪物平均攻击", &DataPreview::m_怪物平均攻击);
  type.Field("m_怪物平均等级", &DataPreview::m_怪物平均等级);
  type.Field("m_总兵力", &DataPreview::m_总兵力);
  type.Field("m_战利比", &DataPreview::m_战利比);
  type.Field("m_难度", &DataPreview::m_难度);
}

void IntrusionEvent::Describe(Type<IntrusionEvent>& type) {
  type.Field("id", &IntrusionEvent::id).Required();
  type.Field("m_标题", &IntrusionEvent::m_标题);
  type.Field("m_来袭时间", &IntrusionEvent::m_来袭时间);
  type.Field("m_统计数据", &IntrusionEvent::m_统计数据).Required();
  type.Field("m_怪物进攻组", &IntrusionEvent::m_怪物进攻组);
  type.Field("m_奖励列表", &IntrusionEvent::m_奖励列表);
  type.Field("m_额外奖励", &IntrusionEvent::m_额外奖励);
}

// Ignores the id and the statistics; f_预览数据 relies on this check before any statistics exist.
bool IntrusionEvent::f_数据合法() const {
  return !m_标题.empty() && !m_怪物进攻组.empty() && !m_奖励列表.empty() &&
         std::ranges::all_of(m_怪物进攻组,
                             [](const IntrusionGroup& group) { return group.m_非玩家角色文件 != nullptr; }) &&
         std::ranges::all_of(m_奖励列表, [](const RewardInfo& line) { return line.m_物品对象 != nullptr; });
}

void IntrusionEvent::f_预览数据() {
  if (!f_数据合法()) return;
  DataPreview sums;
  for (const IntrusionGroup& group : m_怪物进攻组) {
    const auto attributes = group.m_非玩家角色文件->f_综合属性(group.m_平均等级);
    sums.m_怪物平均血量 += attributes.m_生命;
    sums.m_怪物平均攻击 += attributes.m_攻击;
    sums.m_怪物平均等级 += group.m_平均等级;
    sums.m_总兵力 += group.m_数量;
  }
  for (const RewardInfo& line : m_奖励列表) sums.m_总奖品价值 += line.m_物品对象->m_价值 * line.m_数量;
  if (m_额外奖励) sums.m_总奖品价值 += m_额外奖励->m_价值;

  // Fresh sums replace the old statistics, so a second call counts nothing twice. f_数据合法 has ruled
  // out an empty group list, which the divisions below depend on.
  DataPreview& preview = m_统计数据.emplace(sums);
  const int groups = static_cast<int>(m_怪物进攻组.size());
  preview.m_怪物平均血量 /= groups;
  preview.m_怪物平均攻击 /= groups;
  preview.m_怪物平均等级 /= groups;
  // The averages are over groups, not troops, so a group of one weighs as much as a group of
  // seven. Health 200, attack 10 and 12 troops give 200 + 10 * 12 * 20 = 2600.
  preview.m_难度 = preview.m_怪物平均血量 + preview.m_怪物平均攻击 * preview.m_总兵力 * kDifficultyPerAttack;
  if (preview.m_总奖品价值 > 0) {
    const float ratio = static_cast<float>(preview.m_难度) / static_cast<float>(preview.m_总奖品价值);
    // Cut, not rounded, to three places: 2600 / 1700 gives 1.529.
    preview.m_战利比 = std::trunc(ratio * kRatioPrecision) / kRatioPrecision;
  }
}

void IntrusionEvent::f_随机分配战利品(const std::vector<Ref<ItemData>>& items) {
  m_奖励列表.clear();
  for (const Ref<ItemData> item : items) {
    const int limit = item->inventory_max;
    // A stack limit of 20 gives 3 to 9 pieces. The outer `min` is for small limits: at 2, the
    // lower bound of 3 would already exceed it.
    const int quantity = limit <= 1 ? 1 : std::min(Random::Range(kLeastStackReward, limit / 2), limit);
    m_奖励列表.push_back({item, quantity});
  }
}
