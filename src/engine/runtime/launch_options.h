#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/platform.h"

namespace engine {

/// Where a run is shown.
enum class Display {
  Window,     ///< With sound.
  Offscreen,  ///< Every frame is drawn, unseen and unheard.
  None,       ///< Nothing is drawn unless a picture is asked for.
};

/// How one run of the game begins.
struct LaunchOptions {
  ApplicationIdentity identity;
  std::filesystem::path content_folder;  ///< If empty, the nearest "content" beside or above the program.
  std::filesystem::path data_folder;     ///< If empty, the platform's.
  std::string scene;                     ///< If empty, the one that the launch settings name.
  std::optional<int> seed;               ///< If empty, every run differs.
  bool phone = false;
  Display display = Display::Window;
  int width = 1280;
  int height = 720;
};

}  // namespace engine
