/*
 * Turns a pointer's place along a track into a value between two bounds and shows it. Presses,
 * drags, new ranges and calls from code all go through SetValue(), which limits the value, redraws
 * and then reports a change.
 */
#include "engine/ui/slider.h"

#include <utility>

#include "engine/prelude.h"
#include "engine/ui/image.h"

namespace engine::ui {

ENGINE_REGISTER(Slider);

void Slider::Describe(Type<Slider>& type) {
  type.Base<Control>();
  type.Field("value", &Slider::value_);
  type.Field("min", &Slider::min_);
  type.Field("max", &Slider::max_);
  type.Field("whole_numbers", &Slider::whole_numbers_);
  type.Field("fill", &Slider::fill);
  type.Field("handle", &Slider::handle);
  type.Field("onChanged", &Slider::onChanged);
  type.Method("SetValue", &Slider::SetValue);
}

// Clamping comes after rounding, so the bounds win: with a maximum of 2.5, a wanted 2.6 rounds to
// 3 and ends at 2.5.
float Slider::Allowed(float wanted) const { return Clamp(whole_numbers_ ? Round(wanted) : wanted, min_, max_); }

void Slider::SetValue(float new_value) {
  const float before = std::exchange(value_, Allowed(new_value));
  ShowValue();
  if (value_ != before) onChanged.Invoke(value_);
}

void Slider::SetRange(float new_min, float new_max) {
  min_ = new_min;
  max_ = new_max;
  SetValue(value_);
}

void Slider::OnCreated() {
  // Assigned directly, so the loaded value is limited without invoking onChanged.
  value_ = Allowed(value_);
  ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!Accepts(event)) return;
  const Ref<Rect> track = Rect::Of(handle ? *handle->Owner()->Parent() : *Owner());
  const Area area = track->LocalArea();
  // On a track from -100 to 100, a pointer at 50 gives 0.75, which is 15 in a range of 0 to 20.
  SetValue(Lerp(min_, max_, InverseLerp(area.min.x, area.max.x, track->ScreenToLocal(event.position).x)));
}

void Slider::ShowValue() {
  const float share = InverseLerp(min_, max_, value_);
  if (fill) fill->fill_amount = share;
  if (handle) handle->SetAnchors({share, 0.5F}, {share, 0.5F});
}

}  // namespace engine::ui
