/*
 * Prepares the loot in the first frame, then spawns groups until the kill goal is reached, after
 * which f_结算 lets the player leave. The static difficulty drives the goal, the share of loot that
 * stays and how far it multiplies, so OnCreated raises it to at least 1 before any of these read
 * it.
 */
#include "scenes/combat/exploration.h"

#include "data/settings/asset_manager.h"
#include "data/tools/custom_tools.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "fps/core/interaction/equipment_pickup.h"
#include "fps/core/items/item.h"
#include "fps/core/items/item_info.h"
#include "scenes/combat/left_top_info.h"

using namespace engine;
using Brackfell::ItemPickup;

namespace {

constexpr int kLeastKills = 10;
constexpr float kSecondsBetweenChecks = 3;
constexpr int kKeepBonus = 20;
constexpr int kHighestRepeatChance = 98;  ///< One more, and a roll that repeats while it succeeds would never end.

// Difficulty 1 rolls with 21 against 100, and difficulty 30 with 50.
bool RollsToKeep() { return CustomTools::概率运算(FPS_Scene::m_初始难度 + kKeepBonus, 100); }

bool RollsForMore() { return CustomTools::概率运算(std::min(FPS_Scene::m_初始难度, kHighestRepeatChance), 100); }

// The pickup and the item it holds each keep a count, and the two must agree.
void SetCount(ItemPickup& loot, int count) {
  loot.m_ItemCount = count;
  loot.ItemInstance()->SetCurrentStackSize(count);
}

}  // namespace

ENGINE_REGISTER(F_探索场景);

void F_探索场景::Describe(Type<F_探索场景>& type) {
  type.Base<SiteFight>();
  type.Field("m_返场提示语", &F_探索场景::m_返场提示语);
}

// Difficulty 5 asks for 15 kills.
int F_探索场景::m_目标生成数量() { return m_初始难度 + kLeastKills; }

void F_探索场景::OnCreated() {
  SiteFight::OnCreated();
  m_初始难度 = std::max(m_初始难度, 1);
}

void F_探索场景::OnFirstFrame() {
  SiteFight::OnFirstFrame();
  f_场景拾取物品初始化();
  f_开始场景();
}

void F_探索场景::f_场景拾取物品初始化() {
  for (const Ref<ItemPickup> loot : Scene::FindAll<ItemPickup>()) {
    // Equipment is left as placed, neither removed nor multiplied.
    if (loot.As<Brackfell::EquipmentPickup>()) continue;
    if (RollsToKeep()) {
      Multiply(*loot);
    } else {
      loot->Vanish();
    }
  }
}

// Rolls twice over: first for the size of the stack, then for the number of copies. A stack of 1
// with two successes grows to 3; one success in the second series then adds a copy of 3, which
// makes 6 items in all.
void F_探索场景::Multiply(ItemPickup& loot) {
  int count = loot.m_ItemCount;
  while (RollsForMore()) ++count;
  SetCount(loot, count);
  while (RollsForMore()) {
    const Ref<SceneObject> copy = Instantiate(loot.ItemInstance()->Info()->Pickup(), loot.Position(), loot.Rotation());
    SetCount(*copy->GetComponent<ItemPickup>(), count);
  }
}

void F_探索场景::f_开始场景() { StartRoutine(SpawnUntilGoal()); }

Routine F_探索场景::SpawnUntilGoal() {
  for (;;) {
    co_await Seconds(kSecondsBetweenChecks);
    // Ends the routine for good, so no group appears once the goal is reached.
    if (TASK_击杀任务()) co_return;
    // Even a site without enemies gets its first group.
    if (!m_目标生成列表.empty() && !f_判断是否生成()) continue;
    Log::Info("_分数  {}", Score());
    f_生成目标组();
  }
}

void F_探索场景::f_显示信息() const {
  const std::string hint =
      TASK_击杀任务() ? AssetManager::f_颜色(m_返场提示语, AssetManager::f_颜色板().m_蔚蓝色) + "\n" : "";
  LeftTopInfo::Instance()->m_text->text =
      fmt::format("任务：{}\n{}击败目标：<color=green>{}</color>/<color=blue>{}</color>\n{}", m_场景信息.m_目标, hint,
                  m_击杀次数, m_目标生成数量(), VitalsText());
}

Routine F_探索场景::Leave() {
  co_await NextFrame();
  Scene::Load(AssetManager::Instance()->m_主要生存场景);
}

void F_探索场景::f_结算() {
  Log::Info("f_结算");
  // The goal is tested first, so a call that comes too early never reaches BeginExit.
  if (TASK_击杀任务() && BeginExit()) Settle("返回避难所");
}
