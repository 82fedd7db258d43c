#include "budget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "support/fixture.h"

namespace {

constexpr int kRepetitions = 5;
constexpr double kSecondsPerRepetition = 0.1;
constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();

std::vector<const Budget*>& Declared() {
  static std::vector<const Budget*> budgets;
  return budgets;
}

/// Prints the fastest repetition, which is the one that the rest of the machine disturbed least.
class FastestRunReporter : public benchmark::BenchmarkReporter {
 public:
  double seconds = kFailed;

  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      seconds = std::fmin(seconds, run.cpu_accumulated_time / static_cast<double>(run.iterations));
      name = run.run_name.function_name;
    }
  }

  void Finalize() override { std::printf("%-32s %12.2f us\n", name.c_str(), seconds * 1e6); }

 private:
  std::string name;
};

double MeasureApart(const std::function<double()>& measure) {
  const support::Carried<double> result(kFailed);
  const bool passed = support::RunInSandbox([&] {
    support::PrepareProcess();
    *result = measure();
  });
  return passed ? *result : kFailed;
}

double SecondsPerIteration(const std::string& name, const Budget::Timed& timed) {
  return MeasureApart([&] {
    // Of all threads: the navigation bake leaves its work to others.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library owns what it registers.
    benchmark::RegisterBenchmark(name.c_str(), timed)
        ->MeasureProcessCPUTime()
        ->Repetitions(kRepetitions)
        ->MinTime(kSecondsPerRepetition);
    FastestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, "all");
    return reporter.seconds;
  });
}

}  // namespace

Budget::Budget(std::string name, Limit limit, Timed measured, Timed baseline) : name(name), limit(limit) {
  measure = [=] {
    const double seconds = SecondsPerIteration(name + "/measured", measured);
    return seconds / SecondsPerIteration(name + "/baseline", baseline);
  };
  Declared().push_back(this);
}

Budget::Budget(std::string name, Limit limit, std::function<double()> measure)
    : name(std::move(name)), limit(limit), measure([measure] { return MeasureApart(measure); }) {
  Declared().push_back(this);
}

std::vector<const Budget*> Budget::All() {
  std::vector<const Budget*> budgets = Declared();
  std::ranges::sort(budgets, {}, &Budget::name);
  return budgets;
}
