#pragma once

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

namespace Thornvale {

/// The ring over a busy player or a working furnace. A timed one destroys itself when it is full.
class ActionProgress : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> fill;
  float duration = 0;   ///< Seconds.
  bool manual = false;  ///< Its owner sets `manual_value` and destroys it.
  float manual_value = 0;

  static void Describe(engine::Type<ActionProgress>& type);

 private:
  void OnFrame() override;

  float timer = 0;  ///< Seconds.
};

}  // namespace Thornvale
