#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "engine/core/object.h"

namespace engine {

/// A value that content can pass to a method, or none.
using Literal = std::variant<std::monostate, bool, int, float, std::string>;

/// The one optional argument of a method that is called by name. It only points at the value.
class Argument {
 public:
  Argument() = default;
  template <class T>
  explicit Argument(const T& value) {
    static_assert(!std::is_pointer_v<std::decay_t<T>>, "pass a Ref or a std::string");
    using Stored = std::conditional_t<std::is_base_of_v<Handle, T>, Handle, T>;
    value_ = static_cast<const Stored*>(&value);
    type_ = &typeid(Stored);
  }
  explicit Argument(const Literal& literal);

  bool IsEmpty() const { return value_ == nullptr; }

  /// The value as the method's parameter type. Only int becomes float; any other mismatch throws.
  template <class T>
  decltype(auto) As() const {
    if constexpr (std::is_base_of_v<Handle, T>) {
      return T::Checked(Exactly<Handle>());
    } else if constexpr (std::is_same_v<T, float>) {
      return Holds(typeid(int)) ? static_cast<float>(Exactly<int>()) : float{Exactly<float>()};
    } else {
      return Exactly<T>();
    }
  }

 private:
  bool Holds(const std::type_info& type) const { return type_ && *type_ == type; }
  [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

  template <class T>
  const T& Exactly() const {
    if (!Holds(typeid(T))) ThrowMismatch(typeid(T));
    return *static_cast<const T*>(value_);
  }

  const void* value_ = nullptr;
  const std::type_info* type_ = nullptr;
};

}  // namespace engine
