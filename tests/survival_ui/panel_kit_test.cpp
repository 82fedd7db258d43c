/*
 * Checks how a panel fades and reports its changes, and how a slot panel relays the events of its
 * slots and keeps the focus, on small objects built from text instead of the shipped interface.
 * Slot events are invoked by hand and frames stepped in between, which pins each change to its
 * frame. The drag flag and the focused panel are static, shared by all slot panels.
 */
#include "engine/ui/canvas_group.h"
#include "frontend/services/game_instance_manager.h"
#include "support/fixture.h"
#include "survival_ui/kit/ui_panel.h"
#include "survival_ui/kit/ui_slot.h"
#include "survival_ui/kit/ui_slot_panel.h"
#include "survival_ui/the_ui.h"

using namespace engine;
using namespace support;

namespace Thornvale {

namespace {

TEST(PanelKit, FadesAtItsSpeedAndTellsOnlyOfChanges) {
  const Ref<UIPanel> panel = Build<UIPanel>("{components: {CanvasGroup: {}, UIPanel: {}}}");
  int shown = 0;
  int hidden = 0;
  panel->onShow.Add([&] { ++shown; });
  panel->onHide.Add([&] { ++hidden; });

  panel->SetVisible(true);
  // The repeated call changes nothing, so it must not raise onShow again: the count below stays at
  // 1.
  panel->SetVisible(true);
  StepSeconds(0.3f);
  EXPECT_TRUE(panel->IsFullyVisible());
  panel->SetVisible(false);
  StepSeconds(0.2f);
  EXPECT_TRUE(panel->Owner()->IsActiveSelf()) << "a quarter second fades it out";
  // Brings the fade to 0.3 s, past the quarter second it needs.
  StepSeconds(0.1f);
  EXPECT_TRUE(panel->IsFullyHidden());
  panel->SetVisible(false);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);

  // At speed zero a fade could never finish, so the alpha checked below must come from the
  // immediate path.
  panel->display_speed = 0;
  panel->Show(false);
  EXPECT_EQ(panel->GetAlpha(), 1);
  panel->Hide(false);
  EXPECT_EQ(panel->GetAlpha(), 0);
  // The alpha drops at once, but being fully hidden is read only after a frame.
  Step();
  EXPECT_TRUE(panel->IsFullyHidden());
}

TEST(PanelKit, RelaysItsSlotsAndHoldsTheDragFlagUntilTheFrameAfterTheDrop) {
  Build("components: {L_游戏实例管理器: {}}");
  const auto build_panel = [] {
    return Build<UISlotPanel>(R"(
components: {CanvasGroup: {}, UISlotPanel: {slots: [./A, ./B]}}
children: [{name: A, components: {UISlot: {}}}, {name: B, components: {UISlot: {}}}])");
  };
  const Ref<UISlotPanel> panel = build_panel();
  const Ref<UISlot> first = panel->GetSlot(0);
  const Ref<UISlot> second = panel->GetSlot(1);
  ASSERT_TRUE(first && second);
  bool flag_at_drop = false;
  Ref<UISlot> dropped_on;
  panel->onDragTo.Add([&](Ref<UISlot>, Ref<UISlot> target) {
    flag_at_drop = TheUI::m_拖拽;
    dropped_on = target;
  });
  Ref<UISlot> accepted;
  panel->onPressAccept.Add([&](Ref<UISlot> slot) { accepted = slot; });

  // A drop comes on the same release as the end of its drag, and must still see the drag.
  first->onDragStart.Invoke(first);
  EXPECT_TRUE(TheUI::m_拖拽);
  first->onDragEnd.Invoke(first);
  first->onDragTo.Invoke(first, second);
  EXPECT_TRUE(flag_at_drop);
  EXPECT_EQ(dropped_on, second);
  Step();
  EXPECT_FALSE(TheUI::m_拖拽);
  // One that falls on no slot is over all the same.
  second->onDragStart.Invoke(second);
  second->onDragEnd.Invoke(second);
  Step();
  EXPECT_FALSE(TheUI::m_拖拽);

  // Past the two slots, so nothing is accepted.
  panel->PressSlot(5);
  EXPECT_FALSE(accepted);
  panel->PressSlot(1);
  EXPECT_EQ(accepted, second);

  const Ref<UISlotPanel> other = build_panel();
  panel->selection_index = 7;
  panel->Focus();
  EXPECT_EQ(panel->selection_index, 0) << "the focus falls on a slot that exists";
  // Taking the focus must also release it from the panel that had it.
  other->Focus();
  EXPECT_FALSE(panel->focused);
  EXPECT_EQ(UISlotPanel::GetFocusedPanel(), other);
}

}  // namespace

}  // namespace Thornvale
