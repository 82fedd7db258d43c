#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small values that outlive a run, kept in one file of the data folder. Every change is on disk when the call
/// returns; if it cannot be written, that is logged and the value still holds for this run.
class Preferences {
 public:
  /// A key holds one value. Asking for another type than it holds gives the fallback.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool Has(std::string_view key);

  /// Forgets what is in memory, as a new run would have.
  static void Reload();
};

}  // namespace engine
