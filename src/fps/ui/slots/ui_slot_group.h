#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "fps/core/events/message.h"

namespace engine::ui {
class Rect;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

class UI_Slot;

/// Slots of which the one released last is selected.
class UI_SlotGroup : public engine::Component {
 public:
  Brackfell::Message<engine::Ref<UI_Slot>> SlotSelected;
  bool m_FindChildrenAtStart = true;
  bool m_SelectFirstChildAtStart = true;
  engine::Ref<engine::ui::Rect> m_SelectionFrame;

  static void Describe(engine::Type<UI_SlotGroup>& type);

  /// With no slots, it keeps the old ones but stops listening to them.
  void SetSlots(std::vector<engine::Ref<UI_Slot>> slots);
  void SelectSlot(engine::Ref<UI_Slot> slot);

 private:
  void OnFirstFrame() override;

  std::vector<engine::Ref<UI_Slot>> m_Slots;
  engine::Ref<UI_Slot> m_SelectedSlot;
  engine::Ref<UI_Slot> m_PointerDownSlot;
};

}  // namespace Brackfell::UserInterface
