#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/argument.h"
#include "engine/core/delegate.h"
#include "engine/core/name.h"
#include "engine/reflect/value_type.h"

namespace engine {

/// One described field of a class.
struct FieldInfo {
  std::string_view name;
  const ValueType* type = nullptr;
  bool required = false;
  MemberPointer member;
  void* (*locate)(void* instance, MemberPointer member) = nullptr;

  /// Makes it a content error to leave the field out or empty.
  FieldInfo& Required() {
    required = true;
    return *this;
  }
};

/// A field of one particular instance.
struct FieldValue {
  const FieldInfo* field = nullptr;
  void* value = nullptr;

  explicit operator bool() const { return field != nullptr; }
};

/// A method that messages, bindings and animation clips can call by name.
struct MethodInfo {
  enum class Parameter { kNone, kBool, kInt, kFloat, kText, kOther };

  Name name;
  Parameter parameter = Parameter::kNone;
  MemberPointer function;
  void (*thunk)(Object& target, MemberPointer function, Argument argument) = nullptr;

  /// A method without a parameter ignores the argument.
  void Call(Object& target, Argument argument = {}) const { thunk(target, function, argument); }
};

/// What `Describe` has said about a class. An `instance` is the address of an object of exactly that class.
class TypeInfo {
 public:
  /// The registered class that content calls `name`: its own name, or as much of its full name as tells it from the
  /// others ("Mirelock.Projectile"). Throws an `Error` when there is none or several.
  static const TypeInfo& Named(std::string_view name);
  static const std::vector<const TypeInfo*>& Registered();
  /// See `ENGINE_REGISTER`.
  static bool Register(const TypeInfo& type);

  /// Without namespaces, as in "Firepit".
  const std::string& ShortName() const { return short_name_; }
  /// With dots between the namespaces, as in "Thornvale.Firepit".
  const std::string& FullName() const { return full_name_; }
  /// Small and dense, for tables by class.
  size_t Index() const { return index_; }
  const TypeInfo* Base() const { return base_; }
  int Order() const { return order_; }
  /// For an asset class: the folder of the content that holds its files, and the endings of those that are not YAML.
  std::string_view Folder() const { return folder_; }
  const std::vector<std::string_view>& Extensions() const { return extensions_; }

  /// The class to make where content wants this one and names none; see `Type::DefaultFor`.
  const TypeInfo& DefaultClass() const { return default_class_ ? *default_class_ : *this; }
  /// The class's own `ReadContent`, or null.
  auto Reader() const { return read_; }

  /// Null for an abstract class or a plain record.
  std::unique_ptr<Object> Create() const { return create_ ? create_() : nullptr; }

  /// Those of the base classes first.
  std::vector<const FieldInfo*> Fields() const;
  void ForEachField(void* instance, const std::function<void(const FieldInfo& field, void* value)>& visit) const;
  FieldValue FindField(void* instance, std::string_view name) const;
  const MethodInfo* FindMethod(Name name) const;

 private:
  template <class T>
  friend class Type;

  static TypeInfo& Add(const std::type_info& type);
  void Inherit(const TypeInfo& base, void* (*to_base)(void*));
  FieldInfo& AddField(std::string_view name, const ValueType& type, MemberPointer member,
                      void* (*locate)(void*, MemberPointer));
  void AddMethod(const MethodInfo& method);

  std::string short_name_;
  std::string full_name_;
  size_t index_ = 0;
  const TypeInfo* base_ = nullptr;
  void* (*to_base_)(void*) = nullptr;
  std::unique_ptr<Object> (*create_)() = nullptr;
  void (*read_)(const Node& node, void* instance) = nullptr;
  mutable const TypeInfo* default_class_ = nullptr;
  int order_ = 0;
  std::string_view folder_ = "resources";
  std::vector<std::string_view> extensions_;
  std::vector<FieldInfo> fields_;
  std::unordered_map<Name, MethodInfo> methods_;  ///< Inherited ones too.
};

/// The address of the whole object, which is the `instance` that its `GetType()` describes.
inline void* InstanceOf(Object& object) { return dynamic_cast<void*>(&object); }

/// Copies the described fields between two objects of one class.
void CopyFields(Object& target, Object& source);
/// Calls `visit` on every `Ref` and binding target that the object's described fields hold, however deep.
void ForEachReference(Object& object, const std::function<void(Handle&)>& visit);

}  // namespace engine
