#include "rates.h"

#include <chrono>
#include <cstdlib>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "support/fixture.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kSettleSeconds = 2;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

double SceneSpeed() {
  constexpr float kSeconds = 30;
  support::StepSeconds(kSettleSeconds);
  const auto start = Clock::now();
  support::StepSeconds(kSeconds);
  return kSeconds / SecondsSince(start);
}

void PrepareToDraw(DrawingThreads threads) {
  // As a player without a graphics card sees it: the driver then draws on the processor.
  if (threads == DrawingThreads::kTwo) {
    setenv("LP_NUM_THREADS", "2", 1);
  } else {
    unsetenv("LP_NUM_THREADS");
  }
  support::PrepareProcess();
  Window::OpenOffscreen();
  Renderer::Start();
}

double PictureRate() {
  constexpr int kPictures = 90;
  support::StepSeconds(kSettleSeconds);
  Renderer::Capture();

  const auto start = Clock::now();
  for (int i = 1; i < kPictures; ++i) {
    Renderer::DrawFrame();
    Window::Present();
  }
  Renderer::Capture();  // Reading the last one back waits for the driver to finish.
  return kPictures / SecondsSince(start);
}
