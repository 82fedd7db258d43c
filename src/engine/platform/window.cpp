#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <string_view>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/platform/window_events.h"

namespace engine {
namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool takes_input = false;

[[noreturn]] void Fail(std::string_view what) {
  const std::string message = fmt::format("{} ({})", what, SDL_GetError());
  Window::Close();
  throw Error(message);
}

void RequestContextFormat() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// A software driver allocates and frees blocks of 64 KiB and more each frame, and compiles a shader's code when it is
/// first drawn. Left to itself, the C library soon keeps blocks of any size up to 32 MiB in its heap, where what is
/// freed among what lives stays resident: in the yard about 10 MiB of the peak. Blocks of 128 KiB and more are mapped
/// on their own and returned when freed; the driver's own blocks of 64 KiB stay in the heap, for mapping each costs
/// time.
void ReturnLargeBlocks() {
  constexpr int kMappedFrom = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
}

void Create(const std::string& title, Uint32 flags) {
  ReturnLargeBlocks();
  RequestContextFormat();
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                            Screen::Height(), SDL_WINDOW_OPENGL | flags);
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3 is not available");
}

/// Left to itself, SDL would try one driver after another and settle on one that shows nothing.
bool ConnectToDisplay() {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return false;
  }
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                          SDL_HINT_DEFAULT);
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

void ApplyCursor() {
  // Where the mouse stands in for a finger, it has to stay free to reach the controls.
  const bool is_finger = Platform::IsMobile();
  const SDL_bool relative = Screen::CursorLocked() && !is_finger ? SDL_TRUE : SDL_FALSE;
  if (SDL_GetRelativeMouseMode() != relative) SDL_SetRelativeMouseMode(relative);
  SDL_ShowCursor(Screen::CursorVisible() || is_finger ? SDL_ENABLE : SDL_DISABLE);
}

void ApplyTextEntry() {
  const std::optional<Vec2> caret = Input::TextEntryCaret();
  if (!caret) {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    return;
  }
  SDL_Rect place{static_cast<int>(caret->x), Screen::Height() - static_cast<int>(caret->y), 1, 1};
  SDL_SetTextInputRect(&place);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void FollowWindowSize() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  Screen::Resize(width, height);
}

}  // namespace

void Window::Open(const std::string& title) {
  // `Input` decides for itself when a finger is the mouse, and the mouse a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (!ConnectToDisplay()) Fail("there is no display to open a window on");
  Create(title, SDL_WINDOW_RESIZABLE);
  SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
  SDL_GL_SetSwapInterval(1);
  takes_input = true;
}

void Window::OpenOffscreen() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot draw offscreen");
  Create("", 0);
}

void Window::Close() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  context = nullptr;
  window = nullptr;
  takes_input = false;
  SDL_Quit();
}

bool Window::IsOpen() { return context != nullptr; }

void Window::PumpEvents() {
  if (!takes_input) return;
  ApplyCursor();
  ApplyTextEntry();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) Platform::Quit();
    if (std::optional<InputEvent> input = TranslateWindowEvent(event)) Input::Inject(std::move(*input));
  }
  FollowWindowSize();
}

void Window::Present() { SDL_GL_SwapWindow(window); }

}  // namespace engine
