#pragma once

#include <filesystem>

#include "engine/runtime/launch_options.h"

namespace engine {

/// One run of the game, from setting the engine up to taking it down. There is at most one in a process.
class Launch {
 public:
  /// Finds the folders and opens the display. Throws `Error`, with one line for the player, when it cannot.
  explicit Launch(LaunchOptions launch_options);
  ~Launch();
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;

  /// Throws `Error` when there is no such scene.
  void LoadFirstScene();

  /// Takes the window's events, runs one frame and shows it.
  void RunFrame(float real_seconds);
  /// Runs frames by the wall clock, at most 60 a second, until the game or the player quits.
  void RunUntilQuit();

  /// Draws the screen as it stands to a PNG file, with or without a display.
  static void SavePicture(const std::filesystem::path& file);

 private:
  void OpenDisplay();

  LaunchOptions options;
};

}  // namespace engine
