#pragma once

#include "engine/math/math.h"

namespace engine {

/// The surface that the game is shown on, and the cursor above it. It has a size also when there is no window.
class Screen {
 public:
  /// In pixels. Pointer positions, screen points and the interface all use this size, whatever the resolution.
  static int Width();
  static int Height();
  static Vec2 Size();

  /// The full resolution that `SetResolution` is measured against: the size at launch.
  static Vec2 NativeResolution();
  /// Trades sharpness for speed: the world is drawn at this share of the native resolution, also after a resize.
  static void SetResolution(int width, int height);
  /// The size at which the world is drawn: `Size()` times `RenderScale()`.
  static Vec2 Resolution();
  /// Above 0 and at most 1.
  static float RenderScale();

  /// A locked cursor stays in the middle and only reports movement.
  static bool CursorLocked();
  static void SetCursorLocked(bool locked);
  static bool CursorVisible();
  static void SetCursorVisible(bool visible);

  /// Sets the size and makes it the native resolution. Called once, at launch.
  static void Reset(int width, int height);
  /// Follows the window.
  static void Resize(int width, int height);
};

}  // namespace engine
