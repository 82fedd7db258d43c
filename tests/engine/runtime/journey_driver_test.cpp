// Every journey trusts these: were a failure lost on its way out of the game's process, all of them would pass.

#include <unistd.h>

#include <fstream>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/prelude.h"
#include "support/journey.h"

namespace {

using namespace engine;
using namespace support;

/// Turns with the mouse, lagging behind it as a smoothed view does.
class LaggingLook : public Component {
  void OnFrame() override {
    // Each frame closes 60% of the gap to the mouse's speed. A one-frame movement worth 10 degrees
    // turns the view by 6, then 2.4, then 0.96, and adds up to 10 in the end.
    turn = Lerp(turn, Vec3(-Input::Axis("Mouse Y"), Input::Axis("Mouse X"), 0) * 2.5F, 0.6F);
    Owner()->SetEulerAngles(Owner()->EulerAngles() + turn);
  }

  Vec3 turn;
};
ENGINE_REGISTER(LaggingLook);

class JourneyDriver : public testing::Test {
 protected:
  void SetUp() override {
    WriteContent("scenes/room.yaml", "children: [{name: Eye, components: {Camera: {}, LaggingLook: {}}}]");
  }

  /// Plays out of sight of this test's own result and output.
  static bool Passes(const std::function<void(Driver&)>& script) {
    // The descriptors are closed in the child alone, so this test keeps its own output, and a
    // failure provoked there comes back only as false.
    return RunInChildProcess([&] {
      close(STDOUT_FILENO);
      close(STDERR_FILENO);
      Play({.scene = "room"}, script);
    });
  }
};

TEST_F(JourneyDriver, EveryKindOfFailureReachesTheTest) {
  // An empty script has to pass first, or the failures below would prove nothing.
  EXPECT_TRUE(Passes([](Driver&) {}));
  EXPECT_FALSE(Passes([](Driver&) { ADD_FAILURE(); }));
  EXPECT_FALSE(Passes([](Driver&) { Log::Error("unexpected"); }));
  // An expected error that does not come counts as a failure too.
  EXPECT_FALSE(Passes([](Driver&) { ExpectError("never logged"); }));
  EXPECT_FALSE(Passes([](Driver& game) { game.Click("absent"); }));
  EXPECT_FALSE(Passes([](Driver&) { std::abort(); }));
  // The provoked failures may leave a picture named after this test; removing one that is not
  // there is no error.
  std::filesystem::remove(ProjectFolder() / "build/screens/EveryKindOfFailureReachesTheTest-failure.png");
}

TEST_F(JourneyDriver, ARestartKeepsOnlyTheDataFolderAndCarriedValues) {
  // The game plays in another process, where writing to a captured plain int would be lost to this
  // one.
  const Carried<int> draw;
  const auto write_save = [] {
    std::ofstream(Platform::DataFolder() / "save") << "saved";
    // This scale and the 3 set later must both be gone when the next script starts, while the file
    // stays.
    Time::SetScale(2);
  };
  Play({.scene = "room", .seed = 7, .phone = true, .save = write_save}, [&](Driver&) {
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Platform::IsMobile());
    *draw = Random::Range(0, 1'000'000);
    Time::SetScale(3);
  });
  Play({.scene = "room", .seed = 7}, [&](Driver&) {
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(std::filesystem::exists(Platform::DataFolder() / "save"));
    EXPECT_EQ(Random::Range(0, 1'000'000), *draw);
  });
}

TEST_F(JourneyDriver, AimsASmoothedViewWithTheMouse) {
  Play({.scene = "room"}, [](Driver& game) {
    // From looking along +z this takes a turn of about 149 degrees and a rise of about 19. The eye
    // stands at the origin, so the point doubles as the direction. The half second lets the lag
    // run out.
    const Vec3 behind_and_above(-3, 2, -5);
    game.LookAt(behind_and_above);
    StepSeconds(0.5F);
    EXPECT_LT(Angle(Scene::FindObject("Eye")->Forward(), behind_and_above), 0.5);
  });
}

}  // namespace
