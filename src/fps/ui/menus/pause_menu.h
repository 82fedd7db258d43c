#pragma once

#include "data/tools/component_single_get.h"
#include "engine/input/key.h"

namespace engine::ui {
class Slider;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

class Panel;

/// Pauses a combat scene, leads out of it, and keeps the look settings of the touch controls.
class PauseMenu : public ComponentSingleGet<PauseMenu> {
 public:
  engine::Ref<engine::ui::Slider> m_视角灵敏度控制;  ///< Look sensitivity.
  engine::Ref<engine::ui::Slider> m_视角平滑度;      ///< Look smoothness.
  engine::Ref<Panel> m_Panel;
  engine::Ref<Panel> m_MapSelectionPanel;
  bool m_UseKeyToPause = true;  ///< When false, the pause button does nothing either.
  engine::Key m_PauseKey = engine::Key::Escape;

  static void Describe(engine::Type<PauseMenu>& type);

  void TogglePause(bool enable);

  /// Pause, or resume.
  void 暂停();

  /// As `GameManager::StartGame`.
  void LoadScene(int index);
  void ToggleMapSelection();

  /// Settles an arena; leaves any other scene for the shelter with nothing written back.
  void Quit();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Routine SetUpSliders();
  engine::Routine ReturnToShelter();

  bool death_freed_cursor = false;  ///< The pause began over a death panel, which needs the cursor afterwards too.
};

}  // namespace Brackfell::UserInterface
