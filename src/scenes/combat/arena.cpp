/*
 * Runs a spawn loop without a goal, and on settlement closes the fight through SiteFight and pays
 * one reward item. The loop starts in the first frame, after the base class has done its own
 * setup. Settlement must come before payment, because the reward may end up in the player's bag.
 */
#include "scenes/combat/arena.h"

#include "data/items/inventory_data.h"
#include "data/settings/asset_manager.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "frontend/shop/rewards.h"
#include "scenes/combat/left_top_info.h"
#include "survival/player/player_sur.h"

using namespace engine;
using namespace Thornvale;

namespace {

constexpr int kFramesBetweenChecks = 3;
constexpr float kLeaveSeconds = 2;

// A missing inventory counts as a full one, so PayReward can simply try the next place.
bool TryAdd(const std::shared_ptr<InventoryData>& inventory, const InventoryItemData& entry) {
  return inventory && inventory->AddItem(entry.item_id, entry.quantity, entry.durability, entry.uid, entry.m_弹药) !=
                          InventoryData::kNoSlot;
}

}  // namespace

ENGINE_REGISTER(F_竞技场);

void F_竞技场::OnFirstFrame() {
  SiteFight::OnFirstFrame();
  f_开始运行竞技场();
}

void F_竞技场::f_开始运行竞技场() { StartRoutine(SpawnForever()); }

Routine F_竞技场::SpawnForever() {
  for (;;) {
    // Checks fall on every third frame. The wait also hands control back to the engine, without
    // which this endless loop would freeze the game.
    for (int i = 0; i < kFramesBetweenChecks; ++i) co_await NextFrame();
    if (f_判断是否生成()) f_生成目标组();
  }
}

void F_竞技场::f_显示信息() const {
  const L_颜色板& colors = AssetManager::f_颜色板();
  LeftTopInfo::Instance()->m_text->text =
      fmt::format("任务：击杀敌人。\n{}\n战绩：<color=green>{}</color>/<color=red>{}</color>/{}\n预计奖励：{}\n{}",
                  AssetManager::f_颜色("靠近大门，退出场景。", colors.m_蔚蓝色), m_击杀次数, m_死亡次数, m_综合战绩(),
                  AssetManager::f_颜色(std::to_string(m_预计奖励), colors.m_金币颜色), VitalsText());
}

Routine F_竞技场::Leave() {
  co_await Seconds(kLeaveSeconds);
  Scene::Load(AssetManager::Instance()->m_主要生存场景);
}

void F_竞技场::f_结算() {
  Log::Info("f_结算");
  // Only a call for which BeginExit returns true goes on to settle and pay.
  if (!BeginExit()) return;
  // First, so that a reward that has to go into the bag finds the slots as the fight has left them.
  Settle("战斗结束，正在结算奖励");
  PayReward();
}

void F_竞技场::PayReward() const {
  const std::shared_ptr<InventoryItemData> reward = f_计算奖励();
  const std::shared_ptr<InventoryData> box = PlayerSur::f_奖励栏数据();
  if (!reward || !box) return;
  // Tries the reward box, then the inventory, then the space of the equipped backpack, and stops
  // at the first that takes the item. The flag for the rewards panel is set only when the item
  // went into the box.
  if (TryAdd(box, *reward)) {
    Rewards::m_预打开 = true;
  } else if (!TryAdd(InventoryData::Get(InventoryType::Inventory, 0), *reward)) {
    TryAdd(PlayerSur::f_已装备背包空间数据(), *reward);
  }
}
