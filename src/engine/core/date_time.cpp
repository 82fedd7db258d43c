/*
 * Converts between ticks and calendar dates by counting whole days from 1 January of the year 1.
 */
#include "engine/core/date_time.h"

#include <chrono>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kTicksPerDay = DateTime::kTicksPerSecond * 24 * 3600;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

// Integer division drops the time of day, so from tick 0 on, all ticks of one day give the same
// date.
chrono::year_month_day Calendar(DateTime time) { return kFirstDay + chrono::days(time.ticks / kTicksPerDay); }

}  // namespace

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  // For 2 January of the year 1 this is 1 day, so midnight gives 864'000'000'000 ticks.
  const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
  return {days.count() * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond};
}

int DateTime::Year() const { return static_cast<int>(Calendar(*this).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).day())); }

}  // namespace engine
