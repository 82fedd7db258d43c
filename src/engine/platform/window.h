#pragma once

#include <string>

namespace engine {

/// The one window and its OpenGL ES 3 context, which is current on the main thread while the window is open. It takes
/// its size from `Screen`, and has a 24-bit depth and an 8-bit stencil buffer.
class Window {
 public:
  /// Both throw `Error` with one line for the player when there is no display or no ES 3.
  static void Open(const std::string& title);
  /// Needs no display and takes no input: for pictures.
  static void OpenOffscreen();
  static void Close();
  static bool IsOpen();

  /// Hands what the player did to `Input`, and applies the cursor and text entry state. Without a window, does nothing.
  static void PumpEvents();
  /// Shows what was drawn to the default framebuffer.
  static void Present();
};

}  // namespace engine
