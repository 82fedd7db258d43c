#pragma once

#include <string>

/// A span of game hours, cut to whole hours and minutes.
struct HoursAndMinutes {
  int hours = 0;
  int minutes = 0;

  explicit HoursAndMinutes(float total_hours)
      : hours(static_cast<int>(total_hours)),
        minutes(static_cast<int>((total_hours - static_cast<float>(hours)) * 60)) {}

  /// As "23H5m".
  std::string ToString() const { return std::to_string(hours) + "H" + std::to_string(minutes) + "m"; }
};
