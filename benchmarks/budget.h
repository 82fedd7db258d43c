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

/// A limit that `./check --bench` measures. Declaring one at file scope is all it takes:
///
///     const Budget kRaycast("raycast", AtMost(1.5), CastThroughEngine, CastOnLibrary);
///     const Budget kFightSpeed("fight_speed", AtLeast(10), GameSecondsPerRealSecond);
///
/// Each of the functions runs in a process of its own, which begins as a test's does: see "support/fixture.h".
struct Budget {
  using Timed = std::function<void(benchmark::State&)>;

  /// Limits how many times as long as `baseline` an iteration of `measured` takes.
  Budget(std::string name, Limit limit, Timed measured, Timed baseline);
  /// Limits what `measure` returns.
  Budget(std::string name, Limit limit, std::function<double()> measure);

  /// Every declared budget, by name.
  static std::vector<const Budget*> All();

  std::string name;
  Limit limit;
  /// Not a number when the measurement failed.
  std::function<double()> measure;
};
