#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

/// A request for a scene by way of the loading screen.
struct SceneLoadData {
  std::string sceneName;
  std::string info;  ///< The caption.
  float time = 0;    ///< Seconds that the screen lasts.
};

/// The loading screen, which shows a caption and a filling bar for a fixed time and then loads the requested scene.
class SceneLoad : public engine::Component {
 public:
  static constexpr float kUsualSeconds = 3;

  float timeData = 0;  ///< Seconds that the screen has run.
  engine::Ref<engine::ui::Slider> m_slider;
  engine::Ref<engine::ui::Text> m_infoText;
  static inline SceneLoadData sceneLoadData;  ///< The last request.

  static void Describe(engine::Type<SceneLoad>& type);

  /// Changes scene. A request with no scene, no caption or a time of a second or less is stored and otherwise ignored.
  static void SceneLoading(std::string sceneName, std::string info, float time);
  /// Check for a wiping update: a save of another major version gives way to a new game.
  static void f_检测删档更新();

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  engine::Routine ShowProgress();
};
