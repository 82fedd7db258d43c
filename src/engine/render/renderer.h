#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/raster.h"

namespace engine {

class TriangleList;

/// What one picture cost, shadows and overlay included.
struct RenderStatistics {
  int draw_calls = 0;
  int triangles = 0;
};

/// Draws the scene as the main camera sees it, with the overlay on top. Until `Start`, nothing in the engine touches
/// OpenGL, and every component works all the same.
class Renderer {
 public:
  /// Needs a current OpenGL ES 3 context, which must last until `Stop`.
  static void Start();
  static void Stop();
  static bool IsStarted();

  /// Compiles the common shaders now rather than in the middle of play. Does nothing before `Start`.
  static void WarmUpShaders();

  /// Draws to the window, at the size and render scale that `Screen` gives. Does nothing before `Start`.
  static void DrawFrame();
  /// Draws the same picture afresh, off screen. Throws `Error` before `Start`.
  static Raster Capture();
  static void SaveScreenshot(const std::filesystem::path& png_file);

  /// Of the last picture.
  static RenderStatistics Statistics();

  /// `painter` is asked for the overlay's triangles whenever a picture is drawn.
  static void SetOverlayPainter(std::function<void(TriangleList&)> painter);
};

}  // namespace engine
