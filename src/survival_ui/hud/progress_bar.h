#pragma once

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

namespace Thornvale {

class AttributeBar;

/// A gauge of a whole number, which jumps or rolls to its value.
class ProgressBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> bar_fill;
  engine::Ref<engine::ui::Text> bar_text;  ///< Optional.
  int max_value = 100;
  int min_value = 0;

  static void Describe(engine::Type<ProgressBar>& type);

  void SetValue(int val);
  void SetValueRoll(int val);
  void SetMax(int val) { max_value = val; }
  void SetMin(int val) { min_value = val; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Roll();

  engine::Ref<AttributeBar> attributeBar;
  int target_value = 0;
  int current_value = 0;
  int start_value = 0;
  float current_value_float = 0;
  float timer = 0;  ///< Seconds into the roll.
};

}  // namespace Thornvale
