#pragma once

// How fast the loaded scene runs and draws, by the wall clock.

/// Game seconds per real second, once the scene has settled.
double SceneSpeed();

/// How many threads the driver draws with, where there is no graphics card.
enum class DrawingThreads {
  kAll,  ///< As many as the machine has.
  kTwo,  ///< As on a small laptop.
};

/// Prepares the process as a test's, with a renderer at 1280 by 720 that draws as it would without a graphics card.
/// Call it before anything is loaded.
void PrepareToDraw(DrawingThreads threads = DrawingThreads::kAll);

/// Pictures per second of the present view, once the scene has settled. No game time passes between them.
double PictureRate();
