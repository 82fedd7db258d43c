#pragma once

#include <string>

#include "data/tools/component_single_get.h"

namespace engine::ui {
class Text;
}

/// The modal warning window. It lies inactive until there is something to say, and stops time while it is shown; a
/// button of its own closes it by deactivating the object.
class ErrorWindows : public ComponentSingleGet<ErrorWindows> {
 public:
  engine::Ref<engine::ui::Text> content;

  static void Describe(engine::Type<ErrorWindows>& type);

  /// Shows the text in the scene's window, if it has one.
  static void Log(const std::string& str);
  /// Warn: shows the text in this window.
  void f_警告(const std::string& str);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};
