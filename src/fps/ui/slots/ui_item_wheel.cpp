/*
 * Opens a ring of holster slots while a key is held and turns mouse movement into an angle that
 * picks one of them. OnAttachment links the slots and registers the two tryers, which FollowKey
 * reaches through the manager's ItemWheel activity. Two indices carry the state:
 * m_LastHighlightedSlot follows the mouse, and m_LastSelectedSlot is the slot shown as selected.
 * Closing the wheel writes the first into the holster, which makes it the second as well.
 */
#include "fps/ui/slots/ui_item_wheel.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "fps/core/entity/player.h"
#include "fps/core/items/inventory.h"
#include "fps/core/items/item_info.h"
#include "fps/ui/kit/gui_utils.h"
#include "fps/ui/kit/panel.h"
#include "fps/ui/slots/ui_wheel_slot.h"
#include "fps/ui/ui_manager.h"

using namespace engine;

namespace Brackfell::UserInterface {

namespace {

constexpr float kFullTurn = 360;

using GraphicState = UI_WheelSlot::SelectionGraphicState;

}  // namespace

ENGINE_REGISTER(UI_ItemWheel);

void UI_ItemWheel::Describe(Type<UI_ItemWheel>& type) {
  type.Field("m_Panel", &UI_ItemWheel::m_Panel).Required();
  type.Field("m_DescriptionText", &UI_ItemWheel::m_DescriptionText).Required();
  type.Field("m_ItemNameText", &UI_ItemWheel::m_ItemNameText).Required();
  type.Field("m_TileSeparator", &UI_ItemWheel::m_TileSeparator).Required();
  type.Field("m_WheelArrow", &UI_ItemWheel::m_WheelArrow).Required();
  type.Field("m_HolsterContainerName", &UI_ItemWheel::m_HolsterContainerName);
  type.Field("m_ItemWheelKey", &UI_ItemWheel::m_ItemWheelKey);
  type.Field("m_ToggleCooldown", &UI_ItemWheel::m_ToggleCooldown);
  type.Field("m_Sensitivity", &UI_ItemWheel::m_Sensitivity);
  type.Field("m_Range", &UI_ItemWheel::m_Range);
  type.Field("m_EnableWheelArrow", &UI_ItemWheel::m_EnableWheelArrow);
  type.Field("m_SlowDownTime", &UI_ItemWheel::m_SlowDownTime);
  type.Field("m_SlowDownTimeMultiplier", &UI_ItemWheel::m_SlowDownTimeMultiplier);
  type.Field("m_SlowDownTimeSpeed", &UI_ItemWheel::m_SlowDownTimeSpeed);
  type.Field("m_BackgroundAudioVolume", &UI_ItemWheel::m_BackgroundAudioVolume);
}

void UI_ItemWheel::OnCreated() {
  m_AudioSource = GetComponent<AudioSource>();
  if (!m_EnableWheelArrow) m_WheelArrow->Owner()->SetActive(false);
}

void UI_ItemWheel::OnAttachment() {
  // The manager attaches inactive widgets too; an inactive wheel links no slots and registers no
  // tryers.
  if (!Owner()->IsActiveSelf()) return;
  m_HolsterContainer = PlayerStorage()->GetContainerWithName(m_HolsterContainerName);
  m_WheelSlots = GetComponentsInChildren<UI_WheelSlot>();
  if (m_HolsterContainer) LinkSlots();
  UIManager()->ItemWheel.SetStartTryer(this, &UI_ItemWheel::TryStart_ItemWheelInspection);
  UIManager()->ItemWheel.SetStopTryer(this, &UI_ItemWheel::TryStop_ItemWheelInspection);
}

void UI_ItemWheel::LinkSlots() {
  // Links from index 0 without gaps, up to the shorter list, which lets LinkedSlot test an index
  // against the dictionary's size. With 8 wheel slots and 5 holster slots, 0 to 4 are linked.
  for (int i = 0; i < m_HolsterContainer->Count() && i < std::ssize(m_WheelSlots); ++i) {
    m_SlotDictionary[m_WheelSlots[i]] = m_HolsterContainer->Slot(i);
    m_WheelSlots[i]->LinkToSlot(m_HolsterContainer->Slot(i));
    m_WheelSlots[i]->SetSlotHighlights(GraphicState::Normal);
  }
  m_HolsterContainer->SelectedSlot.AddChangeListener(this, &UI_ItemWheel::HandleSlotSelection);
  HandleSlotSelection(m_HolsterContainer->SelectedSlot.Get());
}

// The clock must have passed the cooldown: after a toggle at 10 s with 0.25 s of cooldown, 10.25 s
// is still too early.
bool UI_ItemWheel::CanToggle() const { return !Player()->Pause.Active() && Time::Now() > m_NextTimeCanToggleWheel; }

bool UI_ItemWheel::TryStart_ItemWheelInspection() {
  const Brackfell::Player& player = *Player();
  if (!CanToggle() || player.Aim.Active() || player.Healing.Active() || player.Health.Get() <= 0) return false;
  SetOpen(true);
  return true;
}

bool UI_ItemWheel::TryStop_ItemWheelInspection() {
  if (!CanToggle()) return false;
  SetOpen(false);
  if (m_HolsterContainer) m_HolsterContainer->SelectedSlot.Set(m_LastHighlightedSlot);
  // OnShown may have cleared the selection while the holster's value stayed the same, so this
  // restores it. If the index is already selected, the call returns at once.
  HandleSlotSelection(m_LastHighlightedSlot);
  return true;
}

void UI_ItemWheel::SetOpen(bool open) {
  m_Panel->TryShow(open);
  m_NextTimeCanToggleWheel = Time::Now() + m_ToggleCooldown;
  if (Player()->Health.Get() > 0) GUIUtils::SetCursorFree(false);  // A death panel keeps its cursor.
  if (m_AudioSource) m_AudioSource->volume = open ? m_BackgroundAudioVolume : 0;
}

void UI_ItemWheel::OnFrame() {
  if (!Player() || Player()->Pause.Active()) return;
  FollowKey();
  if (m_Panel->IsVisible()) {
    if (!m_IsVisible) OnShown();
    FollowMouse();
  } else if (m_IsVisible && m_SlowDownTime) {
    StopAllRoutines();
    StartRoutine(BlendTimeScale(1));
    m_IsVisible = false;
  }
}

// A refused try is repeated on the next frame, so a key released during the cooldown closes the
// wheel once that has passed. The view lock changes only when a try succeeds.
void UI_ItemWheel::FollowKey() {
  Activity& wheel = UIManager()->ItemWheel;
  if (!Input::KeyHeld(m_ItemWheelKey)) {
    if (wheel.TryStop()) Player()->ViewLocked.Set(false);
  } else if (!wheel.Active()) {
    if (wheel.TryStart()) Player()->ViewLocked.Set(true);
    ShowSlotInfo(m_LastSelectedSlot);
  }
}

void UI_ItemWheel::OnShown() {
  // Must come before ClearSelection, which sets the index to kNoSlot, for which ShowSlotInfo does
  // nothing.
  ShowSlotInfo(m_LastSelectedSlot);
  if (const auto selected = LinkedSlot(m_LastSelectedSlot); selected && !selected->HasItem()) ClearSelection();
  m_IsVisible = true;
  if (!m_SlowDownTime) return;
  // A blend back to 1 may still be running, and two at once would pull the scale both ways.
  StopAllRoutines();
  StartRoutine(BlendTimeScale(m_SlowDownTimeMultiplier));
}

void UI_ItemWheel::FollowMouse() {
  const Vec2 before = m_CursorPos;
  const int pointed = SlotAt(MoveCursor());
  if (pointed == kNoSlot) return;
  if (pointed != m_LastHighlightedSlot) {
    Highlight(pointed);
  } else if (m_CursorPos != before) {
    // The wheel opens describing the selected slot, which need not be the one that the cursor was left on.
    LinkedSlot(pointed)->SetSlotHighlights(GraphicState::Highlighted);
    ShowSlotInfo(pointed);
  }
}

/// Answers the cursor's angle: counter-clockwise from straight up, which is 360.
float UI_ItemWheel::MoveCursor() {
  // Normalising keeps only the direction, so fast and slow movements pull towards a point equally
  // far from the centre.
  const Vec2 push = Normalized(Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y"))) * m_Range;
  if (push != Vec2(0)) m_DirectionOfSelection = Lerp(m_DirectionOfSelection, push, Time::Delta() * m_Sensitivity);
  m_CursorPos = m_DirectionOfSelection;

  float angle = SignedAngle(Vec2(0, 1), m_CursorPos);
  // Angles clockwise of up come as negative: pointing right, -90 becomes 270, and straight up, 0
  // becomes 360.
  if (angle <= 0) angle += kFullTurn;
  if (m_EnableWheelArrow) m_WheelArrow->Owner()->SetLocalEulerAngles({0, 0, angle});
  return angle;
}

Ref<UI_WheelSlot> UI_ItemWheel::LinkedSlot(int index) const {
  return index >= 0 && index < std::ssize(m_SlotDictionary) ? m_WheelSlots[index] : nullptr;
}

int UI_ItemWheel::SlotAt(float angle) const {
  for (int i = 0; const auto slot = LinkedSlot(i); ++i) {
    // Both ends count and the lowest index wins: with ranges 0 to 90 and 90 to 180, an angle of 90
    // belongs to the first. A range cannot wrap past the top.
    if (slot->AngleCoverage().x <= angle && angle <= slot->AngleCoverage().y) return i;
  }
  return kNoSlot;
}

void UI_ItemWheel::Highlight(int index) {
  LinkedSlot(index)->SetSlotHighlights(GraphicState::Highlighted);
  LinkedSlot(index)->Select();
  // This index starts at 0 and then takes only values SlotAt has found, so it names a linked slot
  // here. Deselect goes before the Normal highlight, whose colour depends on whether the slot is
  // selected.
  const auto previous = LinkedSlot(m_LastHighlightedSlot);
  if (m_LastHighlightedSlot != m_LastSelectedSlot) previous->Deselect();
  previous->SetSlotHighlights(GraphicState::Normal);
  m_LastHighlightedSlot = index;
  ShowSlotInfo(index);
}

void UI_ItemWheel::HandleSlotSelection(int index) {
  if (index == m_LastSelectedSlot) return;
  ClearSelection();
  const auto slot = LinkedSlot(index);
  if (!slot) return;
  slot->Select();
  slot->SetSlotHighlights(GraphicState::Highlighted);
  m_LastSelectedSlot = index;
}

void UI_ItemWheel::ClearSelection() {
  if (const auto slot = LinkedSlot(m_LastSelectedSlot)) {
    slot->Deselect();
    slot->SetSlotHighlights(GraphicState::Normal);
  }
  m_LastSelectedSlot = kNoSlot;
}

void UI_ItemWheel::ShowSlotInfo(int index) {
  const auto slot = LinkedSlot(index);
  if (!slot) return;
  const auto item = m_SlotDictionary.at(slot)->Item();
  m_TileSeparator->SetActive(item != nullptr);
  m_ItemNameText->text = item ? item->Name() : "Unarmed";
  if (!item) {
    m_DescriptionText->text = "";
  } else if (!item->Info()->Description().empty()) {
    m_DescriptionText->text = item->Info()->Description();
  }
}

// Covers a share of the remaining way each frame: from 1 towards 0.35 with a share of 0.5, the
// scale becomes 0.675, then 0.5125. Such steps only approach the target, so the last one is
// snapped to it.
Routine UI_ItemWheel::BlendTimeScale(float target) {
  while (!Player()->Pause.Active()) {
    const float scale = Lerp(Time::Scale(), target, m_SlowDownTimeSpeed);
    const bool has_arrived = Approximately(scale, target);
    Time::SetScale(has_arrived ? target : scale);
    if (has_arrived) break;
    co_await NextFrame();
  }
}

}  // namespace Brackfell::UserInterface
