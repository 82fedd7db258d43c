/*
 * Turns the program's arguments into a CommandLine, or into an exit status when there is nothing
 * to run. The parser is bound to the fields of one command and writes into them as it parses, so
 * whatever they held before stands for an option that is left out.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "app/identity.h"

namespace Thornvale {
namespace {

// The options keep references into `command`, so it must stay in place until parsing is over.
void DeclareOptions(CLI::App& parser, CommandLine& command) {
  engine::LaunchOptions& launch = command.launch;
  // The text is put together here, before parsing, so the identity must already be filled in.
  parser.set_version_flag("--version", launch.identity.product_name + " " + launch.identity.version);
  parser.add_option("--data-dir", launch.data_folder, "Keep saves here (default: in the user's data folder)")
      ->option_text("DIR");
  parser.add_option("--content", launch.content_folder, "Read content from here (default: found near the program)")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  parser.add_option("--scene", launch.scene, "Start in this scene")->option_text("NAME");
  parser.add_option("--seed", launch.seed, "Seed the random numbers")->option_text("N");
  parser.add_flag("--phone", launch.phone, "Play as on Android, with the mouse as a finger");
  parser.add_flag("--headless", command.headless, "Open no window and play no sound");
  // Zero and negative counts are refused as mistakes. Without the option the value stays empty,
  // which is not the same as any number: the caller can then choose its own count.
  parser.add_option("--frames", command.frames, "Run N frames of 1/60 s as fast as possible, print figures and exit")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()))
      ->option_text("N");
  parser.add_option("--screenshot", command.screenshot, "Save the last frame as PNG; needs no display")
      ->option_text("FILE");
  parser.add_flag("--check-content", command.check_content, "Load all content, report every mistake and exit");
}

}  // namespace

std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv) {
  CommandLine command{.launch = {.identity = Identity()}};
  CLI::App parser("A survival game: keep a shelter, and fight for it.", "thornvale");
  DeclareOptions(parser, command);
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& outcome) {
    // CLI11 throws for help and the version as well as for mistakes. Its exit() prints the fitting
    // text and answers 0 for the first two, another number for a mistake.
    return parser.exit(outcome);
  }
  return command;
}

}  // namespace Thornvale
