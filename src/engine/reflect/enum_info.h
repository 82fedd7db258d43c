#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// The names and values of an enumeration.
class EnumInfo {
 public:
  struct Member {
    std::string name;
    int value = 0;
  };

  /// `names` is a comma-separated list that matches `values`.
  template <class Enum>
  EnumInfo(std::string_view names, std::initializer_list<Enum> values) : EnumInfo(typeid(Enum), names) {
    for (size_t i = 0; i < values.size(); ++i) members_[i].value = static_cast<int>(values.begin()[i]);
  }

  /// With dots between the namespaces, as in "Thornvale.ItemType".
  const std::string& FullName() const { return full_name_; }
  const std::vector<Member>& Members() const { return members_; }
  /// Takes the name as it is in code; a member written `kTopLeft` also answers to "top_left".
  std::optional<int> ValueOf(std::string_view name) const;
  /// Empty when no member has the value.
  std::string_view NameOf(int value) const;

 private:
  EnumInfo(const std::type_info& type, std::string_view names);

  std::string full_name_;
  std::vector<Member> members_;
};

/// The name of a member of an enumeration that has an `ENGINE_ENUM`.
template <class Enum>
std::string_view EnumName(Enum value) {
  return DescribeEnum(value).NameOf(static_cast<int>(value));
}

/// All members of an enumeration that has an `ENGINE_ENUM`, in the order listed there.
template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (const EnumInfo::Member& member : DescribeEnum(Enum()).Members())
    values.push_back(static_cast<Enum>(member.value));
  return values;
}

}  // namespace engine

/// Lets content and saves hold an enumeration: `ENGINE_ENUM(Door::State, Open, Shut);`, in the enumeration's namespace.
#define ENGINE_ENUM(Enum, ...)                                           \
  [[maybe_unused]] inline const ::engine::EnumInfo& DescribeEnum(Enum) { \
    using enum Enum;                                                     \
    static const ::engine::EnumInfo info(#__VA_ARGS__, {__VA_ARGS__});   \
    return info;                                                         \
  }                                                                      \
  static_assert(std::is_enum_v<Enum>)
