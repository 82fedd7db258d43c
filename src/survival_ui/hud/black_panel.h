#pragma once

#include <string>

#include "survival_ui/kit/ui_panel.h"

namespace Thornvale {

/// Covers the screen in black, perhaps with a caption, while a scene comes or goes.
class BlackPanel : public UIPanel {
 public:
  engine::Ref<engine::ui::Text> text;  ///< Optional.

  static void Describe(engine::Type<BlackPanel>& type);
  static engine::Ref<BlackPanel> Get() { return _instance; }

  void ShowText(const std::string& caption, bool instant = false);
  void Hide(bool instant = false) override;

 private:
  void OnCreated() override;
  void SetCaption(const std::string& caption);

  static inline engine::Ref<BlackPanel> _instance;
};

}  // namespace Thornvale
