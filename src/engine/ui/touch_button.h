#pragma once

#include <optional>
#include <string>

#include "engine/ui/control.h"

namespace engine::ui {

/// A button that acts while it is held. It keeps a finger that slides from the parents; disabling it releases it.
class TouchButton : public Control, public DragListener {
 public:
  std::string button;  ///< A named button of `Input` to feed, if any.
  Event<> onPress;
  Event<> onRelease;

  static void Describe(Type<TouchButton>& type);

  bool IsHeld() const { return holder_.has_value(); }

 private:
  void OnDisabled() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  void SetHolder(std::optional<int> pointer);

  std::optional<int> holder_;  ///< The pointer that holds it.
};

}  // namespace engine::ui
