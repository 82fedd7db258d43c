#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

/// A fault in code or content. The frame loop catches it, logs it with the component's path, and goes on.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class LogLevel { kInfo, kWarning, kError };

/// The developer log. An error fails the test or the `--frames` run that saw it, so a failure that the game expects
/// and handles is a warning.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, const Args&... args) {
    WriteFormatted(LogLevel::kInfo, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, const Args&... args) {
    WriteFormatted(LogLevel::kWarning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, const Args&... args) {
    WriteFormatted(LogLevel::kError, format, fmt::make_format_args(args...));
  }
  static void Write(LogLevel level, std::string_view line);

  /// Sends all lines to `sink` (when empty: to standard error) and answers the sink it replaces.
  static Sink SetSink(Sink sink);
  /// How many errors have been logged since launch.
  static int ErrorCount();

 private:
  static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
