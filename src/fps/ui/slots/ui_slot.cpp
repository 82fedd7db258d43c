/*
 * Turns pointer callbacks into a state, a tint and messages for listeners. The pointer handlers
 * keep the pressed and hovering flags and pass a state to RefreshState, which Select and Deselect
 * also use, so the tint is faded in one place. A press also starts a timer that OnPhysicsStep
 * advances.
 */
#include "fps/ui/slots/ui_slot.h"

#include "engine/prelude.h"
#include "engine/ui/graphic.h"
#include "fps/ui/slots/ui_container_interface.h"

using namespace engine;

namespace Brackfell::UserInterface {

void UI_Slot::Transition::Describe(Type<Transition>& type) {
  type.Field("NormalColor", &Transition::NormalColor);
  type.Field("HighlightedColor", &Transition::HighlightedColor);
  type.Field("PressedColor", &Transition::PressedColor);
  type.Field("FadeDuration", &Transition::FadeDuration);
}

void UI_Slot::Describe(Type<UI_Slot>& type) {
  type.Field("OnPointerDownEvent", &UI_Slot::OnPointerDownEvent);
  type.Field("LongEV", &UI_Slot::LongEV);
  type.Field("longTime", &UI_Slot::longTime);
  type.Field("_Graphic", &UI_Slot::_Graphic);
  type.Field("m_Transition", &UI_Slot::m_Transition);
  type.Field("m_PointerDownAudio", &UI_Slot::m_PointerDownAudio);
}

void UI_Slot::OnCreated() { BaseParent = GetComponentInParent<UI_ContainerInterface<UI_Slot>>(); }

void UI_Slot::OnEnabled() {
  if (!_Graphic) _Graphic = GetComponent<ui::Graphic>();
  if (_Graphic) _Graphic->SetTint(m_Transition.NormalColor);
}

void UI_Slot::OnDisabled() {
  if (_Graphic) _Graphic->SetTint(kWhite);
}

void UI_Slot::Select() {
  m_Selected = true;
  // The state stays as it was; only the colour changes, though StateChanged is sent again.
  RefreshState(m_State);
}

void UI_Slot::Deselect() {
  m_Selected = false;
  RefreshState(m_PointerHovering ? State::Highlighted : State::Normal);
}

void UI_Slot::RefreshState(State state) {
  m_State = state;
  Color color = state == State::Pressed ? m_Transition.PressedColor : m_Transition.NormalColor;
  // Selection outranks a press: a selected slot that is pressed keeps the highlighted colour,
  // while listeners still receive Pressed.
  if (m_Selected || state == State::Highlighted) color = m_Transition.HighlightedColor;
  if (_Graphic) _Graphic->FadeTint(color, m_Transition.FadeDuration);
  StateChanged.Send(state);
}

void UI_Slot::OnPointerEnter(const PointerEvent& /*event*/) {
  m_PointerHovering = true;
  if (!m_Pressed) RefreshState(State::Highlighted);
}

void UI_Slot::OnPointerExit(const PointerEvent& /*event*/) {
  m_PointerHovering = false;
  // A press outlasts the pointer's leaving; it ends in OnPointerUp.
  RefreshState(m_Pressed ? State::Pressed : State::Normal);
}

void UI_Slot::OnPointerDown(const PointerEvent& event) {
  OnPointerDownEvent.Invoke();
  longCurr = 0;
  startLongEv = true;
  if (event.button == ui::PointerButton::kLeft) {
    m_Pressed = true;
    RefreshState(State::Pressed);
  }
  m_PointerDownAudio.Play2D();
  PointerDown.Send(this, event);
}

void UI_Slot::OnPointerUp(const PointerEvent& event) {
  startLongEv = false;
  m_Pressed = false;
  // Climbing from the object under the pointer makes a release over one of the slot's children
  // count as over the slot.
  const bool is_over = event.over && event.over->GetComponentInParent<UI_Slot>() == this;
  RefreshState(is_over ? State::Highlighted : State::Normal);
  PointerUp.Send(this, event);
}

// Fires once per press, when the time held exceeds longTime: with a limit of 2 and steps of 0.5,
// the sum 2 is not enough and 2.5 fires. Only a release cancels it, not leaving the slot.
void UI_Slot::OnPhysicsStep() {
  if (!startLongEv) return;
  longCurr += Time::Delta();
  if (longCurr <= longTime) return;
  startLongEv = false;
  longCurr = 0;
  LongEV.Invoke();
}

}  // namespace Brackfell::UserInterface
