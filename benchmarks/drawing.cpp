#include <chrono>

#include "budget.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "support/fixture.h"
#include "support/glade.h"

namespace {

using engine::Renderer;

/// At 1280 by 720, of a view with over 40,000 triangles, shadows, lamps, water and sky.
double PicturesPerSecond() {
  constexpr int kPictures = 90;
  support::PrepareProcess();
  engine::Window::OpenOffscreen();
  Renderer::Start();
  support::BuildGlade();
  support::StepSeconds(2);
  Renderer::Capture();

  const auto start = std::chrono::steady_clock::now();
  for (int i = 1; i < kPictures; ++i) {
    Renderer::DrawFrame();
    engine::Window::Present();
  }
  Renderer::Capture();  // Reading the last one back waits for the driver to finish.
  return kPictures / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const Budget kDrawing("drawing_fps", AtLeast(30), PicturesPerSecond);

}  // namespace
