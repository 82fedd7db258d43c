#include "budget.h"
#include "rates.h"
#include "support/glade.h"

namespace {

/// Of a view with over 40,000 triangles, shadows, lamps, water and sky.
double PicturesPerSecond() {
  PrepareToDraw();
  support::BuildGlade();
  return PictureRate();
}

const Budget kDrawing("drawing_fps", AtLeast(30), PicturesPerSecond);

}  // namespace
