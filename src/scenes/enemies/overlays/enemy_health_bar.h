#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine::ui {
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine::ui
namespace Mirelock {
class CharacterHealth;
}

/// Enemy health bar: shows the enemy that was hit last, and fades.
class L_敌方血条 : public engine::Component {
 public:
  static inline engine::Ref<L_敌方血条> Instance;

  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  float time = 0;     ///< Seconds left to show.
  float timeMax = 3;  ///< Seconds.
  engine::Ref<engine::ui::Text> m_InfoText;
  engine::Color bule;  ///< Of the level tag.

  static void Describe(engine::Type<L_敌方血条>& type);

  /// Show.
  void f_显示(engine::Ref<Mirelock::CharacterHealth> health);

 private:
  void OnCreated() override;
  void OnPhysicsStep() override;
};
