/*
 * Takes the program from its arguments to its exit status. A parsed command leads to one of three
 * courses: checking the content, running a set number of frames, or playing until the player
 * quits. All three share one Launch, whose display is chosen from the command beforehand. The
 * error count of the log, not the course taken, decides the exit status.
 */
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>

#include "app/command_line.h"
#include "data/content_rules.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/runtime/launch.h"

namespace Thornvale {
namespace {

using engine::Display;
using engine::Launch;
using engine::Log;

// Scripted frames advance the game by this much however long they really take, so 60 of them are
// one second of play.
constexpr float kFixedFrameTime = 1.0F / 60;
constexpr int kFramesBeforeScreenshot = 60;  ///< Unless told otherwise.

// Either option is enough. A screenshot asked for without a frame count runs 60 frames first.
bool IsScripted(const CommandLine& command) { return command.frames || !command.screenshot.empty(); }

// Headless runs and content checks are settled first, so they get no display even when frames or a
// screenshot are also asked for.
Display DisplayFor(const CommandLine& command) {
  if (command.headless || command.check_content) return Display::None;
  return IsScripted(command) ? Display::Offscreen : Display::Window;
}

void CheckContent() {
  engine::Content::CheckAll();
  CheckContentRules();
  // Read only after both checks, so that the figure covers the two of them.
  fmt::print("{} mistakes in {}\n", Log::ErrorCount(), engine::Content::Root());
}

/// Runs a set number of frames as fast as they go, and prints what they and the last picture cost.
void RunScripted(Launch& launch, const CommandLine& command) {
  const int wanted = command.frames.value_or(kFramesBeforeScreenshot);
  const auto start = std::chrono::steady_clock::now();
  int frames = 0;
  // A request to quit ends the run early, so the count printed below is of the frames that ran,
  // not of those wanted.
  for (; frames < wanted && !engine::Platform::QuitRequested(); ++frames) launch.RunFrame(kFixedFrameTime);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

  // The clock has been read by now, so saving the picture does not add to the seconds printed.
  if (!command.screenshot.empty()) Launch::SavePicture(command.screenshot);
  const engine::RenderStatistics drawn = engine::Renderer::Statistics();
  fmt::print("frames {} seconds {:.3f} draw_calls {} triangles {}\n", frames, elapsed.count(), drawn.draw_calls,
             drawn.triangles);
}

// Takes its own copy of the command, because the display has to be filled in before Launch is made
// from it.
void Run(CommandLine command) {
  command.launch.display = DisplayFor(command);
  Launch launch(command.launch);
  if (command.check_content) return CheckContent();
  launch.LoadFirstScene();
  if (IsScripted(command)) return RunScripted(launch, command);
  launch.RunUntilQuit();
}

}  // namespace
}  // namespace Thornvale

int main(int argc, char** argv) {
  const auto parsed = Thornvale::ParseCommandLine(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  try {
    Thornvale::Run(std::get<Thornvale::CommandLine>(parsed));
  } catch (const std::exception& error) {
    // An exception ends the run but not the program: it is logged as an error, and the status
    // below follows from the count.
    engine::Log::Error("{}", error.what());
  }
  // One logged error is enough for failure, even if the run went through to its end.
  return engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
