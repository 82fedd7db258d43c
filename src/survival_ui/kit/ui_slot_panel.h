#pragma once

#include <vector>

#include "engine/scene/instances.h"
#include "survival_ui/kit/ui_panel.h"

namespace Thornvale {

class ItemSlot;
class UISlot;

/// A panel of slots. It relays their events, redraws them at an interval, and can hold the key and gamepad focus.
class UISlotPanel : public UIPanel {
 public:
  using SlotEvent = engine::Event<engine::Ref<UISlot>>;

  float refresh_rate = 0.1f;  ///< Seconds between refreshes while it is visible.
  int slots_per_row = 99;     ///< The step of up and down in key navigation.
  /// Their order gives each its index. If content lists none, they are the slots below `slot_parent`.
  std::vector<engine::Ref<UISlot>> slots;
  engine::Ref<engine::SceneObject> slot_parent;

  SlotEvent onClickSlot;
  SlotEvent onRightClickSlot;
  SlotEvent onLongClickSlot;
  SlotEvent onDoubleClickSlot;
  SlotEvent onDragStart;
  SlotEvent onDragEnd;
  engine::Event<engine::Ref<UISlot>, engine::Ref<UISlot>> onDragTo;  ///< The dragged slot and the one it fell on.
  SlotEvent onPressAccept;
  SlotEvent onPressCancel;
  SlotEvent onPressUse;

  int selection_index = 0;        ///< The slot under the key focus; there may be no such slot.
  bool unfocus_when_out = false;  ///< Navigating off the last slot drops the focus instead of staying there.
  bool focused = false;

  static void Describe(engine::Type<UISlotPanel>& type);

  static const std::vector<engine::Ref<UISlotPanel>>& GetAll() { return slot_panels.All(); }
  static engine::Ref<UISlotPanel> GetFocusedPanel();
  static void UnfocusAll();

  virtual void RefreshPanel() {}
  void SlowUpdate() { RefreshPanel(); }
  void Focus();
  /// Acts as if the accept key had been pressed on that slot.
  void PressSlot(int index);

  engine::Ref<UISlot> GetSlot(int index) const;
  engine::Ref<UISlot> GetSelectSlot() const { return GetSlot(selection_index); }
  engine::Ref<ItemSlot> GetDragSlot() const;
  bool IsSelectedValid() const;
  bool IsSelectedInvisible() const;
  int CountActiveSlots() const;

  /// Begin drag, end drag: they set and clear `TheUI::m_拖拽`.
  static void f_开始拖拽();
  static void f_结束拖拽();

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void HideSlots();
  void UnselectSlots();
  /// Brings `selection_index` into the range of the active slots, and answers the slot there.
  engine::Ref<UISlot> ClampSelection();

 private:
  void Relay(UISlot& slot);
  void OnClickSlot(engine::Ref<UISlot> slot) { onClickSlot.Invoke(slot); }
  void OnClickSlotRight(engine::Ref<UISlot> slot) { onRightClickSlot.Invoke(slot); }
  void OnClickSlotLong(engine::Ref<UISlot> slot) { onLongClickSlot.Invoke(slot); }
  void OnClickSlotDouble(engine::Ref<UISlot> slot) { onDoubleClickSlot.Invoke(slot); }
  void OnDragStart(engine::Ref<UISlot> slot);
  void OnDragEnd(engine::Ref<UISlot> slot);
  void OnDragTo(engine::Ref<UISlot> slot, engine::Ref<UISlot> target) { onDragTo.Invoke(slot, target); }
  void OnPressAccept(engine::Ref<UISlot> slot) { onPressAccept.Invoke(slot); }
  void OnPressCancel(engine::Ref<UISlot> slot) { onPressCancel.Invoke(slot); }
  void OnPressUse(engine::Ref<UISlot> slot) { onPressUse.Invoke(slot); }

  float timer = 0;  ///< Seconds since the last refresh.

  static inline engine::Instances<UISlotPanel> slot_panels;
};

}  // namespace Thornvale
