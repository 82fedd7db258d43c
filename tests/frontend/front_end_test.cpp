/*
 * Drives front-end pieces, from scene loading and configuration parsing to toasts, popups and
 * settings, and compares the result with what a player would see or what is saved. Most tests
 * create a Driver, put a template on a canvas with OnScreen or Build, step some frames and then
 * read the visible texts. They share singletons and statics such as PlayerData, CDN, Preferences,
 * Time and Screen, so a test sets the values it depends on before it steps.
 */
#include "data/save/player_data.h"
#include "data/settings/asset_manager.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/storage/preferences.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_audit.h"
#include "frontend/ads/ad_network_script.h"
#include "frontend/configuration/cdn.h"
#include "frontend/configuration/configuration_bundle.h"
#include "frontend/messages/info_popup.h"
#include "frontend/messages/message.h"
#include "frontend/messages/message_log.h"
#include "frontend/services/text_collector.h"
#include "frontend/windows/system_settings.h"
#include "scenes/scene_load.h"
#include "support/driver.h"
#include "support/fixture.h"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using Thornvale::PlayerData;

/// A screen with one of the front end's templates on it, which it answers.
Ref<SceneObject> OnScreen(std::string_view name) {
  // The doubled braces are escapes for fmt, so "toasts" becomes {extends: ui/canvas, children:
  // [{extends: frontend/toasts}]}. Child(0) hands back the template itself and not the canvas
  // around it.
  return Build(fmt::format("{{extends: ui/canvas, children: [{{extends: frontend/{}}}]}}", name))->Child(0);
}

TEST(SceneLoad, IgnoresIncompleteRequestsAndRunsThoughTimeStood) {
  // Neither a last argument of 1 nor an empty text may start a load, so the scene name is still
  // empty after a step.
  SceneLoad::SceneLoading("BUG", "加载", 1);
  SceneLoad::SceneLoading("BUG", "", 3);
  Step();
  EXPECT_EQ(Scene::CurrentName(), "");

  Driver game;
  // With the scale at zero, game time stands still, so the load can finish only if it counts real
  // time.
  Time::SetScale(0);
  SceneLoad::SceneLoading("BUG", "加载", 2);
  StepSeconds(1.1F);
  EXPECT_THAT(game.Texts(), ElementsAre("加载....."));
  game.Picture("halfway");
  // The 1.1 s already stepped and the 0.9 s expected here add up to the 2 passed to SceneLoading.
  EXPECT_NEAR(StepUntil([] { return Scene::CurrentName() == "BUG"; }), 0.9, 0.1);
}

TEST(SceneLoad, ASaveOfAnotherMajorVersionGivesWayAndAnUnreadableVersionIsFatal) {
  // The 5 gold marks the old save. It survives with version 1.9, while 2.0 leaves 1000, the gold
  // of a new save.
  for (const auto& [version, gold] : {std::pair{"1.9", 5}, std::pair{"2.0", 1000}}) {
    PlayerData::Get()->m_金币 = 5;
    PlayerData::Get()->version = version;
    SceneLoad::f_检测删档更新();
    EXPECT_EQ(PlayerData::Get()->m_金币, gold) << version;
  }

  // Unlike "1.9", three parts do not read as one number, and this must end in the error text and
  // not in a wiped save.
  PlayerData::Get()->version = "1.0.3";
  SceneLoad::SceneLoading("主菜单", "加载", 3);
  Driver().WaitForText("版本号错误");
}

TEST(ConfigurationBundle, TellsGarbageFromAnotherAssetFromAConfiguration) {
  // "error: 404" reads as a key with a value but names no class, so well-formed text alone is not
  // enough to open.
  for (const char* garbage : {"", "<html>Not found</html>", "error: 404", "class: [", "- a"}) {
    EXPECT_FALSE(ConfigurationBundle::Open(garbage)) << garbage;
  }
  // A bundle of another class does open, and only loading it as the configuration yields null.
  // With the right class and an empty bateInfo, fields keep their defaults, such as 24 for the
  // refresh time.
  EXPECT_FALSE(ConfigurationBundle::Open("{class: ItemData, bateInfo: {}}")->LoadConfiguration());
  EXPECT_EQ(ConfigurationBundle::Open("{class: GameInfoAsset, bateInfo: {}}")->LoadConfiguration()->m_商店免费刷新时间,
            24);
}

TEST(RewardedVideo, PaysOnlyTheLatestOfferAndGivesCornForEveryRequest) {
  Driver game;
  LoadScene("避难所");
  Step(2);
  CDN::bate()->m_每日广告上限 = 5;
  const auto save = PlayerData::Get();
  const int corn = save->m_金玉米;
  std::vector<std::string> paid;
  // The second request replaces the callback of the first. Corn and the day's play count rise at
  // the request itself, before the network reports a reward.
  AdNetworkScript::f_奖励([&] { paid.emplace_back("first"); }, "第一个");
  AdNetworkScript::f_奖励([&] { paid.emplace_back("second"); }, "第二个");
  EXPECT_EQ(save->m_金玉米, corn + 2);
  EXPECT_EQ(save->f_当日广告播放量(), 2);

  AdNetworkScript::Instance->Ev_广告激励下发.Invoke();
  EXPECT_THAT(paid, ElementsAre("second"));
}

TEST(Message, FadesOnRealTimeWithinItsBounds) {
  Driver game;
  OnScreen("toasts");
  PlayerData::Get()->day = 3;
  // Hour 14.5 on day 3 is printed as 3:14:30, the half hour becoming 30 minutes.
  PlayerData::Get()->day_time = 14.5F;
  Time::SetScale(0);
  // Both durations lie outside the bounds: 0 is raised to 3 s and 25 is cut to 10 s. The second
  // wait below is therefore 7 s, counted from the end of the first.
  Message::LogOfSystem("短", 0);
  Message::LogOfSystem("长", 25);
  Step();
  EXPECT_THAT(game.Texts(), ElementsAre("3:14:30 系统：短", "3:14:30 系统：长"));

  const auto lines = [] { return Message::Instance()->content->GetComponentsInChildren<ui::Text>().size(); };
  EXPECT_NEAR(StepUntil([&] { return lines() == 1; }), 3, 0.1);
  EXPECT_NEAR(StepUntil([&] { return lines() == 0; }), 7, 0.2);
}

// The shelter's list holds two lines: a message that would be cut at the top waits out of sight instead.
TEST(Message, ShowsOnlyWholeMessages) {
  Driver game;
  Build("{extends: ui/canvas, children: [{extends: frontend/toasts, components: {Rect: {size: [490, 50]}}}]}");
  const auto shown = [] {
    std::vector<std::string> whole;
    for (const ui::VisibleText& text : ui::VisibleTexts()) {
      // A line clipped by the list would have a visible area lower than its own rect, so equal
      // heights mean that it is shown whole.
      const float height = ui::Rect::Of(*text.source->Owner())->ScreenArea().Size().y;
      EXPECT_NEAR(text.screen_area.Size().y, height, 1) << text.text;
      // Cuts the time and sender, so "3:14:30 系统：一" becomes "一". The colon is wide and takes
      // several bytes, hence its size and not 1.
      whole.push_back(text.text.substr(text.text.find("：") + std::string("：").size()));
    }
    return whole;
  };
  const std::string long_one = "怪物即将来袭，你从睡梦中惊醒。天亮之前守住避难所的大门。";
  Message::LogOfSystem("一", 3);
  Message::LogOfSystem("二", 3);
  Step();
  EXPECT_THAT(shown(), ElementsAre("一", "二"));

  Message::LogOfSystem(long_one, 10);
  Step();
  EXPECT_THAT(shown(), ElementsAre(long_one));
  // The long message no longer fits whole above this one, so it is hidden, not removed.
  Message::LogOfSystem("三", 3);
  Step();
  EXPECT_THAT(shown(), ElementsAre("三"));

  // By now the short messages have outlived their 3 s, while the long one has 10 s and comes back
  // into view.
  StepSeconds(3.2F);
  EXPECT_THAT(shown(), ElementsAre(long_one));
}

TEST(MessageLog, KeepsTheLastLinesAndOpensAtTheNewest) {
  Driver game;
  const Ref<SceneObject> window = OnScreen("message_log");
  // The log keeps 101 lines, so adding 102 drops just the first.
  for (int i = 1; i <= 102; ++i) L_消息记录::Add(fmt::format("第{}条", i));
  // Opening a second time must not build the rows again on top of the old ones, or the count below
  // would exceed 101.
  for (const bool shown : {true, false, true}) window->SetActive(shown);
  Step();

  EXPECT_EQ(L_消息记录::strLisyt.front(), "第2条");
  EXPECT_EQ(window->GetComponent<L_消息记录>()->content->GetComponentsInChildren<ui::Text>().size(), 101);
  EXPECT_TRUE(game.Sees("第102条"));
  EXPECT_FALSE(game.Sees("第2条"));
  game.Picture("open");
}

TEST(InfoPopup, OpensWithItsTextsAndCloses) {
  Driver game;
  const Ref<SceneObject> window = OnScreen("info_popup");
  L_信息弹窗::Instance()->f_开启("标题", "正文");
  Step();
  EXPECT_THAT(game.Texts(), ElementsAre("标题", "正文"));
  game.Click(Target::Named("Close"));
  EXPECT_FALSE(window->IsActive());
}

TEST(Tutorial, ListsEachGuideOnceAndOpensOnlyWebLinks) {
  Driver game;
  CDN::bateInfo = std::make_shared<BateInfo>();
  CDN::bateInfo->m_教程 = {{"好的", "https://example.org/a"}, {"坏的", "file:///etc/passwd"}};
  const Ref<SceneObject> window = OnScreen("tutorial");
  for (const bool shown : {true, false, true}) window->SetActive(shown);
  Step(2);
  game.Picture("open");

  const Ref<SceneObject> list = window->FindDescendant("Content");
  // The guides start at child 1. Two guides and the child before them make 3, even after the
  // window was shown twice.
  ASSERT_EQ(list->ChildCount(), 3);
  game.Click(list->Child(1)->Child(0));
  game.Click(list->Child(2)->Child(0));
  EXPECT_THAT(game.OpenedLinks(), ElementsAre("https://example.org/a"));
}

TEST(Group, LeavesNoCharacterAloneOnALine) {
  Driver game;
  const Ref<SceneObject> window = OnScreen("group");
  window->SetActive(true);
  Step();
  game.Picture("open");
  for (const Ref<ui::Text> text : window->GetComponentsInChildren<ui::Text>()) {
    const std::vector<ui::TextLine>& lines = text->Lines().lines;
    // A text on a single line has not been wrapped, so its length says nothing about stray
    // characters.
    if (lines.size() < 2) continue;
    for (const ui::TextLine& line : lines) EXPECT_GT(line.glyphs.size(), 2) << text->PlainText();
  }
}

TEST(SystemSettings, RestoresAClampedTierAndKeepsTheChosenOne) {
  Driver game;
  Screen::Reset(1920, 1080);
  // Index 40 lies beyond the list, so the last tier applies, which renders at 0.6 of the screen.
  Preferences::SetInt(L_系统设置::ResolutionSaveKey, 40);
  Build("components: {L_游戏实例管理器: {}}");
  const Ref<SceneObject> window = Build("extends: frontend/settings");
  Step(4);
  EXPECT_FALSE(window->IsActive());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_NEAR(Screen::RenderScale(), 0.6, 1e-3);

  window->SetActive(true);
  // The dropdown shows the restored tier, 0.6 of 1920 by 1080, and a click on it opens the list.
  // The next click picks 0.95 of the size, which is index 1.
  game.Click("1152X648");
  game.Picture("open");
  game.Click("1824X1026");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(L_系统设置::ResolutionSize, 1);
  EXPECT_EQ(Preferences::GetInt(L_系统设置::ResolutionSaveKey), 1);
}

// 720 times 0.65 lies a hair below 468 in single precision; the list names sizes, not float noise.
TEST(SystemSettings, NamesEachTierInWholePixels) {
  Screen::Reset(1280, 720);
  const Ref<SceneObject> window = Build("extends: frontend/settings");
  Step(2);
  // The window has hidden itself after starting, so the search must include inactive objects.
  EXPECT_THAT(window->GetComponentInChildren<ui::Dropdown>(Inactive::kInclude)->Options(),
              ElementsAre("1280X720", "1216X684", "1152X648", "1088X612", "1024X576", "960X540", "896X504", "832X468",
                          "768X432"));
}

TEST(SystemSettings, GivesTimeBackWhenClosedEvenWithoutTheGameInstanceService) {
  // No L_游戏实例管理器 is built here, so the window has to restore the time scale without it.
  const Ref<SceneObject> window = Build("extends: frontend/settings");
  Step(2);
  window->SetActive(true);
  EXPECT_EQ(Time::Scale(), 0);
  window->SetActive(false);
  Step(2);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(TextCollector, GathersEachTextOnceAndNoNumbers) {
  Driver game;
  // 木材 appears twice but is gathered once, and 3.5 is left out as a number.
  Build(R"(
extends: ui/canvas
components: {L_统计字符: {}}
children: [{extends: ui/label, copies: [{with: {text: 木材}}, {with: {text: 3.5}}, {with: {text: 木材}}, {}]}])");
  game.Press(Key::Space);
  EXPECT_THAT(AssetManager::Instance()->m_统计字符, ElementsAre("木材"));
}

}  // namespace
