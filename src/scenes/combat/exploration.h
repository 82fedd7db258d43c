#pragma once

#include <string>

#include "scenes/combat/site_fight.h"

namespace Brackfell {
class ItemPickup;
}

/// Exploration scene: kill so many enemies, gather what lies about, and leave by the gate. The difficulty raises both
/// the goal and the loot.
class F_探索场景 : public SiteFight {
 public:
  std::string m_返场提示语;  ///< Return hint, shown once the goal is reached.

  static void Describe(engine::Type<F_探索场景>& type);

  /// The loaded scene's controller, if it is an exploration.
  static engine::Ref<F_探索场景> Instance() { return FPS_Scene::Instance().As<F_探索场景>(); }
  /// Target count: the kills that the mission asks for.
  static int m_目标生成数量();

  /// Kill task: whether it is done.
  bool TASK_击杀任务() const { return m_击杀次数 >= m_目标生成数量(); }
  /// Start the scene's spawning.
  void f_开始场景();
  /// Does nothing before the goal is reached.
  void f_结算() override;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void f_显示信息() const override;
  bool IsGoalReached() const override { return TASK_击杀任务(); }
  engine::Routine Leave() override;
  engine::Routine SpawnUntilGoal();
  /// Set up the scene's pickups: thins the loot out, and multiplies what stays.
  static void f_场景拾取物品初始化();
  static void Multiply(Brackfell::ItemPickup& loot);
};
