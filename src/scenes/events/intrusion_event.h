#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/describable.h"

class NPCAsset;

namespace Thornvale {
class ItemData;
}

/// One wave: so many enemies of one kind.
struct IntrusionGroup {
  engine::Ref<NPCAsset> m_非玩家角色文件;  ///< The kind of enemy.
  int m_平均等级 = 1;                      ///< Average level; it enters the statistics only.
  int m_数量 = 1;                          ///< Count.
  std::string m_非玩家角色文件名;          ///< A note of the kind's name, for authors.

  static void Describe(engine::Type<IntrusionGroup>& type);
};

/// One line of a reward or of a supply.
struct RewardInfo {
  engine::Ref<Thornvale::ItemData> m_物品对象;  ///< The item.
  int m_数量 = 1;                               ///< Quantity.
  std::string m_物品对象编号;                   ///< Item number: six random letters on a supply.

  static void Describe(engine::Type<RewardInfo>& type);
};

/// The statistics of a field event.
struct DataPreview {
  int m_总奖品价值 = 0;    ///< Total prize value.
  int m_怪物平均血量 = 0;  ///< Average health, over the groups.
  int m_怪物平均攻击 = 0;  ///< Average attack.
  int m_怪物平均等级 = 0;  ///< Average level.
  int m_总兵力 = 0;        ///< Total troops.
  float m_战利比 = 0;      ///< Difficulty for each unit of prize value; 0 with no prize.
  int m_难度 = 0;          ///< Difficulty.

  static void Describe(engine::Type<DataPreview>& type);
};

/// One row of the field-event table: who attacks, when, and what beating them pays.
struct IntrusionEvent {
  std::string id;                               ///< Saves know a row by this alone.
  std::string m_标题;                           ///< Title.
  int m_来袭时间 = 1;                           ///< Game hours from scheduling to arrival.
  std::optional<DataPreview> m_统计数据;        ///< Statistics.
  std::vector<IntrusionGroup> m_怪物进攻组;     ///< Attacking groups, in order.
  std::vector<RewardInfo> m_奖励列表;           ///< Rewards.
  engine::Ref<Thornvale::ItemData> m_额外奖励;  ///< Extra reward, one piece; optional.

  static void Describe(engine::Type<IntrusionEvent>& type);

  /// Data valid: it has a title, groups and rewards, and none of them is blank.
  bool f_数据合法() const;
  /// Preview the data: works the statistics out, if the row is valid.
  void f_预览数据();
  /// Hand out loot at random: one reward line for each item.
  void f_随机分配战利品(const std::vector<engine::Ref<Thornvale::ItemData>>& items);
};
