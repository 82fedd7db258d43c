/*
 * Receives every line that the engine logs and decides whether it fails the test. An error goes
 * first to a running ErrorsOf, then to the expectations, and only what neither takes becomes a
 * failure. Other lines are printed, each distinct one once.
 */
#include "support/errors.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "engine/core/log.h"
#include "support/sandbox.h"

namespace support {
namespace {

using engine::Log;
using engine::LogLevel;

struct ExpectedError {
  std::string text;
  // A forked process inherits the list, but only the process that added an entry reports it as
  // missing.
  pid_t expected_by = getpid();
  Carried<bool> came;  ///< It may come in a later run of the game.
};

std::vector<ExpectedError> expected_errors;
std::vector<std::string>* collected_errors = nullptr;

bool Excuse(std::string_view line) {
  bool excused = false;
  // The loop does not stop at a match, so one line can fulfil several expectations.
  for (const ExpectedError& error : expected_errors) {
    if (line.find(error.text) != std::string_view::npos) excused = *error.came = true;
  }
  return excused;
}

void OnLogLine(LogLevel level, std::string_view line) {
  if (level == LogLevel::kError && collected_errors) {
    collected_errors->emplace_back(line);
    return;
  }
  static std::set<std::string> shown;  // A fault in a frame hook comes sixty times a second.
  // This comes before the check for repeats, so a line already shown can still fulfil a later
  // expectation.
  if (level == LogLevel::kError && Excuse(line)) return;
  if (!shown.emplace(line).second) return;
  if (level == LogLevel::kError) {
    ADD_FAILURE() << "Unexpected error: " << line;
  } else {
    fmt::print("{}{}\n", level == LogLevel::kWarning ? "warning: " : "", line);
  }
}

}  // namespace

void ExpectError(std::string text) { expected_errors.push_back({std::move(text)}); }

std::vector<std::string> ErrorsOf(const std::function<void()>& action) {
  std::vector<std::string> errors;
  collected_errors = &errors;
  try {
    action();
  } catch (...) {
    // The pointer leads to a local vector, which is gone once the exception leaves.
    collected_errors = nullptr;
    throw;
  }
  collected_errors = nullptr;
  return errors;
}

void WatchForErrors() { Log::SetSink(OnLogLine); }

void CheckExpectedErrorsCame() {
  for (const ExpectedError& error : expected_errors) {
    if (error.expected_by == getpid() && !*error.came) ADD_FAILURE() << "No error said \"" << error.text << "\".";
  }
}

}  // namespace support
