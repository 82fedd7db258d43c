/*
 * Counts errors and hands each formatted line to the installed sink, or to standard error when
 * there is none.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

Log::Sink current_sink;
int error_count = 0;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::kWarning: return "warning: ";
    case LogLevel::kError: return "error: ";
    default: return "";
  }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  // Counted before the sink runs, so a sink that asks for `ErrorCount` already gets the new total.
  if (level == LogLevel::kError) ++error_count;
  if (current_sink) {
    current_sink(level, line);
  } else {
    // Only this path adds the prefix; a sink gets the level and the bare line.
    fmt::print(stderr, "{}{}\n", Prefix(level), line);
  }
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
  Write(level, fmt::vformat(format, args));
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(current_sink, std::move(sink)); }

int Log::ErrorCount() { return error_count; }

}  // namespace engine
