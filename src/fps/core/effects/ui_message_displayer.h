#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "fps/core/entity/singleton.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Brackfell {

/// The feed of short-lived lines on the first-person screen.
class UI_MessageDisplayer : public Singleton<UI_MessageDisplayer> {
 public:
  static constexpr int kUsualLineHeight = 16;

  int m_限制数量 = 10;                                 ///< The most lines at once.
  engine::Ref<engine::SceneObject> m_MessageTemplate;  ///< One line: a canvas group with a text below it.
  engine::Color m_BaseMessageColor{1, 0.92156863F, 0.015686275F, 1};
  float m_FadeDelay = 3;     ///< Seconds.
  float m_FadeSpeed = 0.3F;  ///< Alpha a second.

  static void Describe(engine::Type<UI_MessageDisplayer>& type);

  /// `PushMessage` on the scene's feed, if it has one.
  static void Push(const std::string& message, engine::Color color = engine::kClear, int lineHeight = kUsualLineHeight);
  /// Shows the message in capitals. A clear colour stands for the base colour.
  void PushMessage(const std::string& message, engine::Color color = engine::kClear, int lineHeight = kUsualLineHeight);

 private:
  void OnFirstFrame() override;
  engine::Routine FadeMessage(engine::Ref<engine::ui::CanvasGroup> group);
  void Remove(engine::Ref<engine::ui::CanvasGroup> group);

  std::vector<engine::Ref<engine::ui::CanvasGroup>> canvasGroupsList;  ///< Oldest first.
};

}  // namespace Brackfell
