/*
 * Registers the scene's controller, applies the resolution tier and collects the spawn areas on
 * creation, since every later spawn picks from them. In an encounter the first frame takes the
 * groups of the chosen event, and a routine spawns them one by one, grants experience for the dead
 * and reports the win to L_场景结算. Other kinds of scene skip that and use the helpers for spawning
 * and for telling who is alive.
 */
#include "scenes/combat/fps_scene.h"

#include "data/save/field_event_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "frontend/windows/system_settings.h"
#include "scenes/combat/left_top_info.h"
#include "scenes/combat/settlement.h"
#include "scenes/combat/spawn_bound.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/mind/fighter_brain.h"
#include "scenes/enemies/npc.h"
#include "scenes/enemies/npc_asset.h"
#include "scenes/events/field_events_asset.h"
#include "survival/player/player_sur.h"

using namespace engine;
using namespace Thornvale;

namespace {

constexpr int kTopLevel = 100;

void GainExperienceFor(const NPC& enemy) {
  const std::shared_ptr<PlayerLevelData> progress = PlayerSur::f_角色等级();
  // From level 100 on, kills add nothing.
  if (progress->level < kTopLevel) progress->xp += enemy.m_评估战力();
}

}  // namespace

ENGINE_REGISTER(FPS_Scene);

void FPS_Scene::Describe(Type<FPS_Scene>& type) {
  type.Field("m_场景信息", &FPS_Scene::m_场景信息).Required();
  type.Field("m_场景管理文件", &FPS_Scene::m_场景管理文件).Required();
  type.Field("m_场景初始数量增幅", &FPS_Scene::m_场景初始数量增幅);
  type.Field("m_场景初始等级增幅", &FPS_Scene::m_场景初始等级增幅);
  type.Field("m_掉落装备上限", &FPS_Scene::m_掉落装备上限);
}

void FPS_Scene::OnCreated() {
  setInstance();
  L_系统设置::f_设置分辨率(L_系统设置::ResolutionSize);
  for (const Ref<SpawnBound> area : Scene::FindAll<SpawnBound>())
    m_单位生成区域.push_back(area->GetComponent<Collider>());
}

void FPS_Scene::OnFirstFrame() {
  if (m_场景信息.m_类型 == SceneType::遭遇战) f_遭遇战场景初始化();
}

void FPS_Scene::OnPhysicsStep() { sceneTime += Time::Delta(); }

void FPS_Scene::f_遭遇战场景初始化() {
  playerData = PlayerData::Get();
  m_进攻组.clear();
  // This and the next early return leave the groups empty and start no routine, so no win is
  // reported either.
  if (std::ssize(playerData->fieldEventData->eventDatas) != FieldEventsAsset::kScheduledCount) return;
  const std::shared_ptr<EventBaseData> chosen = PlayerSur::f_选中事件();
  const FieldEventsAsset::Row row = chosen ? FieldEventsAsset::RowOf(*chosen) : nullptr;
  if (!row) return;
  m_进攻组 = row->m_怪物进攻组;
  if (!m_进攻组.empty()) StartRoutine(IE_生成进攻组());
}

Routine FPS_Scene::IE_生成进攻组() {
  for (size_t wave = 0; wave < m_进攻组.size(); ++wave) {
    // A group of size 0 leaves the list empty, and the loop goes straight on to the next wave.
    std::vector<Ref<NPC>> standing = Spawn(m_进攻组[wave]);
    LeftTopInfo::Instance()->m_text->text = fmt::format("消灭怪物：\n{}/{}", wave + 1, m_进攻组.size());
    while (!standing.empty()) {
      // A dead enemy leaves the list in the same pass that grants its experience, so it pays once.
      // One that was destroyed before it was seen dead is dropped without pay.
      std::erase_if(standing, [](Ref<NPC> enemy) {
        if (IsStanding(enemy)) return false;
        if (enemy) GainExperienceFor(*enemy);
        return true;
      });
      // Looks again in the next frame; without this wait the loop would block the game while an
      // enemy stands.
      co_await NextFrame();
    }
  }
  L_场景结算::Instance()->f_通关();
}

std::vector<Ref<NPC>> FPS_Scene::Spawn(const IntrusionGroup& group) const {
  std::vector<Ref<NPC>> enemies;
  for (int i = 0; i < group.m_数量; ++i) {
    // Read straight after the copy is made, so the enemy's fighterBrain must be set before its
    // first frame.
    const Ref<Mirelock::FighterBrain> brain = enemies.emplace_back(SpawnEnemy(*group.m_非玩家角色文件))->fighterBrain;
    brain->GuessDistance = 0;
    brain->TakeCoverImmediatelyChance = 1;
  }
  return enemies;
}

Ref<NPC> FPS_Scene::SpawnEnemy(const NPCAsset& kind) const {
  return Instantiate(kind.nPC_Template, f_随机生成坐标(), kIdentity);
}

bool FPS_Scene::IsStanding(Ref<NPC> enemy) {
  // An enemy without a motor counts as fallen, so it cannot hold up a wave.
  const Ref<Mirelock::CharacterMotor> motor = enemy ? enemy->GetComponent<Mirelock::CharacterMotor>() : nullptr;
  return motor && motor->IsAlive;
}

// Needs at least one spawn area. The point is drawn from the box around the collider, so for a
// round or turned area it can lie outside the shape itself. The height is that of the area's
// position and is not random.
Vec3 FPS_Scene::f_随机生成坐标() const {
  const Ref<Collider> area = Random::Pick(m_单位生成区域);
  const Bounds bounds = area->WorldBounds();
  const float x = Random::Range(bounds.min.x, bounds.max.x);
  const float z = Random::Range(bounds.min.z, bounds.max.z);
  return {x, area->Position().y, z};
}

// Needs a loaded combat scene, as the instance is used without a test.
Vec3 FPS_Scene::f_目标生成位置() { return Instance()->f_随机生成坐标(); }
