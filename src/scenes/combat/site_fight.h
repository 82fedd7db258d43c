#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenes/combat/fps_scene.h"

namespace engine::ui {
class Button;
}

namespace Mirelock {
class AIWaypoints;
}

namespace Thornvale {
struct InventoryItemData;
}

/// What the arena and the exploration mission share: groups that grow with the score, and a death panel that offers to
/// revive, to leave or to settle.
class SiteFight : public FPS_Scene {
 public:
  /// How many enemies a group has, and of which level.
  struct GroupSize {
    int count = 0;
    int level = 0;
  };

  int m_死亡次数 = 0;                                          ///< Deaths in this visit.
  int m_击杀次数 = 0;                                          ///< Kills in this visit.
  int m_预计奖励 = 0;                                          ///< Expected reward, raised by every kill.
  engine::Vec3 m_复活点;                                       ///< Revive point: where the player began.
  engine::Ref<engine::ui::Button> m_退出场景按钮;              ///< Leave button.
  engine::Ref<engine::ui::Button> m_复活按钮;                  ///< Revive button.
  engine::Ref<engine::ui::Button> m_结算;                      ///< Settle button.
  std::vector<engine::Ref<NPCAsset>> m_角色列表;               ///< The kinds of enemy to draw from.
  std::vector<engine::Ref<Mirelock::AIWaypoints>> m_路径列表;  ///< The patrol paths to draw from.
  std::vector<engine::Ref<Thornvale::ItemData>> m_奖励品列表;  ///< Reward items, cheapest first.
  engine::Ref<engine::SceneObject> m_复活重生结算;             ///< The death panel.

  static void Describe(engine::Type<SiteFight>& type);

  /// Overall record: deaths and kills.
  int m_综合战绩() const { return m_死亡次数 + m_击杀次数; }

  /// Revive, for one golden corn.
  void f_复活();
  /// Leave the scene: back to the shelter with nothing written back.
  void f_退出场景();
  /// Settle: write the fight back and return to the shelter.
  virtual void f_结算() = 0;
  /// Show one element of the HUD alone, or all again.
  void f_独立显示(bool bo);

  /// Spawn information: the size of a group at this score.
  static GroupSize f_目标生成信息(int _分数);
  /// Work out the reward: the cheapest item worth more than the expected reward. Null while that is 10 or less.
  std::shared_ptr<Thornvale::InventoryItemData> f_计算奖励() const;
  /// Refresh, for authors: sorts the rewards and copies the scene's information into its site.
  void 刷新();

 protected:
  void OnFirstFrame() override;

  /// Show the information: the text in the top left corner.
  virtual void f_显示信息() const = 0;
  /// The routine that takes the player back unsettled.
  virtual engine::Routine Leave() = 0;
  /// Whether no further enemy is wanted.
  virtual bool IsGoalReached() const { return false; }

  /// Judge whether to spawn: when the site has enemies and none of them is left standing.
  bool f_判断是否生成();
  /// Spawn a group of targets.
  void f_生成目标组();
  int Score() const { return m_综合战绩() + m_初始难度; }
  /// The last two lines of the information.
  static std::string VitalsText();

  /// Closes the death panel and answers true, unless the scene is already being left.
  bool BeginExit();
  /// Writes the fight back, and returns to the shelter through the loading screen.
  void Settle(const std::string& caption);

  std::vector<std::vector<engine::Ref<NPC>>> m_目标生成列表;  ///< The groups spawned since the field was last clear.

 private:
  void OnPhysicsStep() override;
  /// The player has fallen.
  void f_角色阵亡();
  void ShowDeathPanel(bool shown);
  void CountKill(const NPC& enemy);
  /// Random character.
  engine::Ref<NPCAsset> f_随机角色() const;
  /// Random path.
  engine::Ref<Mirelock::AIWaypoints> f_随机路径() const;
  engine::Ref<NPC> SpawnPatrol(int level);
  engine::Routine ReturnToShelter(std::string caption);

  bool is_exiting = false;
  engine::RoutineHandle reviving;
};
