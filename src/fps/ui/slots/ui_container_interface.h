#pragma once

#include <vector>

#include "fps/ui/slots/ui_slot.h"

namespace engine::ui {
class Rect;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

class UI_ItemSlotInterface;

/// Base of the widgets that clone a template into a set of slots of class `T`, and pass on what those report.
template <class T>
class UI_ContainerInterface : public UserInterfaceBehaviour {
 public:
  using PointerEvent = engine::ui::PointerEvent;

  Brackfell::Message<engine::Ref<T>> SlotInterfaceRefresh;
  Brackfell::Message<engine::Ref<T>, PointerEvent> SlotPointerDown;
  Brackfell::Message<engine::Ref<T>, PointerEvent> SlotPointerUp;
  Brackfell::Message<PointerEvent, engine::Ref<T>> SlotBeginDrag;
  Brackfell::Message<PointerEvent, engine::Ref<T>> SlotDrag;
  Brackfell::Message<PointerEvent, engine::Ref<T>> SlotEndDrag;
  engine::Ref<UI_ItemSlotInterface> m_SlotTemplate;
  engine::Ref<engine::ui::Rect> m_SlotsParent;
  int m_DefaultSlotCount = 1;
  bool m_DisableTemplateAfterGen = false;

  static void Describe(engine::Type<UI_ContainerInterface>& type);

  const std::vector<engine::Ref<T>>& SlotInterfaces() const { return m_SlotInterfaces; }

  /// Both replace the slots, and answer false without a template.
  virtual bool GenerateSlots() { return GenerateSlots(m_DefaultSlotCount); }
  virtual bool GenerateSlots(int count);

  /// Both ignore what is not one of its slots.
  void Select(int index);
  void Select(engine::Ref<T> slot);
  void DeselectAll();

 protected:
  UI_ContainerInterface() = default;

 private:
  void RemoveSlots(engine::SceneObject& parent);
  void Relay(engine::Ref<T> slot);

  std::vector<engine::Ref<T>> m_SlotInterfaces;
  engine::Ref<T> m_Selected;
};

}  // namespace Brackfell::UserInterface
