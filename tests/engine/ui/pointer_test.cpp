/*
 * Checks which element receives the pointer and what is reported while mouse buttons or fingers
 * press, move and lift. PointerTest records the events of one cell as words in the order heard, so
 * its tests compare whole sequences. Others cover the order of raycast hits and the touch
 * controls. Several also check HasPointer, which tells the game whether the interface has claimed
 * the pointer, and which must stay true through the frame of a release.
 */
#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/touch_joystick.h"
#include "engine/ui/touch_pad.h"
#include "screen_support.h"

namespace engine::ui::test {
namespace {

using support::Build;
using support::Step;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle(640, 360);
constexpr Vec2 kNowhere(5, 700);

/// A cell whose icon takes the pointer, and the events that the cell hears.
class PointerTest : public testing::Test {
 protected:
  // The cell is built by its member initializer before this body runs, so its signals can be
  // connected here. Moving the mouse away and then clearing the list gives each test the same
  // start, with the pointer off the cell and nothing heard.
  PointerTest() {
    Record(cell->onDown, "down");
    Record(cell->onUp, "up");
    Record(cell->onClick, "click");
    Record(cell->onEnter, "enter");
    Record(cell->onExit, "exit");
    MoveMouse(kNowhere);
    heard.clear();
  }

  void Record(PointerTrigger::PointerSignal& signal, std::string name) {
    signal.Add(cell.Get(), [this, name](const PointerEvent& event) {
      // Marks the right button alone; other buttons are recorded under the plain name.
      heard.push_back(event.button == PointerButton::kRight ? "right " + name : name);
    });
  }

  Ref<PointerTrigger> cell = Build<PointerTrigger>(R"(
    components: {Canvas: {}}
    children:
      - {name: Cell, components: {Rect: {}, PointerTrigger: {}}, children: [{name: Icon, components: {Image: {}}}]})");
  std::vector<std::string> heard;
};

TEST_F(PointerTest, EventsBubbleWithTheirButton) {
  Click(kMiddle, Key::MouseRight);
  // The image is on the icon and the trigger on its parent, so these events have travelled up from
  // the child. The entry comes from the movement and carries no button mark.
  EXPECT_THAT(heard, ElementsAre("enter", "right down", "right up", "right click"));
}

TEST_F(PointerTest, LeavingWhileHeldExitsAndTheReleaseIsNoClickAndNeverTheWorlds) {
  MoveMouse(kMiddle);
  Do(KeyEvent{Key::MouseLeft, true});
  MoveMouse(kNowhere);
  Do(KeyEvent{Key::MouseLeft, false});
  EXPECT_THAT(heard, ElementsAre("enter", "down", "exit", "up"));
  // The release happened over empty screen, yet it still belongs to the press that began on the
  // cell. One step later the claim is gone.
  EXPECT_TRUE(Interface::HasPointer());
  Step();
  EXPECT_FALSE(Interface::HasPointer());
}

TEST_F(PointerTest, ATapIsHeardOnceAndStaysTheInterfacesWhenItsElementGoes) {
  Do(FingerEvent{3, kMiddle, true});
  Do(FingerEvent{3, kMiddle, false});
  Step(2);
  // Unlike a mouse, a lifted finger leaves nothing hovering, so the tap ends with an exit. The two
  // extra steps would expose an event that is delivered again.
  EXPECT_THAT(heard, ElementsAre("enter", "down", "up", "click", "exit"));

  Do(FingerEvent{3, kMiddle, true});
  // The pressed element disappears between press and release, and the release must still not fall
  // through to the world.
  DestroyImmediately(cell->Owner());
  Do(FingerEvent{3, kMiddle, false});
  EXPECT_TRUE(Interface::HasPointer());
}

TEST_F(PointerTest, ALockedCursorPressesNothing) {
  Screen::SetCursorLocked(true);
  Click(kMiddle);
  // Not even an entry is heard, although the click is aimed at the middle of the cell.
  EXPECT_THAT(heard, IsEmpty());
}

TEST(Pointer, TheReleaseGoesToThePressedElementAndClicksNoOther) {
  Build(R"(
    components: {Canvas: {}}
    children:
      - {name: Left, components: {Rect: {at: [-300, 0], size: 200}, Image: {}, PointerTrigger: {}}}
      - {name: Right, components: {Rect: {at: [300, 0], size: 200}, Image: {}, PointerTrigger: {}}})");
  std::vector<std::string> heard;
  for (const std::string name : {"Left", "Right"}) {
    const Ref<PointerTrigger> trigger = Scene::FindObject(name)->GetComponent<PointerTrigger>();
    const std::pair<PointerTrigger::PointerSignal*, std::string> signals[] = {
        {&trigger->onDown, "down"},   {&trigger->onUp, "up"},     {&trigger->onClick, "click"},
        {&trigger->onEnter, "enter"}, {&trigger->onExit, "exit"},
    };
    for (const auto& [signal, what] : signals) {
      // The label is built now and stored in the handler, because name and what are gone by the
      // time an event arrives.
      signal->Add(trigger.Get(),
                  [&heard, said = fmt::format("{} {}", name, what)](const PointerEvent&) { heard.push_back(said); });
    }
  }
  MoveMouse(CenterOf("Left"));
  Do(KeyEvent{Key::MouseLeft, true});
  MoveMouse(CenterOf("Right"));
  Do(KeyEvent{Key::MouseLeft, false});
  // Right is entered by the held pointer but hears neither the release nor a click. The release
  // goes to Left, where the press began, after its exit.
  EXPECT_THAT(heard, ElementsAre("Left enter", "Left down", "Left exit", "Right enter", "Left up"));
  EXPECT_TRUE(Interface::HasPointer()) << "the release is the interface's, not the world's";
}

TEST(Raycast, ObeysOrderGroupsMasksAndScale) {
  Build(R"(
    components: {Canvas: {}}
    children:
      - {name: Raised, components: {Canvas: {order: 1}, Image: {}}}
      - {name: Clear, components: {CanvasGroup: {alpha: 0}, Image: {}}}
      - name: Open
        components: {CanvasGroup: {blocks_pointer: false}, Image: {}}
        children:
          - {name: Inside, components: {Image: {}}}
          - {name: Escaped, components: {CanvasGroup: {ignore_parents: true}, Image: {}}}
      - name: Masked
        components: {Rect: {at: [200, 0]}, Mask: {}}
        children: [{name: Cut, components: {Rect: {size: 900}, Image: {}}}]
      - {name: Flat, scale: 0, components: {Image: {}}})");
  std::vector<std::string> names;
  for (const Hit& hit : Interface::Raycast(kMiddle)) names.push_back(hit.object->GetName());
  // Hits come front to back. Raised leads through its canvas order although it is declared first;
  // among the rest, the later sibling is in front. Clear counts despite being fully transparent.
  // Open and Inside are excluded by the group that does not block, which Escaped ignores. Cut
  // would cover the middle, but its mask lies to the right, and Flat has no extent at a scale of
  // 0.
  EXPECT_THAT(names, ElementsAre("Raised", "Escaped", "Clear"));
}

TEST(TouchControls, ThreeFingersWalkLookAndFireAtOnce) {
  const Ref<SceneObject> hud = Build(R"(
    components: {Canvas: {}}
    children:
      - {name: Pad, components: {Image: {}, TouchPad: {}}}
      - name: Stick
        extends: ui/joystick
        components: {TouchJoystick: {horizontal_axis: Horizontal, vertical_axis: Vertical}}
      - {name: Fire, extends: ui/touch_button, components: {TouchButton: {button: UseEquipment}}})");
  const Vec2 stick = CenterOf("Stick");
  Do(FingerEvent{0, stick, true});
  Do(FingerEvent{1, {900, 600}, true});
  Do(FingerEvent{2, CenterOf("Fire"), true});
  // Pulls the stick far beyond its reach, so the axis must stop at 1 while the other two fingers
  // stay down.
  Do(FingerEvent{0, stick + Vec2(0, 400), true});
  EXPECT_FLOAT_EQ(Input::Axis("Vertical"), 1);
  EXPECT_TRUE(Input::ButtonHeld("UseEquipment"));

  const Ref<TouchPad> pad = hud->GetComponentInChildren<TouchPad>();
  // The frame is run by hand here so that the pad can be read right after the pointers are
  // dispatched. Its value is the movement of this frame, 903 - 900 = 3.
  Input::Inject(FingerEvent{1, {903, 600}, true});
  Input::BeginFrame();
  Interface::DispatchPointers();
  EXPECT_EQ(pad->Value(), Vec2(3, 0));

  // No finger has lifted, so hiding the controls must itself release the axis, the pad and the
  // button.
  hud->SetActive(false);
  Step();
  EXPECT_EQ(Input::Axis("Vertical"), 0);
  EXPECT_EQ(pad->Value(), Vec2(0));
  EXPECT_FALSE(Input::ButtonHeld("UseEquipment"));
}

// A quick flick lifts the finger in the frame of its last stroke, which is most of the stroke on a slow frame.
TEST(TouchControls, ThePadKeepsTheStrokeOfTheFrameInWhichTheFingerLifts) {
  const Ref<SceneObject> hud = Build(R"(
    components: {Canvas: {}}
    children:
      - {name: Pad, components: {Image: {}, TouchPad: {}}}
      - {name: Stick, extends: ui/joystick})");
  const Ref<TouchPad> pad = hud->GetComponentInChildren<TouchPad>();
  const Ref<TouchJoystick> stick = hud->GetComponentInChildren<TouchJoystick>();
  const Vec2 centre = CenterOf("Stick");
  Do(FingerEvent{0, {900, 300}, true});
  Do(FingerEvent{1, centre, true});
  Do(FingerEvent{1, centre + Vec2(400, 0), true});
  // Makes sure that the stick is fully deflected first; otherwise the zero expected below would
  // prove nothing.
  ASSERT_EQ(stick->Value(), Vec2(1, 0));

  // Three events share one frame: the pad's finger moves 40 to the right and lifts at the same
  // place, and the stick's finger lifts. The pad must still report the 40.
  for (const InputEvent& event :
       std::vector<InputEvent>{FingerEvent{0, {940, 300}, true}, FingerEvent{0, {940, 300}}, FingerEvent{1, centre}})
    Input::Inject(event);
  Input::BeginFrame();
  Interface::DispatchPointers();
  EXPECT_EQ(pad->Value(), Vec2(40, 0));
  EXPECT_EQ(stick->Value(), Vec2(0)) << "a stick lets go at once";
  // The stroke counts for one frame, so after the next step the pad is back at zero.
  Step();
  EXPECT_EQ(pad->Value(), Vec2(0));
}

}  // namespace
}  // namespace engine::ui::test
