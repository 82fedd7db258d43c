#pragma once

#include <memory>
#include <vector>

#include "data/tools/component_single_get.h"
#include "scenes/combat/fps_scene_asset.h"
#include "scenes/events/intrusion_event.h"

class NPC;

namespace engine {
class Collider;
}

namespace Thornvale {
class PlayerData;
struct EventBaseData;
}  // namespace Thornvale

/// The controller of a combat scene. By itself it runs an encounter: the chosen field event's groups, one after
/// another. The arena and the exploration mission bring their own rules.
class FPS_Scene : public ComponentSingleGet<FPS_Scene> {
 public:
  FPS_SceneInfo m_场景信息;                    ///< Scene information.
  engine::Ref<FPS_SceneAsset> m_场景管理文件;  ///< The site.
  int m_场景初始数量增幅 = 0;                  ///< Added to the size of each arena or exploration group.
  int m_场景初始等级增幅 = 0;                  ///< Added to its level.
  int m_掉落装备上限 = 10;                     ///< The most equipment pickups that may lie about.

  static inline int m_初始难度 = 1;   ///< Initial difficulty, chosen before the trip.
  static inline float sceneTime = 0;  ///< Seconds spent in encounters during this run.
  static inline std::shared_ptr<Thornvale::EventBaseData> m_怪物袭击事件;  ///< The field event last set out for.

  static void Describe(engine::Type<FPS_Scene>& type);

  /// Dropping, picking up and sprinting allowed: on an exploration.
  bool m_允许丢弃() const { return m_场景信息.m_类型 == SceneType::探索场景; }
  bool m_允许拾取() const { return m_允许丢弃(); }
  bool m_允许疾跑() const { return m_允许丢弃(); }

  /// Random spawn coordinates: a point in one of the spawn areas.
  engine::Vec3 f_随机生成坐标() const;
  /// Target spawn position: the same, in the loaded scene.
  static engine::Vec3 f_目标生成位置();

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  /// Start the encounter, unless the save has no usable event.
  void f_遭遇战场景初始化();
  /// Puts an enemy of that kind into one of the spawn areas. Its first frame is still to come.
  engine::Ref<NPC> SpawnEnemy(const NPCAsset& kind) const;
  /// Whether the enemy still exists and is alive.
  static bool IsStanding(engine::Ref<NPC> enemy);

  std::vector<engine::Ref<engine::Collider>> m_单位生成区域;  ///< Spawn areas.
  std::shared_ptr<Thornvale::PlayerData> playerData;

 private:
  /// Spawn the attacking groups, each when the one before is dead, and win after the last.
  engine::Routine IE_生成进攻组();
  std::vector<engine::Ref<NPC>> Spawn(const IntrusionGroup& group) const;

  std::vector<IntrusionGroup> m_进攻组;  ///< Attacking groups.
};
