// Runs the real program.

#include <fmt/format.h>
#include <sys/wait.h>

#include <fstream>

#include "engine/platform/platform.h"
#include "support/fixture.h"

namespace {

using namespace support;
using testing::HasSubstr;

struct Outcome {
  int status = 0;
  std::string output;
};

// Runs the program through the shell from the scratch folder, so the relative `data`, `content`
// and `output` all land there. Both output streams go into one file, which is read back whole.
Outcome RunProgram(std::string_view options) {
  const std::filesystem::path log = ScratchFolder() / "output";
  // The graphics driver leaks a little, which the sanitizer would hold against the program.
  const char* environment = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0";
  const std::filesystem::path program = engine::Platform::ProgramFolder() / "thornvale";
  const std::string command = fmt::format("cd '{}' && {} '{}' --data-dir data --content content {} > output 2>&1",
                                          ScratchFolder().string(), environment, program.string(), options);
  const int status = std::system(command.c_str());
  std::ifstream file(log);
  // `system` returns a wait status and not the exit code: a program that exits with 1 gives 256 on
  // Linux, from which the macro takes the 1.
  return {WEXITSTATUS(status), {std::istreambuf_iterator<char>(file), {}}};
}

/// A game of one scene with one box in it.
class Program : public testing::Test {
 protected:
  void SetUp() override {
    UseEmptyContent();
    WriteContent("settings/launch.yaml", "{class: LaunchSettings, first_scene: yard}");
    // The box gives the camera something to draw, which the counts of the first test need.
    WriteContent("scenes/yard.yaml", R"(
children:
  - {name: Camera, position: [0, 0, -3], components: {Camera: {}}}
  - {name: Box, components: {MeshRenderer: {model: {solids: ["box 1,1,1 color=#ff0000"]}}}}
)");
  }
};

TEST_F(Program, DrawsTheFirstSceneWithNoDisplay) {
  const Outcome outcome = RunProgram("--frames 3 --screenshot last.png");
  EXPECT_EQ(outcome.status, 0);
  // The leading [1-9] refuses a run that drew nothing.
  EXPECT_THAT(outcome.output,
              testing::ContainsRegex("frames 3 seconds [0-9.]+ draw_calls [1-9][0-9]* triangles [1-9]"));
  EXPECT_TRUE(std::filesystem::exists(ScratchFolder() / "last.png"));
}

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
  // The second case is headless, so that the lack of a display cannot be what stops it.
  const std::pair<const char*, const char*> cases[] = {
      {"", "no display"},
      {"--headless --scene nowhere", "no scene \"nowhere\""},
  };
  for (const auto& [options, reason] : cases) {
    const Outcome outcome = RunProgram(options);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr(reason));
    // Counts the line ends of both streams together, so a stray warning fails the test too.
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

TEST_F(Program, FailsOnMistakesInContent) {
  // Shows that the content is accepted before the faulty scene is added, so the failures below
  // come from that scene.
  EXPECT_EQ(RunProgram("--check-content").status, 0);
  WriteContent("scenes/faulty.yaml", "children:\n  - {name: A, components: {Nonsense: {}}}\n  - {name: B, colour: 1}");
  for (const char* options : {"--check-content", "--headless --frames 1 --scene faulty"}) {
    const Outcome outcome = RunProgram(options);
    EXPECT_EQ(outcome.status, 1);
    // The mistakes are on the second and third lines of the file. Both must be named, so loading
    // may not stop at the first.
    EXPECT_THAT(outcome.output, testing::AllOf(HasSubstr("faulty.yaml:2:"), HasSubstr("faulty.yaml:3:")));
  }
}

}  // namespace
