#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

class Image;
class Rect;

/// A value between two bounds, dragged from left to right.
class Slider : public Control, public DragListener {
 public:
  Ref<Image> fill;         ///< Its fill amount shows the value.
  Ref<Rect> handle;        ///< Travels across its parent.
  Event<float> onChanged;  ///< Also when code changes it.

  static void Describe(Type<Slider>& type);

  float Value() const { return value_; }
  /// Clamps to the range.
  void SetValue(float new_value);

  float Min() const { return min_; }
  float Max() const { return max_; }
  void SetRange(float new_min, float new_max);

 private:
  void OnCreated() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

  float Allowed(float wanted) const;
  void ShowValue();

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool whole_numbers_ = false;
};

}  // namespace engine::ui
