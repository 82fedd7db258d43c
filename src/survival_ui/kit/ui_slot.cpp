/*
 * Turns pointer events, held time and number keys into slot events for a panel to relay. A press
 * starts a hold, which ends in one of three ways: release, a long press after half a second, or a
 * drag once the pointer leaves the cell. A drag ends on release by looking for the nearest
 * reachable slot around the pointer. Hiding is deferred: it clears a flag, and the next frame step
 * switches the object off.
 */
#include "survival_ui/kit/ui_slot.h"

#include <algorithm>

#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/rect.h"
#include "survival/controls/player_controls.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival/player/player_sur.h"
#include "survival_ui/kit/ui_slot_panel.h"
#include "survival_ui/navigation/key_controls_ui.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kDoubleClickSeconds = 0.3f;
constexpr float kLongPressSeconds = 0.5f;
constexpr float kDropRange = 50;  ///< Canvas units.
constexpr int kNumberKeys = 10;

}  // namespace

ENGINE_REGISTER(UISlot);

void UISlot::Describe(Type<UISlot>& type) {
  type.Field("top", &UISlot::top);
  type.Field("down", &UISlot::down);
  type.Field("left", &UISlot::left);
  type.Field("right", &UISlot::right);
}

Ref<UISlot> UISlot::GetDrag() {
  return slot_list.First([](Ref<UISlot> slot) { return slot->is_dragging; });
}

Ref<UISlot> UISlot::GetNearestActive(Vec2 anchor_pos, float range) {
  Ref<UISlot> nearest;
  for (const Ref<UISlot> slot : slot_list.All()) {
    if (!slot->Owner()->IsActive()) continue;
    const float distance = Distance(TheUI::Get()->WorldToCanvasPos(slot->Position()), anchor_pos);
    // The range shrinks to the best distance so far, so a later slot must be strictly nearer to
    // win. With a range of 50 and slots at 30, 40 and 20, the picks are 30 and then 20.
    if (distance >= range || !ui::GroupState::Of(*slot->Owner()).blocks_pointer) continue;
    nearest = slot;
    range = distance;
  }
  return nearest;
}

void UISlot::OnCreated() {
  slot_list.Add(this);
  parent = GetComponentInParent<UISlotPanel>();
  rect = ui::Rect::Of(*Owner());
  evt_trigger = GetComponent<ui::PointerTrigger>();
  button = GetComponent<ui::Button>();
}

void UISlot::OnFirstFrame() {
  if (button) button->onClick.Add(this, &UISlot::ClickSlot);
  if (!evt_trigger) return;
  evt_trigger->onClick.Add(this, &UISlot::OnClick);
  evt_trigger->onDown.Add(this, &UISlot::OnDown);
  evt_trigger->onUp.Add(this, &UISlot::OnUp);
  evt_trigger->onExit.Add(this, &UISlot::OnExit);
}

void UISlot::OnFrame() {
  if (double_timer < 1) double_timer += Time::Delta();
  UpdateHold();
  if (IsNumberKeyPressed()) onPressKey.Invoke(this);
  key_hover = HasKeyHover();
  // Comes last, so a Show before this step cancels an earlier Hide and the object never goes off.
  if (!active) Owner()->SetActive(false);
}

void UISlot::OnDisabled() {
  // A slot that goes off under the pointer never hears the release.
  if (is_dragging) UISlotPanel::f_结束拖拽();
  is_dragging = false;
  is_holding = false;
}

void UISlot::OnDestroyed() { slot_list.Remove(this); }

void UISlot::UpdateHold() {
  if (!is_holding) return;
  holding_timer += Time::Delta();
  if (holding_timer <= kLongPressSeconds) return;
  // Ending the hold makes the long press fire once, and also keeps a later exit from starting a
  // drag.
  is_holding = false;
  can_click = false;
  onClickLong.Invoke(this);
}

bool UISlot::IsNumberKeyPressed() const {
  if (index >= kNumberKeys || !onPressKey.HasListeners()) return false;
  const Ref<PlayerControls> controls = PlayerControls::Get(0);
  // Index 0 answers to key 1, index 8 to key 9, and index 9 to key 0, as (9 + 1) % 10 is 0.
  return controls && controls->IsPressedByName(std::to_string((index + 1) % kNumberKeys));
}

bool UISlot::HasKeyHover() const {
  if (index < 0 || !parent || !parent->focused || PlayerControlsMouse::Get()->IsUsingMouse()) return false;
  return std::ranges::any_of(KeyControlsUI::GetAll(),
                             [&](Ref<KeyControlsUI> keys) { return keys->GetSelectedIndex() == index; });
}

void UISlot::Show() {
  active = true;
  Owner()->SetActive(true);
}

bool UISlot::IsVisible() const { return Owner()->IsActiveSelf() && (!parent || parent->IsVisible()); }

void UISlot::OnClick(const ui::PointerEvent&) {
  // Only plays the sound; the click event itself was raised on the press. A long press has cleared
  // can_click, so its release is silent.
  if (can_click) AudioPlayObject::Play(AssetManager::m_音效().m_点击物品框, PlayerSur::Pos());
}

void UISlot::OnDown(const ui::PointerEvent& event) {
  holding_timer = 0;
  can_click = true;
  is_holding = true;
  is_dragging = false;
  if (event.button == ui::PointerButton::kRight) ClickRightSlot();
  if (event.button != ui::PointerButton::kLeft) return;

  const bool is_double = double_timer < 0;
  // A first press sets the timer to -0.3 and it climbs with time. A second press 0.2 seconds later
  // finds about -0.1 and counts as double. That one sets 0, so a third quick press is single
  // again.
  double_timer = is_double ? 0 : -kDoubleClickSeconds;
  (is_double ? onClickDouble : onClick).Invoke(this);
}

void UISlot::OnExit(const ui::PointerEvent&) {
  if (!is_holding || !PlayerControlsMouse::Get()->IsMouseHoldUI()) return;
  is_holding = false;
  is_dragging = true;
  onDragStart.Invoke(this);
}

void UISlot::OnUp(const ui::PointerEvent& event) {
  is_holding = false;
  if (!is_dragging) return;
  // Cleared before the events, so GetDrag no longer finds this slot while their listeners run.
  is_dragging = false;
  onDragEnd.Invoke(this);
  const Ref<UISlot> target = GetNearestActive(TheUI::Get()->ScreenPointToCanvasPos(event.position), kDropRange);
  if (target && target != this) onDragTo.Invoke(this, target);
}

}  // namespace Thornvale
