#pragma once

// How fast the loaded scene runs and draws, by the wall clock.

/// Game seconds per real second, once the scene has settled.
double SceneSpeed();

/// Prepares the process as a test's, with a renderer at 1280 by 720 that draws as it would without a graphics card.
/// Call it before anything is loaded.
void PrepareToDraw();

/// Pictures per second of the present view, once the scene has settled. No game time passes between them.
double PictureRate();
