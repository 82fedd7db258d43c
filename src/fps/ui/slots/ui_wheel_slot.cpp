/*
 * Adds to an item slot a selection graphic, coloured apart from the base slot's tint, and a sound
 * for being picked on the open wheel.
 */
#include "fps/ui/slots/ui_wheel_slot.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "fps/ui/ui_manager.h"

using namespace engine;

namespace Brackfell::UserInterface {

ENGINE_REGISTER(UI_WheelSlot);

void UI_WheelSlot::Describe(Type<UI_WheelSlot>& type) {
  type.Base<UI_ItemSlotInterface>();
  type.Field("m_SelectionGraphic", &UI_WheelSlot::m_SelectionGraphic).Required();
  type.Field("m_AngleCoverage", &UI_WheelSlot::m_AngleCoverage);
  type.Field("m_SelectionGraphicColor", &UI_WheelSlot::m_SelectionGraphicColor);
  type.Field("m_SelectionGraphicSelectedColor", &UI_WheelSlot::m_SelectionGraphicSelectedColor);
  type.Field("m_SelectionGraphicHighlightedColor", &UI_WheelSlot::m_SelectionGraphicHighlightedColor);
  type.Field("m_HighlightAudio", &UI_WheelSlot::m_HighlightAudio);
}

void UI_WheelSlot::Select() {
  UI_ItemSlotInterface::Select();
  // Selections made while the wheel is closed, such as a change in the holster, stay silent.
  if (UIManager()->ItemWheel.Active()) m_HighlightAudio.Play2D();
}

// Highlighted outranks selected. Normal reads m_Selected at the time of the call, so select or
// deselect the slot first.
void UI_WheelSlot::SetSlotHighlights(SelectionGraphicState state) {
  if (state == SelectionGraphicState::Highlighted) {
    m_SelectionGraphic->color = m_SelectionGraphicHighlightedColor;
  } else {
    m_SelectionGraphic->color = m_Selected ? m_SelectionGraphicSelectedColor : m_SelectionGraphicColor;
  }
}

}  // namespace Brackfell::UserInterface
