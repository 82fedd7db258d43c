/*
 * Declares a component in which both creation and the key press go through Show.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}

namespace Brackfell {

/// Shows and hides a page of instructions with F12.
class DemoInstructions : public engine::Component {
 public:
  bool m_InstructionsEnabledOnStart = false;
  engine::Ref<engine::ui::Text> m_MessageToggleText;
  engine::Ref<engine::SceneObject> m_InstructionsObject;
  engine::Color m_KeyColor{1, 0, 0, 1};

  static void Describe(engine::Type<DemoInstructions>& type);

 private:
  // Calls Show even for false, so that a page left active in the scene is hidden and the prompt
  // gets its text.
  void OnCreated() override { Show(m_InstructionsEnabledOnStart); }
  void OnFrame() override;
  void Show(bool shown);

  bool m_InstructionsEnabled = false;
};

}  // namespace Brackfell
