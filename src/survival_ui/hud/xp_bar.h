#pragma once

#include <string>

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

namespace Thornvale {

class PlayerUI;
class ProgressBar;

/// Shows the way to the next level of one track in the `ProgressBar` beside it.
class XPBar : public engine::Component {
 public:
  std::string level_id;
  engine::Ref<engine::ui::Text> level_txt;  ///< Optional.

  static void Describe(engine::Type<XPBar>& type);

 private:
  void OnCreated() override;
  void OnFrame() override;

  engine::Ref<PlayerUI> parent_ui;
  engine::Ref<ProgressBar> bar;
};

}  // namespace Thornvale
