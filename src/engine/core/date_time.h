#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A local date and time of day.
struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  int64_t ticks = 0;  ///< 100 ns each, from the start of the year 1.

  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  int Year() const;
  int Month() const;  ///< 1..12
  int Day() const;    ///< 1..31
  int Hour() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
  int Minute() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
  int Second() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  DateTime AddSeconds(double seconds) const { return {ticks + static_cast<int64_t>(seconds * kTicksPerSecond)}; }

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
