#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whole files, read at once and replaced atomically. Failures throw `Error`.
class Files {
 public:
  /// Whether `name` can only mean an entry of one folder: not blank, not "." or "..", with no separator or NUL.
  static bool IsPlainName(std::string_view name);

  static bool Exists(const std::filesystem::path& path);
  static std::string Read(const std::filesystem::path& path);

  /// Makes `bytes` the file's content, creating its folder if needed. Whatever fails, the power included, the file is
  /// afterwards the old one or the new one, whole.
  static void Replace(const std::filesystem::path& path, std::string_view bytes);

  /// Deleting a file that is not there is fine.
  static void Delete(const std::filesystem::path& path);

  /// The names of the folder's entries, sorted; none if there is no such folder.
  static std::vector<std::string> List(const std::filesystem::path& folder);
};

}  // namespace engine
