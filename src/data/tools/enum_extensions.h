#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <type_traits>

#include "engine/core/object.h"

/// Checks on enumerations.
struct EnumExtensions {
  /// Specialise this as true for an enumeration whose members are bits to be combined.
  template <class T>
  static constexpr bool kIsFlags = false;

  /// Throws `std::invalid_argument` unless `T` is an enumeration and, `withFlags`, one of flags.
  template <class T>
  static void CheckIsEnum(bool withFlags) {
    const std::string name = engine::NameOfType(typeid(T));
    if (!std::is_enum_v<T>) throw std::invalid_argument(fmt::format("Type '{0}' is not an enum", name));
    if (withFlags && !kIsFlags<T>) {
      throw std::invalid_argument(fmt::format("Type '{0}' doesn't have the 'Flags' attribute", name));
    }
  }
};
