#pragma once

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

namespace Thornvale {

/// The day and the time, with a dial that fills until noon and empties until midnight.
class TimeClockUI : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> day_txt;
  engine::Ref<engine::ui::Text> time_txt;
  engine::Ref<engine::ui::Image> clock_fill;

  static void Describe(engine::Type<TimeClockUI>& type);

 private:
  void OnFrame() override;
};

}  // namespace Thornvale
