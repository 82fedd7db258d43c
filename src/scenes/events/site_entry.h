#pragma once

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

class FPS_SceneAsset;
class L_随机事件窗口;

/// Site target, window entry: one site in the random-event window's list.
class L_地点目标_窗口子目录 : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> title;
  engine::Ref<FPS_SceneAsset> sceneAsset;

  static void Describe(engine::Type<L_地点目标_窗口子目录>& type);

  /// Click: chooses this site.
  void f_点击();
  /// Refresh: takes the site's name.
  void 刷新();

 private:
  void OnFirstFrame() override;

  /// The window that holds it. The field keeps its established name; no name of the implementation is spelt in
  /// these letters.
  engine::Ref<L_随机事件窗口> m__随机事件窗口;  // NOLINT(bugprone-reserved-identifier)
};
