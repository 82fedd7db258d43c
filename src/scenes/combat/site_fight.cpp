/*
 * Runs a fight in which groups of enemies come one after another, each sized by a score of kills,
 * deaths and starting difficulty. Each kill raises the expected reward and the player's
 * experience, and feeds the score of the next group. The player's death opens a panel, and its
 * buttons, like the keys F1 to F3, lead to leaving, reviving or settling. Leaving writes nothing
 * back, while settling writes the fight to the save before the shelter loads.
 */
#include "scenes/combat/site_fight.h"

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "data/settings/asset_manager.h"
#include "data/tools/custom_tools.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/entity/player.h"
#include "fps/core/player/player_death.h"
#include "fps/ui/ui_manager.h"
#include "scenes/combat/settlement.h"
#include "scenes/enemies/mind/ai_waypoints.h"
#include "scenes/enemies/npc.h"
#include "scenes/enemies/npc_asset.h"
#include "scenes/scene_load.h"
#include "survival/player/player_sur.h"

using namespace engine;
using namespace Thornvale;
using Brackfell::Player;

namespace {

constexpr float kReviveSeconds = 2;
constexpr int kFramesBeforeReturn = 3;
constexpr int kPowerPerRewardPoint = 10;
constexpr int kRewardThreshold = 10;
constexpr int kRewardUidLength = 7;
// Higher scores count as 99, so the highest level drawn is 98, before the site's own increase.
constexpr int kTopScore = 99;

/// Both bounds included.
int DrawBetween(int low, int high) { return Random::Range(low, high + 1); }

}  // namespace

void SiteFight::Describe(Type<SiteFight>& type) {
  type.Base<FPS_Scene>();
  type.Field("m_退出场景按钮", &SiteFight::m_退出场景按钮).Required();
  type.Field("m_复活按钮", &SiteFight::m_复活按钮).Required();
  type.Field("m_结算", &SiteFight::m_结算).Required();
  type.Field("m_角色列表", &SiteFight::m_角色列表).Required();
  type.Field("m_路径列表", &SiteFight::m_路径列表).Required();
  type.Field("m_奖励品列表", &SiteFight::m_奖励品列表);
  type.Field("m_复活重生结算", &SiteFight::m_复活重生结算).Required();
  type.Method("f_独立显示", &SiteFight::f_独立显示);
  type.Method("f_结算", &SiteFight::f_结算);
}

void SiteFight::OnFirstFrame() {
  FPS_Scene::OnFirstFrame();
  Player::Instance()->Death.AddListener(this, &SiteFight::f_角色阵亡);
  FPS_Player::Instance()->m_接触空气墙.Add(this, &SiteFight::f_结算);
  m_退出场景按钮->onClick.Add(this, &SiteFight::f_退出场景);
  m_复活按钮->onClick.Add(this, &SiteFight::f_复活);
  m_结算->onClick.Add(this, &SiteFight::f_结算);
  m_复活点 = Player::Instance()->Position();
}

void SiteFight::OnPhysicsStep() {
  f_显示信息();
  if (Input::KeyDown(Key::F1)) {
    f_退出场景();
  } else if (Input::KeyDown(Key::F2)) {
    f_复活();
  } else if (Input::KeyDown(Key::F3)) {
    f_结算();
  }
}

std::string SiteFight::VitalsText() {
  const Ref<Player> player = Player::Instance();
  // Fractional hits and regeneration leave values such as 95.49999, which read as noise: they show to the hundredth.
  return fmt::format("主角生命：{}\n主角耐力：{}\n", ToText(player->Health.Get(), 2), ToText(player->Stamina.Get(), 2));
}

// From a score of 6 on, the level is drawn from a band that ends one below the score. A score of 8
// gives 2 or 3 enemies of level 5 to 7, and a score of 30 gives 3 or 4 of level 20 to 29. Enemies
// of one group share the level.
SiteFight::GroupSize SiteFight::f_目标生成信息(int _分数) {
  // The members of a braced list are evaluated in order, so the count is drawn before the level.
  const int score = std::min(_分数, kTopScore);
  if (score <= 0) return {1, 1};
  if (score <= 5) return {2, DrawBetween(1, 5)};
  if (score <= 10) return {DrawBetween(2, 3), DrawBetween(score - 3, score - 1)};
  if (score <= 20) return {DrawBetween(2, 4), DrawBetween(score - 5, score - 1)};
  if (score <= 50) return {DrawBetween(3, 4), DrawBetween(score - 10, score - 1)};
  return {DrawBetween(3, 5), DrawBetween(score - 20, score - 1)};
}

bool SiteFight::f_判断是否生成() {
  if (!m_场景管理文件->m_产生敌方) return false;
  for (const std::vector<Ref<NPC>>& group : m_目标生成列表) {
    if (std::ranges::any_of(group, IsStanding)) return false;
  }
  // Reached only when nobody stands, so the fallen groups are dropped and the next check looks at
  // new ones alone.
  m_目标生成列表.clear();
  return true;
}

void SiteFight::f_生成目标组() {
  const GroupSize size = f_目标生成信息(Score());
  std::vector<Ref<NPC>> group;
  // The goal is asked again before each enemy, so a group can stop short of its size. With a count
  // of 3 and an increase of 2, up to five appear.
  for (int i = 0; i < size.count + m_场景初始数量增幅 && !IsGoalReached(); ++i) {
    group.push_back(SpawnPatrol(size.level + m_场景初始等级增幅));
  }
  m_目标生成列表.push_back(std::move(group));
}

Ref<NPCAsset> SiteFight::f_随机角色() const { return Random::Pick(m_角色列表); }

Ref<Mirelock::AIWaypoints> SiteFight::f_随机路径() const { return Random::Pick(m_路径列表); }

Ref<NPC> SiteFight::SpawnPatrol(int level) {
  const Ref<NPC> enemy = SpawnEnemy(*f_随机角色());
  enemy->f_随机切换远程武器();
  enemy->m_等级 = level;
  // Enabled after the weapon and level are set, so that whatever starts with the enemy finds both
  // in place.
  enemy->SetEnabled(true);
  Ref<Mirelock::AIWaypoints> patrol = enemy->GetComponent<Mirelock::AIWaypoints>();
  if (!patrol) patrol = enemy->Owner()->AddComponent<Mirelock::AIWaypoints>();
  // The enemy follows the drawn path through a component of its own, so several enemies can draw
  // the same path.
  patrol->Waypoints = f_随机路径()->Waypoints;
  enemy->DieEvent.Add(this, [this, enemy] { CountKill(*enemy); });
  return enemy;
}

void SiteFight::CountKill(const NPC& enemy) {
  // The fraction is dropped: a power of 57 gives 5 points, and one below 10 gives none, though the
  // kill still counts.
  const int points = enemy.m_评估战力() / kPowerPerRewardPoint;
  ++m_击杀次数;
  m_预计奖励 += points;
  PlayerSur::f_角色等级()->xp += points;
}

std::shared_ptr<InventoryItemData> SiteFight::f_计算奖励() const {
  // An expected reward of exactly 10 still gives nothing; 11 is the first that does.
  if (m_预计奖励 <= kRewardThreshold || m_奖励品列表.empty()) return nullptr;
  const auto worthy =
      std::ranges::find_if(m_奖励品列表, [this](Ref<ItemData> item) { return item->m_价值 > m_预计奖励; });
  const int count = static_cast<int>(m_奖励品列表.size());
  // The search takes the first match, which is the cheapest only while the list is sorted. With
  // values 5, 20 and 50, an expected reward of 12 picks the 20. If nothing is worth enough, one is
  // drawn from near the dear end: ten items give an index from 5 to 8. In a short list the index
  // could fall below zero and is raised to 0.
  const Ref<ItemData> item =
      worthy != m_奖励品列表.end() ? *worthy : m_奖励品列表[std::max(DrawBetween(count - 5, count - 2), 0)];
  return std::make_shared<InventoryItemData>(item->GetName(), 1, item->durability,
                                             CustomTools::随机字符串(kRewardUidLength), item->m_弹药);
}

void SiteFight::刷新() {
  // `f_计算奖励` relies on this ascending order. Items of equal value keep the order in which they
  // were listed.
  std::ranges::stable_sort(m_奖励品列表, {}, [](Ref<ItemData> item) { return item->m_价值; });
  // The name is filled in before the copy, so that the site receives it too.
  m_场景信息.sceneName = Scene::CurrentName();
  m_场景管理文件->m_信息 = m_场景信息;
}

void SiteFight::f_角色阵亡() {
  ++m_死亡次数;
  // A death while the scene is being left is still counted, but opens no panel.
  if (!is_exiting) ShowDeathPanel(true);
}

void SiteFight::ShowDeathPanel(bool shown) {
  m_复活重生结算->SetActive(shown);
  // The Android controls leave the cursor alone. Otherwise it is freed for the panel's buttons,
  // and locked and hidden again when the panel closes.
  if (AssetManager::m_安卓控制系统()) return;
  Screen::SetCursorLocked(!shown);
  Screen::SetCursorVisible(shown);
}

void SiteFight::f_独立显示(bool bo) { Brackfell::UserInterface::UIManager::Instance->f_独立显示(bo); }

void SiteFight::f_复活() {
  Log::Info("f_复活");
  // A reference, so that the decrement below changes the player's data and not a copy.
  int& golden_corn = PlayerData::Get()->m_金玉米;
  // A revival that is still pending blocks another, so pressing twice within the two seconds costs
  // one corn.
  if (is_exiting || reviving.IsRunning() || golden_corn <= 0) return;
  --golden_corn;
  ShowDeathPanel(false);
  // The player is moved at once, while the respawn follows after the delay.
  Player::Instance()->Owner()->SetPosition(m_复活点);
  reviving = After(kReviveSeconds, [] { Brackfell::PlayerDeath::Instance()->Respawn(); });
}

bool SiteFight::BeginExit() {
  if (std::exchange(is_exiting, true)) return false;
  // The panel is closed directly and not through `ShowDeathPanel`, which would lock and hide the
  // cursor again.
  m_复活重生结算->SetActive(false);
  return true;
}

void SiteFight::f_退出场景() {
  Log::Info("f_退出场景");
  if (BeginExit()) StartRoutine(Leave());
}

void SiteFight::Settle(const std::string& caption) {
  // The write-back runs before the routine waits or loads anything, while the player and the items
  // of the fight are still in the scene. Its own latch makes a repeated call harmless to the save.
  L_场景结算::Instance()->f_场景状态数值结算();
  StartRoutine(ReturnToShelter(caption));
}

// The caption is taken by value because the routine outlives the call that started it, and a
// reference could dangle by the time it is used.
Routine SiteFight::ReturnToShelter(std::string caption) {
  for (int i = 0; i < kFramesBeforeReturn; ++i) co_await NextFrame();
  SceneLoad::SceneLoading(AssetManager::Instance()->m_主要生存场景, caption, SceneLoad::kUsualSeconds);
}
