#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace engine::ui {
class Rect;
class Text;
}  // namespace engine::ui

/// Message record: the window that lists the run's last system messages, as they were when it was opened.
class L_消息记录 : public engine::Component {
 public:
  static inline std::deque<std::string> strLisyt;  ///< Oldest first.

  engine::Ref<engine::ui::Text> textPre;   ///< The row template, inside `content`.
  engine::Ref<engine::ui::Rect> content;   ///< What scrolls.
  engine::Ref<engine::ui::Rect> viewport;  ///< What is seen of it.

  static void Describe(engine::Type<L_消息记录>& type);

  static void Add(std::string line);

 private:
  void OnEnabled() override;
  void ScrollToNewest();
};
