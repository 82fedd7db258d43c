/*
 * Draws a whole number as a bar and, if there is one, a text. SetValueRoll sets only the target,
 * and Roll moves the shown value towards it frame by frame; SetValue sets the target and the shown
 * value alike, which leaves nothing to roll.
 */
#include "survival_ui/hud/progress_bar.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "survival_ui/hud/attribute_bar.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kRollSeconds = 2;

}  // namespace

ENGINE_REGISTER(ProgressBar);

void ProgressBar::Describe(Type<ProgressBar>& type) {
  type.Field("bar_fill", &ProgressBar::bar_fill).Required();
  type.Field("bar_text", &ProgressBar::bar_text);
  type.Field("max_value", &ProgressBar::max_value);
  type.Field("min_value", &ProgressBar::min_value);
}

void ProgressBar::OnFirstFrame() {
  attributeBar = GetComponent<AttributeBar>();
  start_value = current_value;
}

void ProgressBar::OnFrame() {
  Roll();
  const auto low = static_cast<float>(min_value);
  // The unrounded value keeps a roll smooth. An empty or reversed range gives an empty bar instead
  // of a division by zero.
  bar_fill->fill_amount =
      max_value > min_value ? InverseLerp(low, static_cast<float>(max_value), current_value_float) : 0;
  if (!bar_text) return;
  const bool is_temperature = attributeBar && attributeBar->attribute == AttributeType::温度;
  bar_text->text = std::to_string(current_value) + (is_temperature ? "℃" : "");
}

void ProgressBar::Roll() {
  if (current_value == target_value) {
    start_value = current_value;
    return;
  }
  timer += Time::Delta();
  // A roll from 10 to 20 shows 15 after one second. The start stays put until the target is
  // reached.
  current_value_float = Lerp(static_cast<float>(start_value), static_cast<float>(target_value), timer / kRollSeconds);
  current_value = RoundToInt(current_value_float);
}

void ProgressBar::SetValue(int val) {
  SetValueRoll(val);
  current_value = val;
  start_value = val;
  current_value_float = static_cast<float>(val);
}

void ProgressBar::SetValueRoll(int val) {
  timer = 0;
  target_value = val;
}

}  // namespace Thornvale
