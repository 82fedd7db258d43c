#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/reflect/node.h"
#include "engine/reflect/type.h"

// Reading described values from content, for use inside a `ReadContent` or `OnLoaded` of your own.
namespace engine {

/// Throws a `ContentError` for a mistake in the node itself; mistakes in a record's fields are logged one by one.
void ReadValue(const Node& node, const ValueType& type, void* value);
/// Reads a mapping into the described fields, or a list into the first of them in order. Keys in `other_keys` are the
/// caller's to read; any other unknown key is logged.
void ReadFields(const Node& node, const TypeInfo& type, void* instance,
                std::initializer_list<std::string_view> other_keys = {});
/// Reads an asset or a component, through its class's `ReadContent` if it has one.
void ReadInstance(const Node& node, Object& object);

template <class T>
void ReadValue(const Node& node, T& value) {
  ReadValue(node, ValueTypeOf<T>(), &value);
}

template <class T>
T Read(const Node& node) {
  T value{};
  ReadValue(node, value);
  return value;
}

/// Reads by `Describe` even where `T` has a `ReadContent`, which can so fall back on the ordinary form.
template <class T>
void ReadFields(const Node& node, T& record, std::initializer_list<std::string_view> other_keys = {}) {
  ReadFields(node, TypeOf<T>(), &record, other_keys);
}

}  // namespace engine
