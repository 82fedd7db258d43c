#pragma once

#include "engine/scene/component.h"

struct Tutorial;

namespace engine::ui {
class Rect;
}

/// Beginner's tutorial: lists the configuration's guides, which open in the browser. The game waits while it is shown.
class L_新手教程 : public engine::Component {
 public:
  engine::Ref<engine::ui::Rect> m_教程对象预制件;  ///< Entry template: first a button, then a text.
  engine::Ref<engine::ui::Rect> m_内容父组件;      ///< Content parent, in which the template lies too.

  static void Describe(engine::Type<L_新手教程>& type);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void AddEntry(const Tutorial& tutorial);
  /// Open a tutorial.
  static void f_打开教程(const Tutorial& tutorial);
};
