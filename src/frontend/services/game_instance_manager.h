#pragma once

#include <functional>

#include "data/tools/component_single_get.h"

class AssetManager;

/// Game-instance manager: small services of a survival scene.
class L_游戏实例管理器 : public ComponentSingleGet<L_游戏实例管理器> {
 public:
  static engine::Ref<AssetManager> assetManager();

  /// Run a frame later, unless the scene ends first.
  void f_延帧执行(std::function<void()> action);
  /// Forbid the character to move, and take the controls away; or give both back. Calls are not counted.
  static void f_禁止角色移动(bool bo);

 private:
  void OnFirstFrame() override;
};
