#pragma once

#include "fps/ui/slots/ui_item_slot_interface.h"

namespace Brackfell::UserInterface {

/// A slot of the item wheel, which answers for a range of cursor angles.
class UI_WheelSlot : public UI_ItemSlotInterface {
 public:
  enum class SelectionGraphicState { Normal, Highlighted };

  engine::Vec2 m_AngleCoverage;  ///< Lowest and highest, in degrees counter-clockwise from straight up.
  engine::Ref<engine::ui::Image> m_SelectionGraphic;
  engine::Color m_SelectionGraphicColor = engine::kGray;
  engine::Color m_SelectionGraphicSelectedColor = engine::kWhite;
  engine::Color m_SelectionGraphicHighlightedColor = engine::kGray;
  SoundPlayer m_HighlightAudio;

  static void Describe(engine::Type<UI_WheelSlot>& type);

  engine::Vec2 AngleCoverage() const { return m_AngleCoverage; }

  void Select() override;
  void SetSlotHighlights(SelectionGraphicState state);
};

}  // namespace Brackfell::UserInterface
