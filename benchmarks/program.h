#pragma once

// The game's own program, started by the budgets as a player starts it.

#include "rates.h"

struct ProgramPeaks {
  double first_start = 0;
  /// With the driver's cache of compiled shaders filled by the first, as it is for a player from the second start on.
  /// Not a number if either failed.
  double second_start = 0;
};

/// The most memory, in MiB, that the game's program holds at once: its peak resident set as the system counts it, read
/// from outside. It starts with a fresh data folder in `scene` and draws 420 frames, seven seconds of play, as fast as
/// they come. It runs twice.
ProgramPeaks ProgramPeakMebibytes(const char* scene, DrawingThreads threads);
