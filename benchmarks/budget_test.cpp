// What a ratio budget counts of each side, by either clock.

#include "budget.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace {

constexpr auto kIteration = std::chrono::milliseconds(1);

/// Waits without the processor, as writing to a disk mostly does.
void Wait(TimedLoop& loop) {
  for ([[maybe_unused]] auto iteration : loop) std::this_thread::sleep_for(kIteration);
}

/// Keeps the processor busy for as long by the wall clock.
void Spin(TimedLoop& loop) {
  for ([[maybe_unused]] auto iteration : loop) {
    const auto until = std::chrono::steady_clock::now() + kIteration;
    while (std::chrono::steady_clock::now() < until) {
    }
  }
}

const Budget kByProcess("waiting_by_process", AtMost(1), Wait, Spin);
const Budget kByWall("waiting_by_wall", AtMost(1), Wait, Spin, Clock::kWall);

TEST(Budget, CountsWaitingByTheWallClockOnly) {
  EXPECT_LT(kByProcess.measure(), 0.2);
  // Alike, but seldom equal: on a busy machine a turn of either side may be held up, the spin's above all.
  EXPECT_THAT(kByWall.measure(), testing::AllOf(testing::Gt(0.4), testing::Lt(1.5)));
}

}  // namespace
