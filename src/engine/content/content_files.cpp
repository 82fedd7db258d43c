/*
 * Finds and parses the files below the root and logs the mistakes made in them. Parsed nodes and
 * the texts of reported mistakes are both kept while the program runs, so a file that changes on
 * disk after its first read is not read again, and a repeated mistake is logged once.
 */
#include "engine/content/content_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/content/content.h"
#include "engine/content/yaml_parser.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::unordered_map<std::string, Node> parsed_files;
std::unordered_set<std::string> reported_mistakes;

void ReportOnce(const ContentError& mistake) {
  if (reported_mistakes.insert(mistake.what()).second) Log::Write(LogLevel::kError, mistake.what());
}

}  // namespace

std::string ContentFiles::YamlPath(std::string_view folder, std::string_view name) {
  return fmt::format("{}/{}{}", folder, name, kYamlEnding);
}

std::string ContentFiles::FullPath(std::string_view path) { return fmt::format("{}/{}", Content::Root(), path); }

bool ContentFiles::Exists(std::string_view path) {
  const std::string file = FullPath(path);
  // With an error code the check does not throw: a failure to look counts as no file.
  std::error_code ignored;
  return parsed_files.contains(file) || fs::is_regular_file(file, ignored);
}

Node ContentFiles::Read(std::string_view path) {
  const std::string file = FullPath(path);
  if (const auto found = parsed_files.find(file); found != parsed_files.end()) return found->second;
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ContentError({file, 1, 1}, "the file cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  // Only a successful parse is stored; a malformed file throws here on every Read.
  Node node = ParseYaml(text.view(), file);
  parsed_files.emplace(file, node);
  return node;
}

std::vector<std::string> ContentFiles::List(std::string_view folder, std::string_view ending) {
  const std::string base = FullPath(folder) + "/";
  std::vector<std::string> names;
  std::error_code missing;
  // A folder that cannot be opened gives an empty list.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(base, missing)) {
    const std::string& file = entry.path().native();
    if (!file.ends_with(ending) || LastName(file).starts_with('_')) continue;
    // With the base "content/templates/", the file "content/templates/props/crate.yaml" gives
    // "props/crate".
    names.push_back(file.substr(base.size(), file.size() - base.size() - ending.size()));
  }
  std::ranges::sort(names);
  return names;
}

void ReportMistake(const SourceLocation& location) {
  try {
    // Rethrows the current exception to sort it by type, so this may only be called while one is
    // being handled; elsewhere a bare throw ends the program.
    throw;
  } catch (const ContentError& mistake) {
    ReportOnce(mistake);
  } catch (const Error& failure) {
    Content::Report(location, failure.what());
  }
}

void Content::Report(const SourceLocation& location, std::string_view what) {
  ReportOnce(ContentError(location, what));
}

}  // namespace engine
