#pragma once

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

namespace Thornvale {

class Destructible;

/// The hit points of a world object, shown over it while it is damaged. It goes when the object dies.
class HPBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> fill;
  engine::Ref<Destructible> target;  ///< Set by whoever creates the bar.

  static void Describe(engine::Type<HPBar>& type);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Ref<engine::ui::CanvasGroup> canvas_group;
};

}  // namespace Thornvale
