#pragma once

#include <functional>
#include <string>

#include "support/driver.h"
#include "support/fixture.h"

namespace support {

/// How one run of the game begins.
struct Start {
  std::string scene;  ///< The game's first scene if empty.
  int seed = 1;
  int width = 1280;
  int height = 720;
  bool phone = false;
  /// Writes a save or preferences. It runs beforehand in a process of its own, with content but no scene.
  std::function<void()> save;
  /// Runs in the game's own process just before the scene loads: the place to change a setting.
  std::function<void()> adjust;
};

/// Starts the shipped game in a fresh process and plays `script`. Call it again to restart: only the data folder, and
/// `Carried` values, last from one run to the next. A run that fails ends the test.
void Play(const Start& start, const std::function<void(Driver& game)>& script);

}  // namespace support
