#pragma once

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine::ui {

class Graphic;

/// The base of everything that the player operates. It shows its state by tinting a graphic.
class Control : public Component, public PressListener, public HoverListener {
 public:
  bool interactable = true;
  Ref<Graphic> target;              ///< The graphic to tint; the object's own if empty.
  std::vector<Ref<Graphic>> faces;  ///< Labels and icons, which fade while it is not interactable.
  Color normal_tint{0.93F, 0.93F, 0.93F, 1};
  Color hover_tint{1, 1, 1, 1};
  Color pressed_tint{0.72F, 0.72F, 0.72F, 1};
  Color disabled_tint{0.55F, 0.55F, 0.55F, 0.6F};

  static void Describe(Type<Control>& type);

  /// Whether it is enabled, `interactable`, and in no canvas group that forbids it.
  bool IsInteractable() const;

 protected:
  /// Whether the control should act on `event`.
  bool Accepts(const PointerEvent& event) const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }

  void ShowState(float seconds);

  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace engine::ui
