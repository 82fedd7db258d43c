/*
 * Pairs the names of an enumeration with their numbers and looks them up both ways by a linear
 * search, in which the first match wins.
 */
#include "engine/reflect/enum_info.h"

#include "engine/core/object.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// Whether `name` is the snake_case form of a constant such as `kTopLeft`.
bool IsSpellingOf(std::string_view name, std::string_view constant) {
  // For `kTopLeft` and "top_left" both sides become "topleft". `name` is not lowered, so
  // "Top_Left" does not match.
  return constant.starts_with('k') && ToLower(constant.substr(1)) == ReplaceAll(name, "_", "");
}

}  // namespace

EnumInfo::EnumInfo(const std::type_info& type, std::string_view names)
    : full_name_(ReplaceAll(NameOfType(type), "::", ".")) {
  // Keeps the listed order, because the public constructor then fills in the values by index.
  for (const std::string_view name : Split(names, ',')) members_.push_back({std::string(Trim(name))});
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
  for (const Member& member : members_) {
    if (member.name == name || IsSpellingOf(name, member.name)) return member.value;
  }
  return std::nullopt;
}

std::string_view EnumInfo::NameOf(int value) const {
  for (const Member& member : members_) {
    if (member.value == value) return member.name;
  }
  return {};
}

}  // namespace engine
