#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}

/// The screen for errors that the game cannot go on from.
class BUG : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> text;

  static inline std::string bugInfo;  ///< The last error; static, so that it outlives the change of scene.

  static void Describe(engine::Type<BUG>& type);

  /// Loads the error scene at the end of the frame, whatever else is asked for until then. The caller goes on.
  static void Log(std::string info);

 private:
  void OnFirstFrame() override;
};
