/*
 * Checks what the interface shows on top of the game: bars, clock, warnings, joystick, tooltips
 * and messages. Most tests set an attribute or a time directly, step the game and then read the
 * widget or the message log. Warnings are judged by how many log lines contain their text, which
 * shows both that they appear and that they are not repeated. The last test compares screen areas
 * at two resolutions.
 */
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/projection.h"
#include "engine/ui/text.h"
#include "frontend/messages/message.h"
#include "frontend/messages/message_log.h"
#include "interface_fixture.h"
#include "survival/player/player_character_heat.h"
#include "survival_ui/hud/joystick_mobile.h"
#include "survival_ui/hud/player_ui.h"
#include "survival_ui/hud/progress_bar.h"
#include "survival_ui/hud/time_clock_ui.h"
#include "survival_ui/menus/game_over_panel.h"
#include "survival_ui/menus/pause_panel.h"
#include "survival_ui/tooltips/tooltip_panel.h"
#include "world/objects/construction.h"
#include "world/objects/selectable.h"

using namespace engine;
using namespace support;

namespace Thornvale {

namespace {

using Hud = InterfaceTest;

/// How many lines of the message log contain `text`.
std::ptrdiff_t LinesSaying(std::string_view text) {
  return std::ranges::count_if(L_消息记录::strLisyt,
                               [&](const std::string& line) { return line.find(text) != line.npos; });
}

TEST(ProgressBar, RollsInTwoSecondsAndIsEmptyWithoutASpan) {
  const auto bar =
      Build<ProgressBar>("{extends: ui/bar, components: {ProgressBar: {bar_fill: ./Fill, bar_text: ./Label}}}");
  // Halfway through the two seconds the value is 20 + 60 / 2 = 50. When the roll is over, 80 of
  // 100 fills 0.8 of the bar.
  bar->SetValue(20);
  bar->SetValueRoll(80);
  StepSeconds(1);
  EXPECT_EQ(bar->bar_text->text, "50");
  StepSeconds(1.1f);
  EXPECT_NEAR(bar->bar_fill->fill_amount, 0.8, 0.01);
  // A minimum of 100 leaves a span of zero and 120 a negative one. Both must give an empty bar
  // rather than a division by zero or a fill above 1.
  for (const int min : {100, 120}) {
    bar->SetMin(min);
    Step();
    EXPECT_EQ(bar->bar_fill->fill_amount, 0);
  }
}

TEST_F(Hud, TellsTheTimeAndTheDaysSurvived) {
  // Scripts are paused so that the clock stays at the time set below.
  TheGame::Get()->PauseScripts();
  PlayerData::Get()->day = 3;
  // The fraction 0.09 of an hour is 5.4 minutes, shown as 05. The dial's 0.4925 equals 1 - 6.09 /
  // 12, the share of a twelve-hour round still to come. The survival text adds 18.09 / 24 to day
  // 3, giving 3.75.
  PlayerData::Get()->day_time = 18.09f;
  Step();
  const Ref<TimeClockUI> clock = Scene::Find<TimeClockUI>();
  EXPECT_EQ(clock->day_txt->text + clock->time_txt->text, "3 :18:05");
  EXPECT_NEAR(clock->clock_fill->fill_amount, 0.4925, 0.001);
  EXPECT_EQ(clock->clock_fill->fill, ui::Fill::kCounterclockwise);
  EXPECT_FALSE(PausePanel::Get()->IsVisible()) << "only the player's own pause opens it";

  GameOverPanel::Instance()->f_刷新生存时间();
  TheUI::Get()->ShowGameOver();
  game->WaitForText("我生存了3.75天。");
}

TEST_F(Hud, StarvingFlashesOnceInThreeSecondsAndIsToldOnce) {
  int flashes = 0;
  const Ref<UIPanel> flash = PlayerUI::GetFirst()->damage_fx;
  flash->onShow.Add(flash.Get(), [&] { ++flashes; });
  attributes->SetAttribute(AttributeType::饱食, 0);
  StepSeconds(5);
  // Five seconds hold one flash at the start and another about three seconds later. The message is
  // logged once however long the value stays at zero.
  EXPECT_EQ(flashes, 2);
  EXPECT_TRUE(flash->IsFullyHidden());
  const std::string starving = std::string("饱食") + PlayerUI::kRunOutMessage;
  EXPECT_EQ(LinesSaying(starving), 1);

  // Food has to rise above zero again before running out counts as a new event.
  attributes->SetAttribute(AttributeType::饱食, 20);
  Step(2);
  attributes->SetAttribute(AttributeType::饱食, 0);
  Step(2);
  EXPECT_EQ(LinesSaying(starving), 2) << "it ran out again";
}

TEST_F(Hud, TheColdIsToldOnceASpellAndAgainWhenItBeginsToHurt) {
  const auto feel = [&](float degrees) {
    attributes->SetAttribute(AttributeType::温度, degrees);
    Step(2);
  };
  // Each frame moves the body by hundredths of a degree at most, so each stays where the test puts it.
  for (const float degrees : {9.0f, 9.5f, 10.5f, 9.0f, 4.0f, 6.0f, 4.0f}) feel(degrees);
  EXPECT_EQ(LinesSaying(PlayerUI::kColdMessage), 1) << "hovering about the threshold is one spell";
  EXPECT_EQ(LinesSaying(PlayerUI::kFrostbiteMessage), 1);

  feel(12);
  feel(9);
  EXPECT_EQ(LinesSaying(PlayerUI::kColdMessage), 2) << "a new spell after warming up";
}

TEST_F(Hud, TheJoystickFollowsOneFingerBeyondItsThreshold) {
  const Ref<JoystickMobile> stick = JoystickMobile::Get();
  const float height = Screen::Size().y;
  game->FingerDown(1, Screen::Size() / 2.0f);
  // A hundredth of the screen height stays under the threshold, so a small tremor of the finger
  // does not start the stick. Later the long move is capped at a length of 1.
  game->FingerMove(1, {0.01f * height, 0});
  EXPECT_FALSE(stick->IsActive());
  game->FingerMove(1, {0.02f * height, 0});
  EXPECT_NEAR(stick->GetDir().x, 0.375, 0.01);
  game->FingerMove(1, {0.2f * height, 0});
  EXPECT_NEAR(stick->GetDir().x, 1, 0.001);
  // A second finger ends the stick's control even though the first is still down.
  game->FingerDown(2, Screen::Size() / 3.0f);
  EXPECT_FALSE(stick->IsActive());
  game->FingerUp(2);

  // Taken away in mid-drag, it must not leave the player walking.
  TheUI::Get()->f_屏蔽角色移动(true);
  // The first finger has not been lifted, so the zero comes from the block on movement.
  EXPECT_EQ(stick->GetDir(), Vec2(0));
}

TEST_F(Hud, TooltipsComeOnlyWithAMouse) {
  Put(14, "石斧");
  game->Hover(Cell(14));
  StepSeconds(1);
  EXPECT_TRUE(TooltipPanel::Get()->IsFullyHidden());

  // The pointer has not left the cell, so turning mobile mode off is enough to bring the tooltip
  // up.
  TheGame::SetMobile(false);
  game->WaitForText("砍树快得多");
  EXPECT_EQ(TooltipPanel::Get()->box->Pivot(), Vec2(1, 0)) << "it opens away from the lower right corner";
  CheckedPicture(*game, "cell");
  game->Hover(Cell(13));
  game->WaitForNoText("砍树快得多");

  const auto sign = Build<Selectable>(R"(
position: [3, 0, 0]
components: {BoxCollider: {}, Selectable: {}, TooltipTarget: {title: 路牌, text: 向北三里}})");
  // An object in the world is hovered by a direct call, without the pointer. Its tooltip has only
  // a title and text, so the text-only layout is used.
  sign->SetHover(true);
  game->WaitForText("向北三里");
  EXPECT_TRUE(TooltipPanel::Get()->text_only_group->IsActive());
  sign->SetHover(false);
  game->WaitForNoText("向北三里");
}

TEST_F(Hud, SystemMessagesLeaveEveryWindowTitleClear) {
  std::vector<Ref<SceneObject>> plaques;
  // A lambda cannot name itself, so it receives itself as an argument. The return type is spelled
  // out because the recursive call needs it before it could be deduced.
  const auto gather = [&](const auto& self, Ref<SceneObject> object) -> void {
    if (object->GetName() == "Plaque") plaques.push_back(object);
    for (const Ref<SceneObject> child : object->Children()) self(self, child);
  };
  gather(gather, TheUI::Get()->Owner());
  // Without this check, an empty list would let the loops below pass without testing anything.
  ASSERT_GT(plaques.size(), 15);

  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
    Screen::Resize(width, height);
    for (int line = 0; line < 4; ++line) Message::LogOfSystem("制作了绳子", 10);
    for (const Ref<SceneObject> plaque : plaques) {
      // Remembers which of the plaque and its ancestors were switched off, because the whole chain
      // must be active for the title to be laid out on screen.
      std::vector<Ref<SceneObject>> hidden;
      for (Ref<SceneObject> each = plaque; each; each = each->Parent()) {
        if (!each->IsActiveSelf()) hidden.push_back(each);
        each->SetActive(true);
      }
      // The areas are read after a step so that the new size, the messages and the opened window
      // have been laid out.
      Step();
      const ui::Area toasts = Message::Instance()->GetComponent<ui::Rect>()->ScreenArea();
      const ui::Area title = plaque->GetComponent<ui::Rect>()->ScreenArea();
      EXPECT_FALSE(ui::HasExtent(ui::Intersection(toasts, title)))
          << plaque->Path() << " at " << width << ": from " << title.min.y << " to " << title.max.y << "; the messages "
          << toasts.min.y << " to " << toasts.max.y;
      // Only what was hidden before is hidden again, so each title is measured without windows
      // left open by the previous one.
      for (const Ref<SceneObject> each : hidden) each->SetActive(false);
    }
  }
}

}  // namespace

}  // namespace Thornvale
