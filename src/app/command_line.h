#pragma once

#include <filesystem>
#include <optional>
#include <variant>

#include "engine/runtime/launch_options.h"

namespace Thornvale {

/// What the program was asked to do.
struct CommandLine {
  engine::LaunchOptions launch;
  bool headless = false;
  bool check_content = false;
  std::optional<int> frames;
  std::filesystem::path screenshot;
};

/// The options, or the exit status once help, the version or a mistake has been printed.
std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv);

}  // namespace Thornvale
