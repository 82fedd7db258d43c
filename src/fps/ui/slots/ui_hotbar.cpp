/*
 * Marks the container's selected slot with a frame and, if asked, fades the bar out once it has
 * gone unused for a while. Selection goes round by way of the container: Select sets its
 * SelectedSlot, and the change notice calls SelectSlot, which moves the frame and restarts the
 * wait. The container must be bound and its slots generated before OnFirstFrame, which otherwise
 * sets up neither frame nor listeners.
 */
#include "fps/ui/slots/ui_hotbar.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "fps/core/entity/player.h"
#include "fps/core/items/item_container.h"
#include "fps/ui/kit/gui_utils.h"
#include "fps/ui/slots/ui_item_container_interface.h"
#include "fps/ui/slots/ui_item_slot_interface.h"
#include "fps/ui/ui_manager.h"

using namespace engine;

namespace Brackfell::UserInterface {

ENGINE_REGISTER(UI_Hotbar);

void UI_Hotbar::Describe(Type<UI_Hotbar>& type) {
  type.Field("m_ContainerInterface", &UI_Hotbar::m_ContainerInterface).Required();
  type.Field("m_FadeHotbarWhenNotUsed", &UI_Hotbar::m_FadeHotbarWhenNotUsed);
  type.Field("m_CanvasGroup", &UI_Hotbar::m_CanvasGroup);
  type.Field("m_HotbarFadeSpeed", &UI_Hotbar::m_HotbarFadeSpeed);
  type.Field("m_HotbarStayAmount", &UI_Hotbar::m_HotbarStayAmount);
  type.Field("m_FrameColor", &UI_Hotbar::m_FrameColor);
  type.Field("m_FrameSprite", &UI_Hotbar::m_FrameSprite);
  type.Field("m_EnableCustomNumbering", &UI_Hotbar::m_EnableCustomNumbering);
  type.Field("m_CustomNumberingFont", &UI_Hotbar::m_CustomNumberingFont);
  type.Field("m_NumberFontSize", &UI_Hotbar::m_NumberFontSize);
  type.Field("m_NumberAnchor", &UI_Hotbar::m_NumberAnchor);
  type.Field("m_NumberOffset", &UI_Hotbar::m_NumberOffset);
  type.Field("m_NumberColor", &UI_Hotbar::m_NumberColor);
}

void UI_Hotbar::OnFirstFrame() {
  const auto container = m_ContainerInterface->ItemContainer();
  if (!container) return;
  container->SelectedSlot.AddChangeListener(this, &UI_Hotbar::SelectSlot);
  // SelectSlot works on m_Frame, so the frame has to exist before the call below.
  CreateFrame();
  if (m_EnableCustomNumbering) NumberSlots();
  // Shows the selection that already stands, without waiting for a change.
  SelectSlot(container->SelectedSlot.Get());
  for (const auto slot : m_ContainerInterface->SlotInterfaces()) slot->LongEV.Add(this, &UI_Hotbar::f_丢弃物品);
}

void UI_Hotbar::CreateFrame() {
  m_Frame = GUIUtils::CreateImageUnder("Frame", ui::Rect::Of(*Owner()), Vec2(0), Vec2(0));
  m_Frame->sprite = m_FrameSprite;
  m_Frame->color = m_FrameColor;
  m_Frame->SetEnabled(false);  // Until there is a slot to frame.
  m_Frame->Owner()->SetSiblingIndex(0);
}

void UI_Hotbar::NumberSlots() {
  int number = 0;
  for (const auto slot : m_ContainerInterface->SlotInterfaces()) {
    const auto text = GUIUtils::CreateTextUnder("Number", ui::Rect::Of(*slot->Owner()), m_NumberAnchor, m_NumberOffset);
    text->text = std::to_string(++number);
    text->color = m_NumberColor;
    text->font = m_CustomNumberingFont ? m_CustomNumberingFont : UIManager()->MainFont();
    text->size = static_cast<float>(m_NumberFontSize);
    text->rich = false;
    text->wrap = false;
    text->takes_pointer = false;  // A press lands on the slot beneath.
  }
}

void UI_Hotbar::Select(int index) {
  if (const auto container = m_ContainerInterface->ItemContainer()) container->SelectedSlot.Set(index);
}

void UI_Hotbar::SelectSlot(int index) {
  const auto& slots = m_ContainerInterface->SlotInterfaces();
  // An index outside the slots, such as -1, leaves the frame and the fade timer as they were.
  if (index < 0 || index >= std::ssize(slots)) return;
  m_SelectedSlot = slots[index];
  m_Frame->SetEnabled(true);
  // As a child of the slot, the frame does not count among the slots' siblings, whose order
  // UI_ItemSlotInterface uses as the slot index.
  m_Frame->Owner()->SetParent(m_SelectedSlot->Owner(), Keep::kLocalPose);
  m_Frame->Owner()->SetSiblingIndex(0);
  m_Frame->GetRect()->SetAnchoredPosition(Vec2(0));
  m_Frame->GetRect()->SetSize(ui::Rect::Of(*m_SelectedSlot->Owner())->Size());

  if (!m_FadeHotbarWhenNotUsed) return;
  FadeTo(1);
  // With a stay of 3, a selection at 12 seconds lets the fade start in the first late frame after
  // 15, and another selection before then pushes it back.
  m_NextTimeDisableHotbar = Time::Now() + m_HotbarStayAmount;
}

void UI_Hotbar::OnLateFrame() {
  if (!m_Frame) return;  // Without a container it stays as it is.
  if (m_FadeHotbarWhenNotUsed && !m_HotbarDisabled && Time::Now() > m_NextTimeDisableHotbar) FadeTo(0);
}

void UI_Hotbar::FadeTo(float alpha) {
  StopRoutine(m_AlphaSetter);
  // Set when the fade begins, not when it ends, or OnLateFrame would start the fade anew each
  // frame.
  m_HotbarDisabled = alpha == 0;
  m_AlphaSetter = StartRoutine(Fade(alpha));
}

Routine UI_Hotbar::Fade(float alpha) {
  // The exact comparison relies on MoveTowards stopping at the target. Going from 1 to 0 at a
  // speed of 0.25 takes four steps.
  while (m_CanvasGroup->alpha != alpha) {
    m_CanvasGroup->alpha = MoveTowards(m_CanvasGroup->alpha, alpha, m_HotbarFadeSpeed);
    co_await NextFrame();
  }
}

void UI_Hotbar::f_丢弃物品() {
  Brackfell::Player& player = *Player();
  // What drops is the equipped item, whichever slot was held down. During a reload or healing the
  // long press does nothing.
  if (!player.Reload.Active() && !player.Healing.Active()) player.DropItem.Try(player.EquippedItem.Get());
}

}  // namespace Brackfell::UserInterface
