/*
 * Shows a control's state as a tint, worked out anew each late frame from whether it is usable,
 * pressed or hovered. Pointer presses and releases only change a flag; `ShowState` turns it into
 * colours.
 */
#include "engine/ui/control.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine::ui {
namespace {

constexpr float kTintFadeSeconds = 0.08F;

}  // namespace

void Control::Describe(Type<Control>& type) {
  type.Field("interactable", &Control::interactable);
  type.Field("target", &Control::target);
  type.Field("faces", &Control::faces);
  type.Field("normal_tint", &Control::normal_tint);
  type.Field("hover_tint", &Control::hover_tint);
  type.Field("pressed_tint", &Control::pressed_tint);
  type.Field("disabled_tint", &Control::disabled_tint);
}

bool Control::IsInteractable() const { return interactable && IsEnabled() && GroupState::Of(*Owner()).interactable; }

bool Control::Accepts(const PointerEvent& event) const {
  return event.button == PointerButton::kLeft && IsInteractable();
}

void Control::OnEnabled() {
  if (!target) target = GetComponent<Graphic>();
  // No fade, so a control that has just been enabled starts in its right tint.
  ShowState(0);
}

void Control::OnDisabled() {
  // Cleared so that a control disabled while pressed does not come back pressed.
  hovered_ = false;
  pressed_ = false;
  if (target) target->SetTint(kWhite);
}

void Control::OnLateFrame() { ShowState(kTintFadeSeconds); }

void Control::OnPointerDown(const PointerEvent& event) { pressed_ = pressed_ || Accepts(event); }

// Releasing the left button ends the press even if the control was locked meanwhile; other buttons
// leave it.
void Control::OnPointerUp(const PointerEvent& event) { pressed_ = pressed_ && event.button != PointerButton::kLeft; }

void Control::ShowState(float seconds) {
  const bool usable = IsInteractable();
  const Color usable_tint = pressed_ ? pressed_tint : hovered_ ? hover_tint : normal_tint;
  if (target) target->FadeTint(usable ? usable_tint : disabled_tint, seconds);
  for (const Ref<Graphic>& face : faces) {
    // Faces do not take the hover or pressed colours; they only borrow the disabled tint's alpha.
    if (face) face->FadeTint(usable ? kWhite : kWhite.WithAlpha(disabled_tint.a), seconds);
  }
}

}  // namespace engine::ui
