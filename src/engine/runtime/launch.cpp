/*
 * Sets the engine up from the launch options, paces its frames and takes it down again. The
 * constructor prepares platform, content, seed, screen and input before it opens the display;
 * loading the first scene and running frames come after it.
 */
#include "engine/runtime/launch.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/runtime/launch_settings.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// Several of the game's fades and weights advance per frame, so it must never run faster.
constexpr Clock::duration kShortestFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

// For a program in /a/b/bin this tries /a/b/bin/content, /a/b/content and /a/content. It stops
// short of the root, which has no relative path.
fs::path FindContentFolder() {
  for (fs::path folder = Platform::ProgramFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::is_directory(folder / "content")) return folder / "content";
  }
  throw Error("there is no content folder beside or above the program");
}

// Starts only what is not running yet, so that a picture can be saved whatever the display.
void StartDrawingOffscreen() {
  if (!Window::IsOpen()) Window::OpenOffscreen();
  if (!Renderer::IsStarted()) Renderer::Start();
}

}  // namespace

Launch::Launch(LaunchOptions launch_options) : options(std::move(launch_options)) {
  Platform::SetApplication(options.identity);
  Platform::SetKind(options.phone ? PlatformKind::Android : PlatformKind::Desktop);
  if (!options.data_folder.empty()) Platform::SetDataFolder(options.data_folder);
  // The root must be set before `LaunchSettings::Get` below, which reads from it.
  Content::SetRoot(options.content_folder.empty() ? FindContentFolder() : fs::absolute(options.content_folder));
  Random::SetLaunchSeed(options.seed);
  Screen::Reset(options.width, options.height);
  Input::SetMouseIsFinger(options.phone);
  Input::UseMap(LaunchSettings::Get().input);
  OpenDisplay();
}

Launch::~Launch() {
  Scene::Clear();
  Audio::Close();
  // Asks the renderer instead of the options, since `SavePicture` may have started it in a run
  // without a display.
  if (Renderer::IsStarted()) Renderer::Stop();
  Window::Close();
}

void Launch::OpenDisplay() {
  if (options.display == Display::Offscreen) StartDrawingOffscreen();
  if (options.display != Display::Window) return;
  Window::Open(options.identity.product_name);
  Renderer::Start();
  Audio::Open();  // With no speakers the game runs silent.
}

void Launch::LoadFirstScene() {
  const std::string& scene = options.scene.empty() ? LaunchSettings::Get().first_scene : options.scene;
  if (!Scene::Exists(scene)) throw Error(fmt::format("there is no scene \"{}\"", scene));
  Scene::Load(scene);
  // Loads the requested scene now, so that it is there for the first frame.
  Scene::LoadRequested();
}

void Launch::RunFrame(float real_seconds) {
  Window::PumpEvents();
  Runtime::RunFrame(real_seconds);
  if (options.display == Display::None) return;
  Renderer::DrawFrame();
  Window::Present();
}

void Launch::RunUntilQuit() {
  Clock::time_point due = Clock::now();
  // Gives the first frame a length of about 1/60 s instead of 0.
  Clock::time_point last_start = due - kShortestFrame;
  while (!Platform::QuitRequested()) {
    // After a frame due at 0 ms that ends at 5 ms, the next starts at 16.7 ms; after one that ends
    // at 40 ms, it starts at once and is told of the 40 ms.
    std::this_thread::sleep_until(due);
    const Clock::time_point start = Clock::now();
    RunFrame(std::chrono::duration<float>(start - last_start).count());
    last_start = start;
    // Counting on from the last due time keeps oversleeping from adding up; a late frame is not made up for.
    due = std::max(due + kShortestFrame, Clock::now());
  }
}

void Launch::SavePicture(const fs::path& file) {
  StartDrawingOffscreen();
  Renderer::SaveScreenshot(file);
}

}  // namespace engine
