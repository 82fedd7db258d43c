/*
 * Starts the game as a child process, lets it draw a fixed number of frames of a scene with a
 * fixed seed, and reads its peak memory from what the system records when it ends. Two such runs
 * make up one result. The child gets a copy of this process's environment in which only the
 * driver's thread count is changed, and a run that fails yields NaN instead of a figure.
 */
#include "program.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform.h"
#include "support/sandbox.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere.

namespace {

constexpr int kFrames = 420;
constexpr int kSeed = 7;
constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();

/// This process's environment, with the driver held to two threads or left to its own count.
std::vector<std::string> EnvironmentFor(DrawingThreads threads) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    // Drops an inherited setting in either case, so that a value from the caller's shell cannot
    // decide the thread count. The equals sign keeps variables whose names are merely longer.
    if (!std::string_view(*variable).starts_with("LP_NUM_THREADS=")) variables.emplace_back(*variable);
  }
  if (threads == DrawingThreads::kTwo) variables.emplace_back("LP_NUM_THREADS=2");
  return variables;
}

/// For `posix_spawn`, which takes no `const`.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  // The pointers lead into the caller's strings, which must stay alive and unchanged while these
  // are in use. The closing null marks the end of the list for `posix_spawn`.
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

/// Runs the program to its end, and gives its peak resident set in MiB.
double RunOnce(const char* scene, DrawingThreads threads, const std::filesystem::path& data_folder) {
  std::filesystem::create_directories(data_folder);
  const std::string program = (engine::Platform::ProgramFolder() / "thornvale").string();
  std::vector<std::string> arguments = {
      program,    "--data-dir",           data_folder.string(), "--scene", scene, "--seed", std::to_string(kSeed),
      "--frames", std::to_string(kFrames)};
  std::vector<std::string> environment = EnvironmentFor(threads);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);  // Its count of frames.
  pid_t child = 0;
  // The error comes back as the return value, not in `errno`. Both temporary pointer lists last
  // until the call has returned.
  const int refused =
      posix_spawn(&child, program.c_str(), &actions, nullptr, Pointers(arguments).data(), Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  if (refused != 0) {
    fmt::print(stderr, "cannot start {}\n", program);
    return kFailed;
  }
  int status = 0;
  rusage usage{};
  // `wait4` reports the usage of this child alone, so an earlier, larger run does not raise the
  // figure. Death by a signal counts as failure, as does a nonzero exit status.
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fmt::print(stderr, "{} --scene {} failed\n", program, scene);
    return kFailed;
  }
  // Linux gives this in KiB, so 204800 becomes 200.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

ProgramPeaks ProgramPeakMebibytes(const char* scene, DrawingThreads threads) {
  ProgramPeaks peaks;
  peaks.first_start = RunOnce(scene, threads, support::ScratchFolder() / "first start");
  peaks.second_start = RunOnce(scene, threads, support::ScratchFolder() / "second start");
  // A failed first run voids the second figure too, while a failed second run leaves the first one
  // standing.
  if (std::isnan(peaks.first_start)) peaks.second_start = kFailed;
  return peaks;
}
