// Makes content/field_events/table.yaml anew. Run it from the project's root after changing enemies or items, knowing
// that saves hold the ids of the rows: the events that they have scheduled are then dropped and drawn again.

#include <filesystem>
#include <fstream>

#include "data/items/item_data.h"
#include "engine/content/content.h"
#include "engine/prelude.h"
#include "scenes/enemies/npc_asset.h"
#include "scenes/events/field_events_asset.h"

using namespace engine;

namespace {

constexpr int kSeed = 735;
constexpr char kOutput[] = "content/field_events/table.yaml";
constexpr char kHeader[] = R"(# Made by tools/make_field_events.cpp. A row is:
# [id, title, hours until it arrives, statistics, [[enemy, level, count]...], [[item, quantity]...], extra reward]
extends: _sources
m_野外事件列表:
)";

/// How content refers to an asset of the resources.
std::string PathOf(const Asset& asset) {
  return std::filesystem::path(asset.File()).lexically_relative("content/resources").replace_extension().string();
}

std::string RowText(const IntrusionEvent& row) {
  const DataPreview& data = row.m_统计数据.value();
  std::vector<std::string> groups;
  for (const IntrusionGroup& group : row.m_怪物进攻组) {
    groups.push_back(fmt::format("[{}, {}, {}]", PathOf(*group.m_非玩家角色文件), group.m_平均等级, group.m_数量));
  }
  std::vector<std::string> rewards;
  for (const RewardInfo& line : row.m_奖励列表)
    rewards.push_back(fmt::format("[{}, {}]", PathOf(*line.m_物品对象), line.m_数量));
  return fmt::format("- [{}, \"{}\", {}, [{}, {}, {}, {}, {}, {}, {}], [{}], [{}], {}]\n", row.id, row.m_标题,
                     row.m_来袭时间, data.m_总奖品价值, data.m_怪物平均血量, data.m_怪物平均攻击, data.m_怪物平均等级,
                     data.m_总兵力, data.m_战利比, data.m_难度, fmt::join(groups, ", "), fmt::join(rewards, ", "),
                     row.m_额外奖励 ? PathOf(*row.m_额外奖励) : "~");
}

}  // namespace

int main() {
  const Ref<FieldEventsAsset> table = Content::Load<FieldEventsAsset>("_sources");
  if (!table) {
    Log::Error("run this from the project's root");
    return 1;
  }
  Random::Seed(kSeed);
  table->f_随机创建野外事件();
  table->强度小到大排序();
  table->检测数据合法性();
  if (Log::ErrorCount() > 0 || !table->m_数据合法()) return 1;

  std::ofstream file(kOutput);
  file << kHeader;
  for (const FieldEventsAsset::Row& row : table->m_野外事件列表) file << RowText(*row);
  return file.flush() ? 0 : 1;
}
