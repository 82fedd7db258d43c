#include "support/journey.h"

#include "app/identity.h"
#include "engine/content/content.h"
#include "engine/runtime/launch.h"

namespace support {
namespace {

engine::LaunchOptions OptionsFor(const Start& start) {
  return {.identity = Thornvale::Identity(),
          .content_folder = engine::Content::Root(),
          .scene = start.scene,
          .seed = start.seed,
          .phone = start.phone,
          .display = engine::Display::None,
          .width = start.width,
          .height = start.height};
}

/// Runs `body` in a fresh process with the engine set up, and ends the test if anything in there fails.
void RunLaunched(const Start& start, const std::function<void(engine::Launch&)>& body) {
  const bool passed = RunInChildProcess([&] {
    {
      engine::Launch launch(OptionsFor(start));
      body(launch);
    }
    CheckExpectedErrorsCame();
  });
  if (!passed) Abandon("This run of the game failed.");
}

}  // namespace

void Play(const Start& start, const std::function<void(Driver&)>& script) {
  if (start.save) RunLaunched(start, [&](engine::Launch&) { start.save(); });
  RunLaunched(start, [&](engine::Launch& launch) {
    if (start.adjust) start.adjust();
    launch.LoadFirstScene();
    Driver game;
    Step();
    script(game);
  });
}

}  // namespace support
