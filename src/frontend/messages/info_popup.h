#pragma once

#include <string>

#include "data/tools/component_single_get.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

/// Info popup: a window with a title and a text.
class L_信息弹窗 : public ComponentSingleGet<L_信息弹窗> {
 public:
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> content;
  engine::Ref<engine::ui::Button> m_关闭触发;  ///< Close button.

  static void Describe(engine::Type<L_信息弹窗>& type);

  /// Open, in front of its siblings.
  void f_开启(const std::string& heading, const std::string& text);
  /// Close.
  void f_关闭();

 private:
  void OnFirstFrame() override;
};
