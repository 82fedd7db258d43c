#include "budget.h"

#include <fmt/format.h>
#include <sched.h>
#include <semaphore.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <system_error>
#include <thread>

#include "support/fixture.h"

namespace {

/// Turns of each side after the two that warm up and size them: as many as fit in some seconds by the wall clock,
/// within bounds, since an iteration of some budgets takes a second.
constexpr int kTurns = 35;
constexpr int kFewestTurns = 9;
constexpr double kSecondsForTurns = 5;
/// About how many seconds by the wall clock the longer side of a turn takes. Short turns see the same machine as the
/// other side's turns beside them.
constexpr double kTurnSeconds = 0.04;
/// Each side's figure is the time of the turn that this share of its other turns undercut. Work elsewhere on the
/// machine only ever slows a turn, and more or less so on either side: this is what a turn takes when the machine
/// lets it, without hanging on the one turn that it disturbed least.
constexpr double kShareBelow = 0.25;
constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();

std::vector<const Budget*>& Declared() {
  static std::vector<const Budget*> budgets;
  return budgets;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Of all the process's threads: the navigation bake leaves its work to others.
double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SecondsBy(Clock clock) { return clock == Clock::kWall ? WallSeconds() : ProcessSeconds(); }

/// Of each processor that this process may use, the time that it has spent idle, in the system's ticks.
std::map<int, long> IdleTicks() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  sched_getaffinity(0, sizeof(allowed), &allowed);
  std::map<int, long> idle;
  std::ifstream stat("/proc/stat");
  for (std::string line; std::getline(stat, line);) {
    if (!line.starts_with("cpu") || line.size() < 4 || !std::isdigit(static_cast<unsigned char>(line[3]))) continue;
    int processor = 0;
    long user = 0, nice = 0, system = 0, idle_ticks = 0;
    if (std::sscanf(line.c_str(), "cpu%d %ld %ld %ld %ld", &processor, &user, &nice, &system, &idle_ticks) == 5 &&
        processor >= 0 && processor < CPU_SETSIZE && CPU_ISSET(processor, &allowed)) {
      idle[processor] = idle_ticks;
    }
  }
  return idle;
}

/// The two processors that were idle for longest over a short while, the idlest first. Where this process may use only
/// one, both are that one.
std::array<int, 2> IdlestProcessors() {
  constexpr auto kWatch = std::chrono::milliseconds(200);
  const std::map<int, long> before = IdleTicks();
  std::this_thread::sleep_for(kWatch);
  std::vector<std::pair<long, int>> idle;
  for (const auto& [processor, ticks] : IdleTicks()) {
    if (const auto earlier = before.find(processor); earlier != before.end()) {
      idle.emplace_back(ticks - earlier->second, processor);
    }
  }
  std::ranges::sort(idle, std::greater());
  if (idle.empty()) return {sched_getcpu(), sched_getcpu()};
  return {idle[0].second, idle[std::min<size_t>(1, idle.size() - 1)].second};
}

/// Keeps the calling thread, and the threads that it starts, to one processor.
void KeepTo(int processor) {
  cpu_set_t only;
  CPU_ZERO(&only);
  CPU_SET(processor, &only);
  sched_setaffinity(0, sizeof(only), &only);
}

void Await(sem_t& semaphore) {
  while (sem_wait(&semaphore) != 0) {
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "sem_wait");
  }
}

/// The value below which `share` of the others lie.
double Quantile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(std::lround(share * static_cast<double>(values.size() - 1)));
}

double MeasureApart(const std::function<double()>& measure) {
  const support::Carried<double> result(kFailed);
  const bool passed = support::RunInSandbox([&] {
    support::PrepareProcess();
    *result = measure();
  });
  return passed ? *result : kFailed;
}

}  // namespace

/// Where the two sides of a ratio and the process that measures them pass the turn, in memory that all three share.
struct TurnBoard {
  Clock clock;
  std::array<sem_t, 2> go;
  sem_t done;
  bool stop;
  int turn;
  /// Where both sides run the coming turn.
  int processor;
  /// Of the coming turn, which with none lasts `kTurnSeconds`. Both sides run as many, so that where each iteration
  /// moves the game on, their turns cover the same stretch of it.
  long iterations_per_turn;
  std::array<std::array<double, kTurns + 1>, 2> seconds;  ///< By `clock`.
  std::array<std::array<double, kTurns + 1>, 2> wall_seconds;
  std::array<std::array<long, kTurns + 1>, 2> iterations;
};

void TimedLoop::PauseTiming() {
  if (timing) seconds += SecondsBy(board.clock) - resumed;
  timing = false;
}

void TimedLoop::ResumeTiming() {
  timing = true;
  resumed = SecondsBy(board.clock);
}

bool TimedLoop::Continue() {
  PauseTiming();
  ++iterations;
  const bool turn_is_over =
      iterations_per_turn > 0 ? iterations >= iterations_per_turn : WallSeconds() - turn_began >= kTurnSeconds;
  if (!in_turn || turn_is_over) {
    if (in_turn) EndTurn();
    Await(board.go.at(side));
    if (board.stop) return false;
    in_turn = true;
    if (processor != board.processor) KeepTo(processor = board.processor);
    iterations_per_turn = board.iterations_per_turn;
    turn_began = WallSeconds();
    seconds = 0;
    iterations = 0;
  }
  ResumeTiming();
  return true;
}

void TimedLoop::EndTurn() {
  board.seconds.at(side).at(board.turn) = seconds;
  board.wall_seconds.at(side).at(board.turn) = WallSeconds() - turn_began;
  board.iterations.at(side).at(board.turn) = iterations;
  in_turn = false;
  sem_post(&board.done);
}

namespace {

using Sides = std::array<std::unique_ptr<support::SandboxedProcess>, 2>;

/// Waits for the side whose turn it is, and answers false if either has ended meanwhile.
bool AwaitTurn(TurnBoard& board, Sides& sides) {
  constexpr int kCheckSeconds = 1;
  timespec due{};
  for (;;) {
    clock_gettime(CLOCK_REALTIME, &due);
    due.tv_sec += kCheckSeconds;
    if (sem_timedwait(&board.done, &due) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != ETIMEDOUT) throw std::system_error(errno, std::generic_category(), "sem_timedwait");
    if (sides[0]->HasEnded() || sides[1]->HasEnded()) return false;
  }
}

/// Prints the figure of a side, with the range of the middle half of its turns.
void PrintTurns(const std::string& name, const std::vector<double>& seconds) {
  fmt::print("{:<32} {:>12.2f} us (middle half {:.2f} to {:.2f})\n", name, Quantile(seconds, kShareBelow) * 1e6,
             Quantile(seconds, 0.25) * 1e6, Quantile(seconds, 0.75) * 1e6);
}

double MeasureInTurns(const std::string& name, Clock clock, const Budget::Timed& measured,
                      const Budget::Timed& baseline) {
  const std::shared_ptr<void> memory = support::AllocateShared(sizeof(TurnBoard));
  auto& board = *static_cast<TurnBoard*>(memory.get());
  board.clock = clock;
  for (sem_t& go : board.go) sem_init(&go, 1, 0);
  sem_init(&board.done, 1, 0);

  // Both sides take each turn on one processor, so that what else runs on it, or on whatever shares it, weighs on
  // both alike. The later half of the turns moves to the second idlest, so that a processor that is kept busy
  // throughout slows no more than half of them.
  const std::array<int, 2> processors = IdlestProcessors();
  board.processor = processors[0];
  const std::array<const Budget::Timed*, 2> timed = {&measured, &baseline};
  Sides sides;
  for (int side = 0; side < 2; ++side) {
    sides.at(side) = std::make_unique<support::SandboxedProcess>([&, side] {
      support::PrepareProcess();
      TimedLoop loop(board, side);
      (*timed.at(side))(loop);
    });
  }
  // In the first turn each side warms up for its time. In the second the measured side runs for its time and the
  // baseline as often, which tells how many iterations fill a turn.
  const auto take_turn = [&](int side) {
    sem_post(&board.go.at(side));
    return AwaitTurn(board, sides);
  };
  board.iterations_per_turn = 0;
  if (!take_turn(0) || !take_turn(1)) return kFailed;
  if (!take_turn(0)) return kFailed;
  board.iterations_per_turn = board.iterations[0][0];
  if (!take_turn(1)) return kFailed;
  const double longer = std::max(board.wall_seconds[0][0], board.wall_seconds[1][0]);
  board.iterations_per_turn =
      std::max(1L, std::lround(static_cast<double>(board.iterations_per_turn) * kTurnSeconds / longer));

  const double began = WallSeconds();
  int turns = 0;
  for (board.turn = 1; board.turn <= kTurns; ++board.turn) {
    board.processor = processors.at(board.turn > kTurns / 2 ? 1 : 0);
    for (int i = 0; i < 2; ++i) {
      if (!take_turn((board.turn + i) % 2)) return kFailed;  // Each side goes first in every other turn.
    }
    turns = board.turn;
    if (turns >= kFewestTurns && WallSeconds() - began >= kSecondsForTurns) break;
  }
  board.stop = true;
  for (sem_t& go : board.go) sem_post(&go);
  const bool measured_passed = sides[0]->Wait();
  if (!sides[1]->Wait() || !measured_passed) return kFailed;

  std::array<std::vector<double>, 2> per_iteration;
  for (int side = 0; side < 2; ++side) {
    for (int turn = 1; turn <= turns; ++turn) {
      per_iteration.at(side).push_back(board.seconds.at(side).at(turn) /
                                       static_cast<double>(board.iterations.at(side).at(turn)));
    }
  }
  PrintTurns(name + "/measured", per_iteration[0]);
  PrintTurns(name + "/baseline", per_iteration[1]);
  return Quantile(per_iteration[0], kShareBelow) / Quantile(per_iteration[1], kShareBelow);
}

}  // namespace

Budget::Budget(std::string name, Limit limit, Timed measured, Timed baseline, Clock clock) : name(name), limit(limit) {
  measure = [=] { return MeasureInTurns(name, clock, measured, baseline); };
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
