#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

/// A control that is clicked.
class Button : public Control {
 public:
  Event<> onClick;

  static void Describe(Type<Button>& type);

  /// Raises `onClick` if the button is interactable.
  void Click();

 private:
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine::ui
