#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// A box that a click ticks and clears.
class Toggle : public Control {
 public:
  Ref<SceneObject> mark;  ///< Active while the toggle is on.
  Event<bool> onChanged;  ///< Also when code changes it.

  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return on_; }
  void SetOn(bool is_on);

 private:
  void OnCreated() override;
  void OnPointerClick(const PointerEvent& event) override;

  void ShowValue();

  bool on_ = false;
};

}  // namespace engine::ui
