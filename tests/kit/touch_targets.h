#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace support {

/// Something on the screen that a finger can press now.
struct TouchTarget {
  std::string path;
  engine::Vec2 size;  ///< In the canvas's layout units.
};

/// Every element that takes presses, is shown, and is uncovered at its middle.
std::vector<TouchTarget> TouchTargets();

/// Fails for each target whose smaller side is below `least` units, and lists them all.
void ExpectTouchSized(const std::string& moment, float least = 60);

}  // namespace support
