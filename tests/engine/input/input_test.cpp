/*
 * Plays injected events to Input frame by frame and checks what it reports for keys, buttons,
 * axes, fingers and text. Frame injects a batch and then begins the frame, so the checks after it
 * read the state of that frame, and an empty Frame() just lets one pass. StepSeesPress opens a
 * physics step between frames, where presses are counted per step.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/input/input_map.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

using testing::ElementsAre;

void Frame(std::initializer_list<InputEvent> events = {}) {
  for (const InputEvent& event : events) Input::Inject(event);
  Input::BeginFrame();
}

/// Down, held, up.
std::array<bool, 3> StateOf(Key key) { return {Input::KeyDown(key), Input::KeyHeld(key), Input::KeyUp(key)}; }

// Reads KeyDown between the begin and end of a step, where it answers for the step: it can be true
// there after the frame of the press has gone by.
bool StepSeesPress(Key key) {
  Input::BeginPhysicsStep();
  const bool down = Input::KeyDown(key);
  Input::EndPhysicsStep();
  return down;
}

TEST(Input, AClickInsideOneFrameIsHeldForAFrameWhereItWasMade) {
  // Press and release come in one batch, so the release is put off to the second frame, or the key
  // would never read as held. The move that follows it waits too: the click keeps 10, 20 for both
  // frames, and 90, 90 shows in the third.
  Frame({MouseMoveEvent{{10, 20}}, KeyEvent{Key::MouseLeft, true}, KeyEvent{Key::MouseLeft, false},
         MouseMoveEvent{{90, 90}}});
  EXPECT_THAT(StateOf(Key::MouseLeft), ElementsAre(true, true, false));
  Frame();
  EXPECT_THAT(StateOf(Key::MouseLeft), ElementsAre(false, false, true));
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
  Frame();
  EXPECT_THAT(StateOf(Key::MouseLeft), ElementsAre(false, false, false));
  EXPECT_EQ(Input::MousePosition(), Vec2(90, 90));
}

TEST(Input, ExactlyOnePhysicsStepSeesAPressUnlessTimeStandsStill) {
  Frame({KeyEvent{Key::Space, true}});
  Frame();  // The press's own frame had no step.
  // The press waits for the first step that comes and is used up by it, so the second step sees
  // nothing.
  EXPECT_TRUE(StepSeesPress(Key::Space));
  EXPECT_FALSE(StepSeesPress(Key::Space));
  EXPECT_FALSE(Input::KeyDown(Key::Space));

  // A press made while the scale is 0 is not kept for later, or it would go off when time runs
  // again.
  Time::SetScale(0);
  Frame({KeyEvent{Key::E, true}});
  Time::SetScale(1);
  Frame();
  EXPECT_FALSE(StepSeesPress(Key::E));
}

TEST(Input, NamedButtonsAndAxesFollowKeysMouseAndOnScreenControls) {
  Input::UseMap({.buttons = {{"Run", {Key::LeftShift, Key::RightShift}}},
                 .axes = {{.name = "Horizontal", .negative = {Key::A}, .positive = {Key::D}},
                          {.name = "Look", .source = AxisSource::MouseX, .scale = 0.5F},
                          {.name = "Zoom", .source = AxisSource::Wheel, .scale = 0.1F}}});
  // Moves within a frame add up: 3 + 5 = 8, times 0.5 is 4 for Look. The wheel gives 1 - 3 = -2,
  // times 0.1 is -0.2 for Zoom.
  Frame({KeyEvent{Key::LeftShift, true}, KeyEvent{Key::A, true}, MouseMoveEvent{{}, {3, 0}}, MouseMoveEvent{{}, {5, 0}},
         WheelEvent{1}, WheelEvent{-3}});
  EXPECT_TRUE(Input::ButtonDown("Run"));
  EXPECT_EQ(Input::Axis("Horizontal"), -1);
  EXPECT_EQ(Input::Axis("Look"), 4);
  EXPECT_EQ(Input::Wheel(), -2);
  EXPECT_FLOAT_EQ(Input::Axis("Zoom"), -0.2F);

  // One shift takes over from the other in the same frame, so Run stays held with no edge. A is
  // still down, so D brings the axis to -1 + 1 = 0.
  Frame({KeyEvent{Key::RightShift, true}, KeyEvent{Key::LeftShift, false}, KeyEvent{Key::D, true}});
  EXPECT_TRUE(Input::ButtonHeld("Run"));
  EXPECT_FALSE(Input::ButtonDown("Run") || Input::ButtonUp("Run"));
  EXPECT_EQ(Input::Axis("Horizontal"), 0);
  EXPECT_EQ(Input::Axis("Look"), 0);
  EXPECT_EQ(Input::Axis("Zoom"), 0);

  Input::SetVirtualAxis("Horizontal", 0.25F);
  Input::SetVirtualButton("Fire", true);
  // Set and cleared before any frame, the button is still down for one frame and up in the next.
  // Fire is not in the map: a virtual button needs no entry there.
  Input::SetVirtualButton("Fire", false);
  Frame();
  EXPECT_EQ(Input::Axis("Horizontal"), 0.25F);
  EXPECT_TRUE(Input::ButtonDown("Fire"));
  Frame();
  EXPECT_TRUE(Input::ButtonUp("Fire"));
}

TEST(Input, OnlyTheFirstFingerIsTheLeftButtonAndItsPositionSurvivesTheRelease) {
  // Finger 7 comes first and acts as the mouse, though 3 is the lower number: the order of
  // touching decides.
  Frame({FingerEvent{7, {10, 10}, true}, FingerEvent{3, {50, 50}, true}});
  EXPECT_TRUE(Input::KeyDown(Key::MouseLeft));
  ASSERT_EQ(Input::Touches().size(), 2);

  Frame({FingerEvent{7, {14, 10}, false}, FingerEvent{3, {50, 60}, true}});
  EXPECT_TRUE(Input::KeyUp(Key::MouseLeft));
  // A lifted finger stays in the list for one frame as Ended, so its release can be seen, and is
  // gone in the next.
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(Input::Touches()[1].delta, Vec2(0, 10));

  Frame();
  ASSERT_EQ(Input::Touches().size(), 1);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Still);
  // The position stays where finger 7 was lifted and does not jump to finger 3, which is still
  // down.
  EXPECT_EQ(Input::MousePosition(), Vec2(14, 10));
}

TEST(Input, TheMouseAsAFingerTouchesOnlyWhileHeldAndIgnoresTheCursorLock) {
  Input::SetMouseIsFinger(true);
  Screen::SetCursorLocked(true);
  Frame({MouseMoveEvent{{30, 40}}});
  EXPECT_TRUE(Input::Touches().empty());
  Frame({KeyEvent{Key::MouseLeft, true}});
  Frame({MouseMoveEvent{{35, 40}}});
  ASSERT_EQ(Input::Touches().size(), 1);
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 0));
  EXPECT_EQ(Input::MousePosition(), Vec2(35, 40));
  Frame({KeyEvent{Key::MouseLeft, false}, MouseMoveEvent{{99, 99}}});
  // The release frame may still list the ended touch, so one more frame passes before the list
  // must be empty.
  Frame();
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_FALSE(Input::KeyHeld(Key::MouseLeft));
}

TEST(Input, TextArrivesOnlyDuringTextEntry) {
  Frame({TextEvent{"w"}, TextEvent{"gu", true}});
  // Both events came before BeginTextEntry and are dropped. The flag true marks text that is still
  // being composed.
  EXPECT_EQ(Input::TypedText() + Input::Composition(), "");
  Input::BeginTextEntry({});
  Frame({TextEvent{"gu", true}});
  EXPECT_EQ(Input::Composition(), "gu");
  Frame({TextEvent{"谷"}});
  EXPECT_EQ(Input::TypedText(), "谷");
  // Text that arrives finished replaces what was being composed.
  EXPECT_EQ(Input::Composition(), "");
}

TEST(Input, FindsKeysByName) {
  EXPECT_EQ(KeyNamed("left shift"), Key::LeftShift);
  EXPECT_EQ(KeyNamed("7"), Key::Digit7);
  EXPECT_EQ(KeyNamed("MouseMiddle"), Key::MouseMiddle);
  EXPECT_EQ(KeyNamed("any"), std::nullopt);
}

}  // namespace
}  // namespace engine
