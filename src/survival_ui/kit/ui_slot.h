#pragma once

#include "engine/scene/component.h"
#include "engine/scene/instances.h"
#include "survival_ui/widgets.h"

namespace Thornvale {

class UISlotPanel;

/// One cell of a panel. It turns presses and number keys into gestures, and knows nothing of what the cell shows.
///
/// With a `PointerTrigger` beside it, a click counts on the press, and leaving the cell while held starts a drag. With
/// a `Button` it only clicks, on the release.
class UISlot : public engine::Component {
 public:
  using SlotEvent = engine::Event<engine::Ref<UISlot>>;

  /// Where key navigation goes from here; if empty, it steps through the panel.
  engine::Ref<UISlot> top;
  engine::Ref<UISlot> down;
  engine::Ref<UISlot> left;
  engine::Ref<UISlot> right;

  int index = -1;  ///< Its place in its panel, or its `EquipSlot` number. -1 outside a panel's slots.

  SlotEvent onClick;
  SlotEvent onClickRight;
  SlotEvent onClickLong;
  SlotEvent onClickDouble;
  SlotEvent onDragStart;
  SlotEvent onDragEnd;
  engine::Event<engine::Ref<UISlot>, engine::Ref<UISlot>> onDragTo;  ///< This slot and the one it fell on.
  SlotEvent onPressKey;
  SlotEvent onPressAccept;
  SlotEvent onPressCancel;
  SlotEvent onPressUse;

  static void Describe(engine::Type<UISlot>& type);

  static engine::Ref<UISlot> GetDrag();
  /// The slot that the pointer could reach nearest to a point of the interface canvas, strictly within `range`.
  static engine::Ref<UISlot> GetNearestActive(engine::Vec2 anchor_pos, float range);

  void Show();
  /// The object goes off in its next frame, so hiding all slots and showing some again disturbs none of these.
  void Hide() { active = false; }
  /// Its object is on, and not about to go off.
  bool IsShown() const { return active && Owner()->IsActiveSelf(); }
  bool IsVisible() const;

  void SelectSlot() { selected = true; }
  void UnselectSlot() { selected = false; }
  void SetSelected(bool sel) { selected = sel; }
  bool IsSelected() const { return selected; }

  void ClickSlot() { onClick.Invoke(this); }
  void ClickRightSlot() { onClickRight.Invoke(this); }
  void KeyPressAccept() { onPressAccept.Invoke(this); }
  void KeyPressUse() { onPressUse.Invoke(this); }
  void KeyPressCancel() { onPressCancel.Invoke(this); }

  bool IsDrag() const { return is_dragging; }
  engine::Ref<engine::ui::Rect> GetRect() const { return rect; }
  engine::Ref<UISlotPanel> GetParent() const { return parent; }

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Rect> rect;
  engine::Ref<UISlotPanel> parent;
  bool selected = false;
  bool key_hover = false;  ///< Key navigation points here.

 private:
  void OnClick(const engine::ui::PointerEvent& event);
  void OnDown(const engine::ui::PointerEvent& event);
  void OnUp(const engine::ui::PointerEvent& event);
  void OnExit(const engine::ui::PointerEvent& event);

  void UpdateHold();
  bool IsNumberKeyPressed() const;
  bool HasKeyHover() const;

  engine::Ref<engine::ui::PointerTrigger> evt_trigger;
  bool active = true;
  bool is_holding = false;  ///< Pressed, and neither a long press nor a drag yet.
  bool is_dragging = false;
  bool can_click = false;
  float holding_timer = 0;  ///< Seconds since the press.
  float double_timer = 0;   ///< Below 0 while another press would be a double click.

  static inline engine::Instances<UISlot> slot_list;
};

}  // namespace Thornvale
