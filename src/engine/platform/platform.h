#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

enum class PlatformKind { Desktop, Android };

/// What the program says about itself.
struct ApplicationIdentity {
  std::string identifier;  ///< In reverse domain form.
  std::string product_name;
  std::string version;
};

/// The machine and the system that the game runs on.
class Platform {
 public:
  static PlatformKind Kind();
  static bool IsMobile();
  static void SetKind(PlatformKind kind);

  static const ApplicationIdentity& Application();
  static void SetApplication(ApplicationIdentity identity);

  /// 32 hexadecimal digits that stay the same on this machine, and from which its own id cannot be read back.
  static std::string DeviceIdentifier();

  /// Where saves and preferences live. Unless set, the application's folder in the user's data folder. It exists.
  static const std::filesystem::path& DataFolder();
  static void SetDataFolder(const std::filesystem::path& folder);

  /// The folder that holds the running program.
  static std::filesystem::path ProgramFolder();

  /// Opens an http or https link in the browser. Anything else is refused with a warning. Returns whether it opened.
  static bool OpenLink(const std::string& url);
  /// Takes the browser's place, for runs that nobody watches.
  static void SetLinkOpener(std::function<bool(const std::string& url)> opener);

  /// Ends the program after this frame.
  static void Quit();
  static bool QuitRequested();
};

}  // namespace engine
