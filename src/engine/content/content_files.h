#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/node.h"

namespace engine {

inline constexpr std::string_view kSceneFolder = "scenes";
inline constexpr std::string_view kTemplateFolder = "templates";
inline constexpr std::string_view kYamlEnding = ".yaml";

/// The files below the content's root, by their paths from there.
class ContentFiles {
 public:
  static std::string YamlPath(std::string_view folder, std::string_view name);
  static std::string FullPath(std::string_view path);
  static bool Exists(std::string_view path);
  /// Parsed once. Throws a `ContentError` when the file is missing or malformed.
  static Node Read(std::string_view path);
  /// The paths from `folder`, without the ending, of all such files in it and below; sorted. Leaves out those whose
  /// name starts with "_".
  static std::vector<std::string> List(std::string_view folder, std::string_view ending);
};

/// The part of a path after its last slash.
inline std::string_view LastName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

/// Logs the exception being handled, once: a `ContentError` as it is, any other `Error` at `location`.
void ReportMistake(const SourceLocation& location);

/// Runs one piece of reading so that a mistake in it is logged and the reading goes on with the next.
template <class Function>
void Reporting(const SourceLocation& location, Function&& function) {
  try {
    function();
  } catch (const Error&) {
    ReportMistake(location);
  }
}

}  // namespace engine
