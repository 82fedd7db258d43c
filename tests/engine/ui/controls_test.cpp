/*
 * Drives the skin's controls with simulated input and checks which events they report. Show puts a
 * single control named "It" on a canvas, Watch gathers the values of its event, and the tests then
 * click, drag or type as a player would. Most expectations are whole lists of reported values, so
 * a missing or a repeated notification fails as well as a wrong one.
 */
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_audit.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "screen_support.h"

namespace engine::ui::test {
namespace {

using support::Step;
using testing::ElementsAre;

/// One of the skin's templates, alone on a canvas.
template <class T>
Ref<T> Show(const std::string& object) {
  const Ref<T> shown = support::Build<T>("{extends: ui/canvas, children: [{name: It, " + object + "}]}");
  Step();
  return shown;
}

/// Collects what `event` reports.
template <class Value>
std::shared_ptr<std::vector<Value>> Watch(Event<Value>& event, Component& owner) {
  auto values = std::make_shared<std::vector<Value>>();
  // The handler holds its own share of the vector, so the list lives as long as either the handler
  // or the test needs it.
  event.Add(&owner, [values](Value value) { values->push_back(value); });
  return values;
}

TEST(Button, ClicksWhilePausedButNotWithTheRightButtonOrInALockedGroup) {
  const Ref<Button> button = Show<Button>("extends: ui/button");
  int clicks = 0;
  button->onClick.Add(button.Get(), [&] { ++clicks; });
  Time::SetScale(0);
  Click(CenterOf("It"));
  Click(CenterOf("It"), Key::MouseRight);
  // From here the left button is refused too, which leaves the first click as the one that counts.
  button->GetComponentInParent<CanvasGroup>()->interactable = false;
  Click(CenterOf("It"));
  EXPECT_EQ(clicks, 1);
}

TEST(Toggle, FlipsAndShowsItsMark) {
  const Ref<Toggle> toggle = Show<Toggle>("extends: ui/toggle");
  const auto values = Watch(toggle->onChanged, *toggle);
  Click(CenterOf("It"));
  EXPECT_TRUE(toggle->mark->IsActive());
  // The click has already switched it on, so this call changes nothing and must report nothing.
  toggle->SetOn(true);
  toggle->SetOn(false);
  EXPECT_THAT(*values, ElementsAre(true, false));
}

TEST(Slider, NotifiesOfEachChangeByPointerOrCode) {
  const Ref<Slider> slider = Show<Slider>("extends: ui/slider, components: {Slider: {max: 10, whole_numbers: true}}");
  const auto values = Watch(slider->onChanged, *slider);
  MoveMouse(CenterOf("It"));
  Do(KeyEvent{Key::MouseLeft, true});
  // The press in the middle gave 5; dragging to the right edge of the screen while held gives 10.
  MoveMouse({1270, 10});
  Do(KeyEvent{Key::MouseLeft, false});
  // 99 is limited to the maximum of 10, which the slider already has, so no event follows. The new
  // range then forces 10 down to 4, and that is reported.
  slider->SetValue(99);
  slider->SetRange(1, 4);
  EXPECT_THAT(*values, ElementsAre(5, 10, 4));
}

TEST(Dropdown, ItsListStaysOnScreenAndAPressElsewhereOnlyClosesIt) {
  const Ref<Dropdown> dropdown =
      Show<Dropdown>("extends: ui/dropdown, components: {Rect: {anchor: bottom}, Dropdown: {options: [一, 二, 三]}}");
  const auto values = Watch(dropdown->onChanged, *dropdown);
  Click(CenterOf("It"));
  EXPECT_THAT(FindTextProblems(), testing::IsEmpty());
  // This press lands away from the list. One text remains, the caption, and no value is reported,
  // as the final list shows.
  Click({5, 700});
  EXPECT_EQ(VisibleTexts().size(), 1);

  Click(CenterOf("It"));
  // The last visible text is the last option, 三, with index 2.
  Click(VisibleTexts().back().screen_area.Center());
  EXPECT_THAT(VisibleTexts(), ElementsAre(testing::Field(&VisibleText::text, "三")));
  dropdown->SetValue(0);
  EXPECT_THAT(*values, ElementsAre(2, 0));
}

TEST(TextInput, EditsByCharacterOnlyWhileFocused) {
  const Ref<TextInput> input = Show<TextInput>("extends: ui/input, components: {TextInput: {max_length: 3}}");
  const auto endings = Watch(input->onEndEdit, *input);
  Do(TextEvent{"早"});
  Click(CenterOf("It"));
  // Four characters meet a limit of three, leaving 木头石. The arrow steps back over 石, Backspace
  // removes 头, and Return ends the edit with 木石. Each character takes several bytes in UTF-8, so
  // counting bytes would give another result. The 早 sent before the click must not appear.
  Do(TextEvent{"木头石头"});
  for (const Key key : {Key::LeftArrow, Key::Backspace, Key::Return}) Do(KeyEvent{key, true});
  EXPECT_THAT(*endings, ElementsAre("木石"));
  EXPECT_FALSE(Input::TextEntryCaret());
}

TEST(ScrollView, ADragScrollsInsteadOfClickingAndStopsAtTheEnd) {
  const Ref<ScrollView> list = Show<ScrollView>("extends: ui/scroll_list");
  int clicks = 0;
  for (int i = 0; i < 20; ++i) {
    const Ref<SceneObject> row = Instantiate(Content::Template("ui/button"), list->content->Owner());
    row->GetComponent<Button>()->onClick.Add(list.Get(), [&] { ++clicks; });
  }
  Step();
  const Vec2 start = Rect::Of(*list->content->Owner()->Child(2))->ScreenArea().Center();
  Do(FingerEvent{0, start, true});
  Do(FingerEvent{0, start + Vec2(0, 60), true});
  // The content follows the finger one to one: 60 up on the screen is 60 in its position.
  EXPECT_FLOAT_EQ(list->content->AnchoredPosition().y, 60);
  Do(FingerEvent{0, start + Vec2(0, 60), false});
  EXPECT_EQ(clicks, 0);

  MoveMouse(start);
  // Far more than the remaining distance, so the progress must stop at exactly 1. The mouse is
  // first moved over the list so that the wheel reaches it.
  Do(WheelEvent{-100});
  EXPECT_FLOAT_EQ(list->Progress(), 1);
}

}  // namespace
}  // namespace engine::ui::test
