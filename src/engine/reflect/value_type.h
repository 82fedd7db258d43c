#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

class EnumInfo;
class EventBindings;
class Node;
class TypeFilter;
class TypeInfo;

/// What a field holds, in a form that loading, cloning and saving can walk without knowing the C++ type.
/// Values are passed as untyped pointers. Only the members named for a kind are set.
struct ValueType {
  enum class Kind {
    kBool,
    kInt,
    kInt64,
    kFloat,
    kDouble,
    kString,
    kDateTime,
    kEnum,      ///< `enumeration`, `get_enum`, `set_enum`
    kRecord,    ///< A struct with a `Describe`: `type`
    kList,      ///< std::vector or std::array: `element`, `size`, `resize`, `item`
    kMap,       ///< OrderedMap, std::map or std::unordered_map: `key`, `element`, `size`, `clear`, `insert`, `for_each`
    kOptional,  ///< std::optional: `element`, `pointee`, `emplace`, `clear`
    kShared,    ///< std::shared_ptr: as optional, and `share`, `adopt`
    kReference,  ///< A `Ref`, usable as a `Handle`: `filter`, and `type` when it points to an asset
    kEvent,      ///< `bindings`
    kCustom,     ///< Anything else that has a `ReadContent`
  };

  Kind kind = Kind::kCustom;
  /// Makes a default value.
  std::shared_ptr<void> (*create)() = nullptr;
  void (*assign)(void* target, const void* source) = nullptr;
  /// The type's own way to read content, if it has one: a free function `ReadContent(const Node&, T&)`.
  void (*read)(const Node& node, void* value) = nullptr;

  const EnumInfo& (*enumeration)() = nullptr;
  int (*get_enum)(const void* value) = nullptr;
  void (*set_enum)(void* value, int number) = nullptr;

  const TypeInfo& (*type)() = nullptr;
  const TypeFilter& (*filter)() = nullptr;
  EventBindings& (*bindings)(void* event) = nullptr;

  const ValueType* key = nullptr;
  const ValueType* element = nullptr;
  size_t (*size)(const void* container) = nullptr;
  /// Leaves `count` default items. An array keeps its length.
  void (*resize)(void* list, size_t count) = nullptr;
  void* (*item)(void* list, size_t index) = nullptr;
  void (*clear)(void* container) = nullptr;
  /// The value under the key, added if it is missing.
  void* (*insert)(void* map, const void* key) = nullptr;
  void (*for_each)(void* map, const std::function<void(const void* key, void* value)>& visit) = nullptr;

  /// Null when there is no value.
  void* (*pointee)(void* holder) = nullptr;
  /// Puts a default value in the holder and answers it.
  void* (*emplace)(void* holder) = nullptr;
  std::shared_ptr<void> (*share)(const void* pointer) = nullptr;
  void (*adopt)(void* pointer, const std::shared_ptr<void>& value) = nullptr;
};

}  // namespace engine
