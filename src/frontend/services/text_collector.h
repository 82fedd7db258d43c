#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Count characters: a developer's tool that gathers the texts on screen whenever Space is pressed, in any scene.
class L_统计字符 : public engine::Component {
 public:
  /// The settings asset's list, into which the texts go.
  static std::vector<std::string>& vs();

  /// Gather the scene's texts, each once, leaving out plain numbers.
  void f_统计场景字符();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};
