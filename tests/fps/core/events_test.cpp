/*
 * Pins down the small building blocks that the rest of the game listens to or animates with:
 * filtered values, activities that approvers may refuse, messages, attempts, springs, easings,
 * random picks, audio fades and the on-screen message feed. The event types are driven directly,
 * with listeners that count or record what reaches them. The fades and the feed need built scene
 * objects and stepped time, because their results appear over several frames.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "fps/core/effects/audio_utils.h"
#include "fps/core/effects/ui_message_displayer.h"
#include "fps/core/events/activity.h"
#include "fps/core/events/attempt.h"
#include "fps/core/events/message.h"
#include "fps/core/events/value.h"
#include "fps/core/springs/spring.h"
#include "fps/core/util/easings.h"
#include "fps/core/util/item_selection.h"
#include "support/fixture.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

TEST(Value, TellsOnlyOfChangesThatPassTheFilter) {
  Value<float> value(100);
  std::vector<float> heard;
  value.AddChangeListener([&](float now) { heard.push_back(now); });
  // The filter runs before the comparison with the current value. Of the four values set, 100
  // changes nothing, -5 becomes 0 and is heard, -9 becomes 0 again and stays silent, and 3 is
  // heard.
  value.SetFilter([](float, float wanted) { return std::max(wanted, 0.0F); });
  for (const float next : {100.0F, -5.0F, -9.0F, 3.0F}) value.Set(next);
  // A forced update is told even though 3 is already the value, and it moves the previous value on
  // as well, so PrevVal gives 3 and not 0.
  value.SetAndForceUpdate(3);
  EXPECT_EQ(heard, (std::vector<float>{0, 3, 3}));
  EXPECT_EQ(value.PrevVal(), 3);
}

TEST(Activity, NeedsAnApproverUnlessForced) {
  Activity activity;
  int starts = 0;
  activity.AddStartListener([&] { ++starts; });
  EXPECT_FALSE(activity.TryStart());
  activity.ForceStart();
  // Forcing an activity that is already active must not tell the start listeners a second time.
  activity.ForceStart();
  EXPECT_FALSE(activity.TryStop());
  EXPECT_EQ(starts, 1);

  activity.SetStartTryer([] { return true; });
  // The activity is still active from the forced start, so even a willing approver cannot start it
  // again. Passing true lifts that one condition, but not the need for approval.
  EXPECT_FALSE(activity.TryStart());
  EXPECT_TRUE(activity.TryStart(true));
  activity.AddStartTryer([] { return false; });
  // One refusal among several approvers is enough, and a refused start is not told, so the count
  // stays at 2.
  EXPECT_FALSE(activity.TryStart(true));
  EXPECT_EQ(starts, 2);
}

TEST(Activity, StampsItsTimesOnlyWhenSomebodyListens) {
  // Moves the clock away from 0, so that a stamped time can be told from one never set.
  Step(10);
  Activity activity;
  activity.SetStartTryer([] { return true; });
  activity.SetStopTryer([] { return true; });
  // The stop has a listener and the start has none, which is why the start time stays 0 below
  // although the activity really ran.
  activity.AddStopListener([] {});
  EXPECT_TRUE(activity.TryStart());
  EXPECT_TRUE(activity.Active());
  EXPECT_TRUE(activity.TryStop());
  EXPECT_EQ(activity.LastStartTime(), 0);
  EXPECT_EQ(activity.LastEndTime(), Time::Now());

  Message<> message;
  message.Send();
  EXPECT_EQ(message.LastCallTime(), 0);
  int heard = 0;
  message.AddListener([&] { ++heard; });
  message.Send();
  EXPECT_EQ(message.LastCallTime(), Time::Now());
  EXPECT_EQ(heard, 1);
}

TEST(Attempt, WithoutApproverOnlyThePlainFormIsGranted) {
  Step(10);
  Attempt<> plain;
  // Without an approver, an attempt that carries an argument is refused while the one without
  // arguments succeeds.
  EXPECT_FALSE(Attempt<int>().Try(1));
  EXPECT_TRUE(plain.Try());
  EXPECT_EQ(plain.LastExecutionTime(), 0);
  plain.AddListener([] {});
  plain.Try();
  EXPECT_EQ(plain.LastExecutionTime(), Time::Now());
}

TEST(Spring, DeliversSpreadForcesOneShareAStep) {
  // With full damping and no stiffness, each share moves it once, by exactly the share.
  Spring spring(Spring::Type::DontUpdate, nullptr, kZero, 0);
  spring.Adjust(kZero, kOne);
  // Uses up almost a full distribution span first, so the shares added next must carry on past
  // that count.
  for (int step = 0; step < Spring::kMaxDistribution - 1; ++step) spring.FixedUpdate();
  spring.AddForce({8, 0, 0}, 4);
  spring.AddForce({0, 500, 0}, 250);
  const auto after = [&](int steps) {
    for (int step = 0; step < steps; ++step) spring.FixedUpdate();
    spring.Update();
    return spring.Position();
  };
  const Vec3 first = after(1);
  // 8 over 4 steps is 2 a share. 500 asked for over 250 steps arrives as 5 a share, which means
  // the spread was cut to 100 steps.
  EXPECT_EQ(after(1) - first, Vec3(2, 5, 0));
  // The rest of both forces arrives and nothing more. Two shares are already in the first reading,
  // which leaves 8 - 4 = 4 and 500 - 10 = 490.
  EXPECT_EQ(after(200) - first, Vec3(4, 490, 0));
}

TEST(Easings, AllRunFromZeroToOne) {
  for (const auto function : EnumValues<Easings::Function>()) {
    SCOPED_TRACE(EnumName(function));
    EXPECT_NEAR(Easings::Interpolate(0, function), 0, 1e-3);
    EXPECT_NEAR(Easings::Interpolate(1, function), 1, 1e-3);
  }
  // Fixed points catch a swapped curve, which the end points cannot: 1 - 0.5^3 = 0.875 here, and 2
  // * 0.25^2 = 0.125 below.
  EXPECT_FLOAT_EQ(Easings::Interpolate(0.5F, Easings::Function::CubicEaseOut), 0.875F);
  EXPECT_FLOAT_EQ(Easings::Interpolate(0.25F, Easings::Function::QuadraticEaseInOut), 0.125F);
}

TEST(ItemSelection, NeverRepeatsTheLastChoice) {
  std::vector<int> clips{1, 2, 3};
  int last = -1;
  int previous = 0;
  for (int draw = 0; draw < 100; ++draw) {
    const int clip = ItemSelection::Select(clips, last, ItemSelection::Method::RandomExcludeLast);
    // The exchange stores the new clip and yields the one before it. The starting 0 is no clip, so
    // the first draw cannot fail.
    EXPECT_NE(std::exchange(previous, clip), clip);
  }
}

TEST(AudioUtils, AFadeReplacesTheLastAndSilenceStopsTheSource) {
  const auto utils = Build<AudioUtils>("components: {AudioUtils: {}}");
  const auto source =
      Build<AudioSource>("components: {AudioSource: {clip: weapons/explosion_1, loop: true, play_on_enable: true}}");
  ASSERT_TRUE(source->IsPlaying());
  utils->LerpVolumeOverTime(source, 0, 2);
  // The last argument is a pace, not a duration: at 0.5 a second a volume of 1 takes 2 seconds to
  // reach 0, where the replaced fade would have needed half a second.
  utils->LerpVolumeOverTime(source, 0, 0.5F);
  EXPECT_NEAR(StepUntil([&] { return !source->IsPlaying(); }), 2, 0.1) << "at the pace of the later fade";
  EXPECT_EQ(source->volume, 0);

  source->Play();
  utils->LerpVolumeOverTime(source, 0.5F, 2);
  StepSeconds(1);
  EXPECT_EQ(source->volume, 0.5F);
  EXPECT_TRUE(source->IsPlaying()) << "only silence stops it";
}

TEST(UI_MessageDisplayer, ShowsCapitalsKeepsTheNewestLinesAndFadesAFaintOneSooner) {
  Build("extends: fps/notices");
  Step();
  const auto feed = UI_MessageDisplayer::Instance();
  feed->m_限制数量 = 3;
  const auto lines = [] {
    std::vector<std::tuple<std::string, Color, float, float>> shown;
    for (const auto line : Scene::FindObject("Notices/Feed")->Children()) {
      if (!line->IsActive()) continue;
      const auto text = line->GetComponentInChildren<ui::Text>();
      shown.emplace_back(text->text, text->color, line->GetComponent<ui::CanvasGroup>()->alpha,
                         ui::Rect::Of(*text->Owner())->Size().y);
    }
    return shown;
  };
  const Color faint{1, 1, 1, 0.678F};
  // A clear colour stands for the feed's base colour. Capitals are applied to the whole string, so
  // the markup tags change too, while the Chinese character stays as it is.
  UI_MessageDisplayer::Push("a <color=red>b</color> 中", kClear, 16);
  // The alpha of the colour moves to the line's canvas group and the text itself turns opaque
  // white. The last argument ends up as the height of the line.
  UI_MessageDisplayer::Push("faint", faint, 25);
  Step();
  const Color base = feed->m_BaseMessageColor;
  EXPECT_EQ(lines(), (std::vector<std::tuple<std::string, Color, float, float>>{
                         {"A <COLOR=RED>B</COLOR> 中", base, 1, 16}, {"FAINT", kWhite, faint.a, 25}}));

  UI_MessageDisplayer::Push("c", kRed, 16);
  UI_MessageDisplayer::Push("d", kRed, 16);
  Step();
  ASSERT_EQ(lines().size(), 3U);
  EXPECT_EQ(std::get<0>(lines().front()), "FAINT") << "the oldest line makes room";
  // After 5.5 seconds the faint line has gone, while both red ones, which begin at full alpha, are
  // still there. One more second clears them as well.
  StepSeconds(3 + 2.5F);
  ASSERT_EQ(lines().size(), 2U);
  EXPECT_EQ(std::get<0>(lines().front()), "C");
  StepSeconds(1);
  EXPECT_TRUE(lines().empty());
}
