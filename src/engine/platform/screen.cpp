/*
 * Keeps the current size, the size at launch and the render scale apart. `SetResolution` changes
 * only the scale and `Resize` only the size, so the drawn resolution follows the window at an
 * unchanged share.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Vec2 kDefaultSize{1280, 720};
constexpr float kMinRenderScale = 0.1F;

Vec2 size = kDefaultSize;
Vec2 native_resolution = kDefaultSize;
float render_scale = 1;
bool cursor_locked = false;
bool cursor_visible = true;

}  // namespace

int Screen::Width() { return static_cast<int>(size.x); }
int Screen::Height() { return static_cast<int>(size.y); }
Vec2 Screen::Size() { return size; }

Vec2 Screen::NativeResolution() { return native_resolution; }

void Screen::SetResolution(int width, int height) {
  const Vec2 share = Vec2(width, height) / native_resolution;
  // One scale serves both axes, and the larger share wins: 640 by 480 on a native 1280 by 720
  // gives 0.5 and 0.67, so 0.67.
  render_scale = std::clamp(std::max(share.x, share.y), kMinRenderScale, 1.0F);
}

Vec2 Screen::Resolution() { return glm::max(glm::round(size * render_scale), Vec2(1)); }
float Screen::RenderScale() { return render_scale; }

bool Screen::CursorLocked() { return cursor_locked; }
void Screen::SetCursorLocked(bool locked) { cursor_locked = locked; }
bool Screen::CursorVisible() { return cursor_visible; }
void Screen::SetCursorVisible(bool visible) { cursor_visible = visible; }

void Screen::Reset(int width, int height) {
  Resize(width, height);
  native_resolution = size;
  render_scale = 1;
}

// At least one pixel each way: `Reset` takes the native resolution from here, and `SetResolution`
// divides by it.
void Screen::Resize(int width, int height) { size = Vec2(std::max(width, 1), std::max(height, 1)); }

}  // namespace engine
