#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

/// The bound that a measured figure must keep.
struct Limit {
  double value = 0;
  bool is_ceiling = true;

  bool Admits(double measured) const { return is_ceiling ? measured <= value : measured >= value; }
};

constexpr Limit AtMost(double value) { return {value, true}; }
constexpr Limit AtLeast(double value) { return {value, false}; }

struct TurnBoard;

/// What a side of a ratio is timed by.
enum class Clock {
  /// The time that its process spends on the processor, on all of its threads, which the rest of the machine moves
  /// least.
  kProcess,
  /// The wall clock, for sides whose cost lies mostly in waiting, as for the disk: the processor's share of that is
  /// small, and moves with whatever else the system is doing.
  kWall,
};

/// The repeated part of a timed function, `for ([[maybe_unused]] auto iteration : loop)`. It runs in turns with the
/// other function of its budget, which waits meanwhile, and only the time of the iterations counts, by the budget's
/// clock.
class TimedLoop {
 public:
  TimedLoop(TurnBoard& board, int side) : board(board), side(side) {}

  /// Leaves what follows out of the time, until `ResumeTiming`.
  void PauseTiming();
  void ResumeTiming();

  struct End {};
  struct Iterator {
    TimedLoop* loop;
    bool operator!=(End) const { return loop->Continue(); }
    void operator++() const {}
    int operator*() const { return 0; }
  };
  Iterator begin() { return {this}; }
  static End end() { return {}; }

 private:
  /// Counts the iteration that has ended, and answers whether another follows, waiting for its turn if need be.
  bool Continue();
  void EndTurn();

  TurnBoard& board;
  int side;
  bool in_turn = false;
  bool timing = false;
  double turn_began = 0;  ///< Seconds by the wall clock.
  double resumed = 0;     ///< Seconds by the budget's clock.
  double seconds = 0;
  long iterations = 0;  ///< Ended in this turn.
  long iterations_per_turn = 0;
  int processor = -1;
};

/// A limit that `./check --bench` measures. Declaring one at file scope is all it takes:
///
///     const Budget kRaycast("raycast", AtMost(1.5), CastThroughEngine, CastOnLibrary);
///     const Budget kFightSpeed("fight_speed", AtLeast(10), GameSecondsPerRealSecond);
///
/// Each of the functions runs in a process of its own, which begins as a test's does: see "support/fixture.h".
struct Budget {
  using Timed = std::function<void(TimedLoop&)>;

  /// Limits how many times as long as `baseline` an iteration of `measured` takes. Both are set up at once, in two
  /// processes, and then take short turns of as many iterations each, so that the rest of the machine weighs on both
  /// alike. The figure is the ratio of what a turn of each takes when the machine lets it: see "budget.cpp".
  Budget(std::string name, Limit limit, Timed measured, Timed baseline, Clock clock = Clock::kProcess);
  /// Limits what `measure` returns.
  Budget(std::string name, Limit limit, std::function<double()> measure);

  /// Every declared budget, by name.
  static std::vector<const Budget*> All();

  std::string name;
  Limit limit;
  /// Not a number when the measurement failed.
  std::function<double()> measure;
};
