/*
 * Builds a constant table of type-erased operations for a C++ type, so that code holding only a
 * void pointer can create, copy and fill a value. MakeValueType sets what all types share, then
 * passes a null `T*` whose type picks the DescribeValue overload that sets the rest. Containers
 * link to their elements' tables by address through ValueTypeHolder, so tables nest. Callers enter
 * at ValueTypeOf and must pass pointers to the very type the table was made for, since the casts
 * are unchecked.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/reflect/builtin_values.h"
#include "engine/reflect/enum_info.h"
#include "engine/reflect/type_filter.h"
#include "engine/reflect/type_of.h"
#include "engine/reflect/value_type.h"

namespace engine {

class Asset;

namespace detail {

// A table can point to another that is not yet initialised, because taking a static member's
// address does not need its value.
template <class T>
struct ValueTypeHolder {
  static const ValueType kValue;
};

template <class T>
concept HasOwnReader = requires(const Node& node, T& value) {
  ReadContent(node, value);
};

template <class T>
concept IsMap = requires {
  typename T::mapped_type;
};

template <class T>
T& As(void* value) {
  return *static_cast<T*>(value);
}

template <class T>
const T& As(const void* value) {
  return *static_cast<const T*>(value);
}

// The first branch that matches wins, so an event type that also has a Describe is still an event.
// The overloads below are more specialised than a plain `T*`, so lists, holders and references go
// to them instead.
template <class T>
constexpr void DescribeValue(ValueType& type, T*) {
  using Kind = ValueType::Kind;
  if constexpr (std::is_same_v<T, bool>) {
    type.kind = Kind::kBool;
  } else if constexpr (std::is_same_v<T, int>) {
    type.kind = Kind::kInt;
  } else if constexpr (std::is_same_v<T, int64_t>) {
    type.kind = Kind::kInt64;
  } else if constexpr (std::is_same_v<T, float>) {
    type.kind = Kind::kFloat;
  } else if constexpr (std::is_same_v<T, double>) {
    type.kind = Kind::kDouble;
  } else if constexpr (std::is_same_v<T, std::string>) {
    type.kind = Kind::kString;
  } else if constexpr (std::is_same_v<T, DateTime>) {
    type.kind = Kind::kDateTime;
  } else if constexpr (std::is_enum_v<T>) {
    type.kind = Kind::kEnum;
    type.enumeration = []() -> const EnumInfo& { return DescribeEnum(T()); };  // Needs an ENGINE_ENUM.
    type.get_enum = [](const void* value) { return static_cast<int>(As<T>(value)); };
    type.set_enum = [](void* value, int number) { As<T>(value) = static_cast<T>(number); };
  } else if constexpr (std::is_base_of_v<EventBindings, T>) {
    type.kind = Kind::kEvent;
    // The cast goes to T first and then to its base, since the base may lie at an offset inside T.
    type.bindings = [](void* event) -> EventBindings& { return As<T>(event); };
  } else if constexpr (IsMap<T>) {
    type.kind = Kind::kMap;
    type.key = &ValueTypeHolder<typename T::key_type>::kValue;
    type.element = &ValueTypeHolder<typename T::mapped_type>::kValue;
    type.size = [](const void* map) { return As<T>(map).size(); };
    type.clear = [](void* map) { As<T>(map).clear(); };
    // A missing key gets a default value and a present one keeps its value; either way the caller
    // receives the address to fill.
    type.insert = [](void* map, const void* key) -> void* { return &As<T>(map)[As<typename T::key_type>(key)]; };
    type.for_each = [](void* map, const std::function<void(const void*, void*)>& visit) {
      for (auto& entry : As<T>(map)) visit(&entry.first, &entry.second);
    };
  } else if constexpr (requires { &T::Describe; }) {
    type.kind = Kind::kRecord;
    type.type = &TypeOf<T>;
  } else {
    // The kind keeps its default here; reading relies on the ReadContent that MakeValueType
    // stores.
    static_assert(HasOwnReader<T>, "a field's type needs a Describe or a ReadContent");
  }
}

template <class T>
constexpr void DescribeValue(ValueType& type, Ref<T>*) {
  type.kind = ValueType::Kind::kReference;
  type.filter = &TypeFilter::Of<T>;
  // This test needs T to be complete, while Asset may stay a forward declaration.
  if constexpr (std::is_base_of_v<Asset, T>) type.type = &TypeOf<T>;
}

template <class List>
constexpr void DescribeList(ValueType& type) {
  type.kind = ValueType::Kind::kList;
  type.element = &ValueTypeHolder<typename List::value_type>::kValue;
  type.size = [](const void* list) { return As<List>(list).size(); };
  type.item = [](void* list, size_t index) -> void* { return &As<List>(list)[index]; };
}

template <class T>
constexpr void DescribeValue(ValueType& type, std::vector<T>*) {
  DescribeList<std::vector<T>>(type);
  // Nothing old survives: a list of 3 resized to 5 holds 5 default values, and earlier item
  // addresses dangle.
  type.resize = [](void* list, size_t count) { As<std::vector<T>>(list) = std::vector<T>(count); };
}

template <class T, size_t N>
constexpr void DescribeValue(ValueType& type, std::array<T, N>*) {
  DescribeList<std::array<T, N>>(type);
  // The length is fixed, so the count is ignored and all N elements are reset.
  type.resize = [](void* list, size_t) { As<std::array<T, N>>(list) = {}; };
}

template <class Holder, class T>
constexpr void DescribeHolder(ValueType& type) {
  type.element = &ValueTypeHolder<T>::kValue;
  type.pointee = [](void* holder) -> void* { return As<Holder>(holder) ? &*As<Holder>(holder) : nullptr; };
  type.clear = [](void* holder) { As<Holder>(holder).reset(); };
}

template <class T>
constexpr void DescribeValue(ValueType& type, std::optional<T>*) {
  DescribeHolder<std::optional<T>, T>(type);
  type.kind = ValueType::Kind::kOptional;
  type.emplace = [](void* holder) -> void* { return &As<std::optional<T>>(holder).emplace(T()); };
}

template <class T>
constexpr void DescribeValue(ValueType& type, std::shared_ptr<T>*) {
  using Pointer = std::shared_ptr<T>;
  DescribeHolder<Pointer, T>(type);
  type.kind = ValueType::Kind::kShared;
  // Only this pointer moves to the new object; other owners keep the old one.
  type.emplace = [](void* holder) -> void* { return (As<Pointer>(holder) = std::make_shared<T>()).get(); };
  type.share = [](const void* pointer) -> std::shared_ptr<void> { return As<Pointer>(pointer); };
  // `value` must really own a T, as the cast does not check. Together with `share` this lets
  // several fields point to one object.
  type.adopt = [](void* pointer, const std::shared_ptr<void>& value) {
    As<Pointer>(pointer) = std::static_pointer_cast<T>(value);
  };
}

/// Out of line, so that not every field type instantiates a shared pointer of its own.
std::shared_ptr<void> ShareUntyped(void* value, void (*destroy)(void*));

template <class T>
constexpr ValueType MakeValueType() {
  ValueType type;
  type.create = []() -> std::shared_ptr<void> {
    // A record that hands out shared pointers to itself must be owned by one from the start.
    if constexpr (requires(T & value) { value.weak_from_this(); }) {
      return std::make_shared<T>();
    } else {
      // The deleter restores the type that the void pointer has lost, so T's own destructor runs.
      return ShareUntyped(std::make_unique<T>().release(),
                          [](void* value) { std::default_delete<T>()(&As<T>(value)); });
    }
  };
  type.assign = [](void* target, const void* source) { As<T>(target) = As<T>(source); };
  if constexpr (HasOwnReader<T>) type.read = [](const Node& node, void* value) { ReadContent(node, As<T>(value)); };
  DescribeValue(type, static_cast<T*>(nullptr));
  return type;
}

template <class T>
constinit const ValueType ValueTypeHolder<T>::kValue = MakeValueType<T>();

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
  return detail::ValueTypeHolder<T>::kValue;
}

}  // namespace engine
