/*
 * Runs a small scene through the engine's parts in one sitting: physics and triggers, sound by
 * side, interface controls, and navigation with animation. Two components defined here supply what
 * the checks read, one noting what enters its trigger and the other steering a figure along a
 * path. The crate comes first because its fall starts with the scene, and the window is closed
 * last because the figure is sent off by a button.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listeners.h"
#include "engine/prelude.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_audit.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/journey.h"

namespace {

using namespace engine;
using namespace support;

/// Only steers along a path: all the moving is the animation's.
class PathWalker : public Component {
 public:
  Vec3 goal;

  static void Describe(Type<PathWalker>& type) {
    type.Field("goal", &PathWalker::goal);
    type.Method("SetOff", &PathWalker::SetOff);
  }

  void SetOff() { StartRoutine(Walk()); }

 private:
  static constexpr float kCornerRadius = 0.1F;

  // The path is found once, at the start, so later changes of the goal have no effect on this
  // walk. Distances are taken on the level, so a difference in height cannot keep a corner from
  // being reached. Waiting a frame inside the loop lets the animation move the figure; without it
  // the loop would never end.
  Routine Walk() {
    const NavPath path = Navigation::FindPath(Position(), goal);
    GetComponent<Animator>()->SetBool("Walk", true);
    for (const Vec3& corner : path.corners) {
      while (Length(Flat(corner - Position())) > kCornerRadius) {
        Owner()->SetForward(Flat(corner - Position()));
        co_await NextFrame();
      }
    }
    GetComponent<Animator>()->SetBool("Walk", false);
  }
};
ENGINE_REGISTER(PathWalker);

/// Notes what has entered its trigger.
class Catcher : public Component, public TriggerListener {
 public:
  std::vector<std::string> caught;

  // Repeated entries are kept, so a list of just "Crate" also shows that it entered once.
  void OnTriggerEnter(Ref<Collider> other) override { caught.push_back(other->Owner()->GetName()); }
};
ENGINE_REGISTER(Catcher);

void ExpectTheCrateToFallIntoThePit() {
  const Ref<Catcher> pit = Scene::Find<Catcher>();
  EXPECT_THAT(pit->caught, testing::IsEmpty());
  StepSeconds(2);
  EXPECT_THAT(pit->caught, testing::ElementsAre("Crate"));
  EXPECT_NEAR(Scene::FindObject("Crate")->Position().y, 0, 0.05);
}

// The first reading is thrown away: it clears what was gathered before the sound settled, and only
// the following half second is measured.
Loudness Listen() {
  StepSeconds(0.2F);
  Audio::TakeLoudness();
  StepSeconds(0.5F);
  return Audio::TakeLoudness();
}

void ExpectTheFireToBeHeardOnItsSide() {
  const Loudness on_the_left = Listen();
  EXPECT_GT(on_the_left.left, on_the_left.right * 1.2F);
  // Only the fire is moved, so the louder side must change with it. Each side has to lead by more
  // than a fifth, which leaves room for small differences.
  Scene::FindObject("Fire")->Translate(kRight * 14.0F);
  const Loudness on_the_right = Listen();
  EXPECT_GT(on_the_right.right, on_the_right.left * 1.2F);
}

void WorkThePanel(Driver& game) {
  EXPECT_TRUE(game.Sees("夜幕降临，篝火渐弱。带上石斧去林边砍些木材，小心野兽。"));

  game.Click("播放音乐");
  EXPECT_TRUE(Scene::Find<ui::Toggle>()->IsOn());

  // The target is 0.8 along the track, which is the value the slider must then show.
  game.Drag(Target::Named("Slider/Track/Handle"), Target::Named("Slider/Track", {0.8F, 0.5F}));
  EXPECT_NEAR(Scene::Find<ui::Slider>()->Value(), 0.8, 0.01);

  game.Click("简单");
  game.Picture("dropdown");
  game.Tap("困难");
  EXPECT_EQ(Scene::Find<ui::Dropdown>()->Value(), 2);
  EXPECT_FALSE(game.Sees("普通"));

  game.Click("输入名字");
  // Four characters are typed and one Backspace must remove the last of them whole, though each
  // takes several bytes in UTF-8.
  game.Type("荆棘谷口");
  game.Press(Key::Backspace);
  game.Press(Key::Return);
  EXPECT_EQ(Scene::Find<ui::TextInput>()->Value(), "荆棘谷");

  EXPECT_FALSE(game.Sees("第11天"));
  // The pointer is put over the list first, so that the wheel turns there.
  game.Hover("第1天");
  game.Scroll(-20);
  game.WaitForText("第11天", 2);

  EXPECT_THAT(ui::FindTextProblems(), testing::IsEmpty());
}

void ExpectTheFigureToWalkRoundTheWall(Driver& game) {
  const Ref<PathWalker> figure = Scene::Find<PathWalker>();
  const Bounds wall = Scene::FindObject("Wall")->GetComponent<Collider>()->WorldBounds();
  game.Click("出发");
  // Checked as the figure passes the wall's middle: being below its smallest z then means going
  // round it and not through it.
  StepUntil([&] { return figure->Position().x > wall.Center().x; });
  EXPECT_LT(figure->Position().z, wall.min.z);
  game.Picture("walking");
  // The allowance of 0.2 is wider than the walker's own 0.1, so he can stop and still count as
  // arrived.
  StepUntil([&] { return Distance(figure->Position(), figure->goal) < 0.2F; });
}

TEST(Journey, EngineSampler) {
  AddContent("tests/journeys/sampler");
  Play({.scene = "sampler", .adjust = Audio::OpenLoopback}, [](Driver& game) {
    ExpectTheCrateToFallIntoThePit();
    ExpectTheFireToBeHeardOnItsSide();
    WorkThePanel(game);
    ExpectTheFigureToWalkRoundTheWall(game);
    game.Click(Target::Named("Window/Close"));
    EXPECT_THAT(game.Texts(), testing::IsEmpty());
  });
}

}  // namespace
