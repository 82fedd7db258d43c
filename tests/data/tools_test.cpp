/*
 * Exercises small scene components and static helpers, mostly by building a YAML snippet into a
 * live scene, stepping frames and reading back what changed. The simplest cases call a static
 * function and compare its result. The others depend on order: the scene is built, enough frames
 * pass for the component to act, and then input or a callback is sent. Several cases change global
 * state, such as the time scale, the cursor lock, the platform kind and the remote flags.
 */
#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "data/tools/custom_tools.h"
#include "data/tools/error_windows.h"
#include "data/tools/i_enumerator_single_object.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/runtime/launch_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "frontend/configuration/cdn.h"
#include "frontend/menu/main_menu.h"
#include "support/driver.h"
#include "support/fixture.h"

namespace {

using namespace engine;
using testing::SizeIs;

// Digits beyond the kept ones are cut off: 99,999,999 is 9999.9999万 and stays 9999.9万, and
// 2,147,483,647 gives 21.474亿 where rounding would give 21.475亿. Below 10,000 the number is
// written out whole, and so is the negative one.
TEST(CustomTools, ShortensNumbersWithoutRounding) {
  const std::pair<int, const char*> cases[] = {{-50000, "-50000"},       {9999, "9999"},
                                               {10000, "1.0万"},         {99'999'999, "9999.9万"},
                                               {105'000'000, "1.050亿"}, {2'147'483'647, "21.474亿"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(CustomTools::简化数值长度(number), text);
}

// A chance of 0 against 2 must hit about half the time. If the roll could also come out as 2, the
// hits would drop to about 333 and fall outside 500 ± 60. The margin is nearly four standard
// deviations (about 16), so chance alone rarely fails it.
TEST(CustomTools, TheRollIncludesItsLowerNumber) {
  int hits = 0;
  for (int i = 0; i < 1000; ++i) hits += CustomTools::概率运算(0, 2);

  EXPECT_NEAR(hits, 500, 60);
  EXPECT_TRUE(CustomTools::概率运算(0, 0));
  EXPECT_FALSE(CustomTools::概率运算(-1, 10));
}

// The half-transparent red must still give six hex digits; an alpha would add two more.
TEST(AssetManager, ColoursATextWithoutItsAlpha) {
  EXPECT_EQ(AssetManager::f_颜色("火", kRed.WithAlpha(0.5f)), "<color=#FF0000>火</color>");
}

TEST(AssetManager, OnAPhoneTheTestModeNeedsTheTestCodeAndTheRemoteFlag) {
  Platform::SetKind(PlatformKind::Android);
  AssetManager::Instance()->m_开发者模式 = true;
  // Kept here as well as handed to CDN, so that each case below can flip the flag on the shared
  // object without setting it again.
  const auto remote = std::make_shared<BateInfo>();
  CDN::setBateInfo(remote);
  struct Case {
    const char* typed;
    bool remote_flag;
    bool on;
  };
  for (const auto& [typed, remote_flag, on] :
       {Case{"860913", true, true}, {"860913", false, false}, {"000000", true, false}, {"", true, false}}) {
    MainMenu::GMCode = typed;
    remote->m_测试模式 = remote_flag;
    EXPECT_EQ(AssetManager::m_无敌无限资源_模式(), on) << "typed " << typed << ", remote flag " << remote_flag;
  }
  AssetManager::Instance()->m_测试码.clear();
  EXPECT_FALSE(AssetManager::m_无敌无限资源_模式()) << "an empty code never matches";
}

// The template is instantiated for a type of this test's own, so no other component can turn up as
// its instance.
struct Lighthouse : ComponentSingleGet<Lighthouse> {};

TEST(ComponentSingleGet, PrefersAnActiveOneAndLooksAgainWhenThatIsGone) {
  EXPECT_FALSE(Lighthouse::Instance());
  const Ref<Lighthouse> dark = SceneObject::Create("dark")->AddComponent<Lighthouse>();
  const Ref<Lighthouse> lit = SceneObject::Create("lit")->AddComponent<Lighthouse>();
  // The inactive one was created first, so a lookup that simply took the first match would return
  // it instead of the lit one.
  dark->Owner()->SetActive(false);

  EXPECT_EQ(Lighthouse::Instance(), lit);
  // Destroys at once rather than at the end of the frame, so the next lookup must already do
  // without the remembered instance and fall back to the inactive one.
  DestroyImmediately(lit->Owner());
  EXPECT_EQ(Lighthouse::Instance(), dark);
}

TEST(ErrorWindows, ComesToTheFrontAndStopsTimeUntilItIsClosed) {
  // The window starts inactive at sibling index 0 with another child after it, so index 1 below
  // shows that logging moved it last.
  const auto window = support::Build<ErrorWindows>(R"(
    children:
      - {active: false, components: {Rect: {}, Text: {}, ErrorWindows: {content: .}}}
      - {name: Other})");

  ErrorWindows::Log("金币不足！");
  EXPECT_EQ(window->Owner()->SiblingIndex(), 1);
  EXPECT_EQ(Time::Scale(), 0);
  // Deactivating the window is what closes it, and that must set the time scale from 0 back to 1.
  window->Owner()->SetActive(false);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(AudioPlayObject, PlaysThroughASceneChangeOnlyIfAskedAndThenGoes) {
  support::WriteContent("scenes/bare.yaml", "children: []");
  const AudioSetting::Clip music = AssetManager::m_音效().m_菜单背景音;
  // The two sounds differ in position as well as in the last argument, so the position tells which
  // of them survived the scene change.
  AudioPlayObject::Play(music, kUp, 1, true);
  AudioPlayObject::Play(music, kZero, 1, false);
  support::LoadScene("bare");

  const auto sources = Scene::FindAll<AudioSource>();
  ASSERT_THAT(sources, SizeIs(1));
  EXPECT_TRUE(sources[0]->IsPlaying());
  EXPECT_EQ(sources[0]->Position(), kUp);
  support::StepSeconds(1.1f);
  // Reads the same handle as before; it turns false once the object behind it has been destroyed.
  EXPECT_FALSE(sources[0]);
}

TEST(AudioPlayObjectParent, GivesEvenAHiddenButtonItsClick) {
  // The button is an inactive child, which a search limited to active objects would miss.
  const auto button = support::Build<ui::Button>(R"(
    components: {AudioPlayObjectParent: {}}
    children: [{active: false, components: {Rect: {}, Button: {}}}])");
  support::Step(3);
  button->onClick.Invoke();

  EXPECT_EQ(Scene::Find<AudioSource>()->clip, AssetManager::m_音效().m_点击物品框);
}

// Sets the flag only after being resumed in a later frame, so a true flag proves that something
// kept driving the routine. The flag must outlive the routine.
Routine SetSoon(bool* flag) {
  co_await NextFrame();
  *flag = true;
}

TEST(IEnumeratorSingleObject, RunsARoutineOnAnObjectOfItsOwn) {
  bool finished = false;
  IEnumeratorSingleObject::Play(SetSoon(&finished));
  support::Step(2);

  EXPECT_TRUE(finished);
}

// The sway is 15 degrees times the sine of the elapsed seconds. After π/2 seconds the sine is 1
// and the yaw 90 + 15 = 105; another π seconds brings it to -1 and the yaw to 75.
TEST(RotationOffset, SwaysAboutItsAuthoredRotation) {
  const auto sign = support::Build("{rotation: 90, components: {RotationOffset: {}}}");

  support::StepSeconds(kPi / 2);
  EXPECT_NEAR(sign->EulerAngles().y, 105, 0.1);
  support::StepSeconds(kPi);
  EXPECT_NEAR(sign->EulerAngles().y, 75, 0.1);
}

TEST(CustomTransform, ABindingSetsOneAngleAndKeepsTheOtherTwo) {
  const std::pair<const char*, Vec3> cases[] = {{"X", {45, 20, 30}}, {"Y", {10, 45, 30}}, {"Z", {10, 20, 45}}};
  for (const auto& [axis, angles] : cases) {
    // The doubled braces come out of fmt as single YAML braces, while the lone pair takes the axis
    // letter and so picks the method that the click calls.
    const auto button = support::Build<ui::Button>(fmt::format(R"(
      rotation: [10, 20, 30]
      components:
        CustomTransform: {{}}
        Button: {{onClick: [{{target: ., call: CustomTransform.transformEulerAnglesSet_{}, with: 45.0}}]}})",
                                                               axis));
    button->onClick.Invoke();
    const Vec3 now = button->Owner()->EulerAngles();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(now[i], angles[i], 0.01) << axis << " " << i;
  }
}

TEST(CursorLockHide, HidesThePointerAndKeepsItLocked) {
  support::Build("components: {CursorLockHide: {}}");
  support::Step();
  EXPECT_FALSE(Screen::CursorVisible());
  // Undoes the lock from outside; a component that locked the pointer only once at the start would
  // fail the next check.
  Screen::SetCursorLocked(false);
  support::Step();
  EXPECT_TRUE(Screen::CursorLocked());
}

TEST(PanelPointMove, ThePanelFollowsTheDragInTheUnitsOfAScaledCanvas) {
  const auto canvas = support::Build(R"(
    extends: ui/canvas
    components: {Canvas: {reference_size: [640, 360]}}
    children:
      - name: Panel
        components: {Rect: {size: [200, 100]}, Image: {}, PanelPointMove: {target: .}}
  )");
  const auto panel = canvas->FindDescendant("Panel")->GetComponent<ui::Rect>();
  support::Driver game;
  support::Step();
  const Vec2 start = panel->AnchoredPosition();
  const Vec2 centre = Screen::Size() / 2.0F;
  // Spreads the way over 20 frames, as a hand would: 200 pixels become 10 a frame. This shows
  // whether small errors add up, above all on the way back to the start.
  const auto move_pointer = [&](Vec2 from, Vec2 to) {
    constexpr int kSteps = 20;
    for (int step = 1; step <= kSteps; ++step) {
      game.Hover(Lerp(from, to, static_cast<float>(step) / kSteps));
      support::Step();
    }
  };
  // The drag begins some way from the press, and the panel still keeps up with the whole of the pointer's way.
  game.Hover(centre);
  game.KeyDown(Key::MouseLeft);
  move_pointer(centre, centre + Vec2(200, 100));
  EXPECT_NEAR(Distance(panel->AnchoredPosition(), start + Vec2(100, 50)), 0, 0.01);  // Scaled up twice.
  move_pointer(centre + Vec2(200, 100), centre);
  game.KeyUp(Key::MouseLeft);
  EXPECT_NEAR(Distance(panel->AnchoredPosition(), start), 0, 0.01);
}

// The twenty rows of 60 units give the list something to scroll. The drag starts on Links, which
// is a sibling of the list and not a child, so the movement reaches the list only through the
// Scroll reference.
TEST(ChatLinkListener, ALinkTextOutsideTheListStillScrollsIt) {
  const auto canvas = support::Build(R"(
    extends: ui/canvas
    children:
      - name: List
        extends: ui/scroll_list
        children:
          - {name: Viewport/Content, children: [{components: {Rect: {size: [0, 60]}, Image: {}}, copies: 20}]}
      - name: Links
        components: {Rect: {anchor: bottom, at: [0, 40], size: [300, 60]}, Image: {}, ChatLinkListener: {Scroll: $List}}
  )");
  const auto list = canvas->FindDescendant("List")->GetComponent<ui::ScrollView>();
  support::Driver game;
  support::Step(2);
  ASSERT_EQ(list->Progress(), 0);
  game.Drag(support::Target::Named("Links"), support::Target::Named("Links", {0.5F, 3}));
  support::Step(30);
  EXPECT_GT(list->Progress(), 0);
}

TEST(cameraDemoCastle, FliesAlongItsOwnHeadingNoFasterAslantThanStraight) {
  // The keys pressed below mean a direction only through an input map, so it must be in use first.
  Input::UseMap(LaunchSettings::Get().input);
  const auto camera = support::Build("{rotation: 90, components: {cameraDemoCastle: {speed: 2}}}");
  support::Driver game;
  game.KeyDown(Key::W);
  game.KeyDown(Key::D);
  support::StepSeconds(1);
  // Two units a second for one second gives a path 2 long, split evenly into √2, about 1.41, on
  // each axis. Without limiting the diagonal, each axis would show 2.
  const Vec3 moved = camera->Position();
  EXPECT_NEAR(moved.x, std::sqrt(2.0F), 0.1);  // Forward is +x and right is -z at a yaw of 90 degrees.
  EXPECT_NEAR(moved.z, -std::sqrt(2.0F), 0.1);
  EXPECT_NEAR(moved.y, 0, 1e-4);
}

}  // namespace
