/*
 * Keeps three tables of keyed values in memory and mirrors them in one file. Getters and setters
 * reach them through `Values`, which reads the file if the memory does not belong to the current
 * path. A change writes all the tables out again, to `values_path`, so `Values` must run before
 * `Set`, as it does in the setters' arguments.
 */
#include "engine/storage/preferences.h"

#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"

namespace engine {

/// What the file holds. Outside the unnamed namespace, because its name is part of the file.
struct PreferenceValues {
  template <class Value>
  using Table = std::map<std::string, Value>;

  Table<int> ints;
  Table<float> floats;
  Table<std::string> strings;

  static void Describe(Type<PreferenceValues>& type) {
    type.Field("ints", &PreferenceValues::ints);
    type.Field("floats", &PreferenceValues::floats);
    type.Field("strings", &PreferenceValues::strings);
  }
};

namespace {

constexpr char kFileName[] = "preferences";

PreferenceValues values;
std::filesystem::path values_path;  // Where `values` came from; empty until they are read.
bool unwritten = false;

// A missing file gives empty tables silently; one that fails with an `Error` gives them with a
// warning.
PreferenceValues ReadOrStartAfresh(const std::filesystem::path& path) {
  try {
    if (Files::Exists(path)) return *Nrbf::Read<PreferenceValues>(Files::Read(path));
  } catch (const Error& error) {
    Log::Warning("The preferences are back at their defaults: {}", error.what());
  }
  return {};
}

PreferenceValues& Values() {
  const std::filesystem::path path = Platform::DataFolder() / kFileName;
  if (path != values_path) {
    values = ReadOrStartAfresh(path);
    values_path = path;
  }
  return values;
}

template <class Value>
Value Get(const PreferenceValues::Table<Value>& table, std::string_view key, Value fallback) {
  const auto found = table.find(std::string(key));
  return found == table.end() ? fallback : found->second;
}

template <class Value>
void Set(PreferenceValues::Table<Value>& table, const std::string& key, Value value) {
  // An unchanged value costs no write, unless the last write failed: then even the same value
  // tries again and takes the earlier changes with it.
  if (!unwritten && table.contains(key) && table[key] == value) return;
  // After the int 5 under `volume`, setting the float 0.5 removes the int, so a key never has two
  // types at once.
  values.ints.erase(key);
  values.floats.erase(key);
  values.strings.erase(key);
  table[key] = value;

  unwritten = true;
  try {
    Files::Replace(values_path, Nrbf::Write(values));
    unwritten = false;
  } catch (const Error& error) {
    Log::Warning("The preferences were not saved: {}", error.what());
  }
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get(Values().ints, key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(Values().floats, key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(Values().strings, key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(Values().ints, std::string(key), value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(Values().floats, std::string(key), value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(Values().strings, std::string(key), std::string(value));
}

bool Preferences::Has(std::string_view key) {
  const std::string name(key);
  const PreferenceValues& all = Values();
  return all.ints.contains(name) || all.floats.contains(name) || all.strings.contains(name);
}

// An empty path never equals the one `Values` builds, so its next call reads the file again.
// Changes that failed to reach the file are lost then.
void Preferences::Reload() { values_path.clear(); }

}  // namespace engine
