#pragma once

#include <string>

#include "data/tools/component_single_get.h"

namespace engine::ui {
class CanvasGroup;
class Rect;
class Text;
}  // namespace engine::ui

/// Shows system messages as lines that fade away, and keeps them in the log. Unrelated to `Brackfell::Message`.
class Message : public ComponentSingleGet<Message> {
 public:
  static constexpr float kUsualSeconds = 3;

  int countMax = 0;                            ///< Authored, but no limit applies.
  engine::Ref<engine::ui::Rect> content;       ///< The parent of the lines.
  engine::Ref<engine::ui::Text> infoTemplate;  ///< One line; its object has a canvas group.
  float systemTime = 0;                        ///< Authored, but each message brings its own time.

  static void Describe(engine::Type<Message>& type);

  /// Shows rich text for 3 to 10 real seconds, if the scene has a message list.
  static void LogOfSystem(const std::string& text, float time = kUsualSeconds);
  /// System message: the same, in this list.
  void f_系统消息(const std::string& text, float time);

 private:
  engine::Routine Fade(engine::Ref<engine::ui::CanvasGroup> line, float seconds);
  /// Shows the newest lines that fit the list whole, and hides the older ones: a message cut at the top would lose
  /// its beginning. The newest is shown whatever its length.
  void ShowWholeLines();
};
