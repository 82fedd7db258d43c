#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/type_info.h"
#include "engine/reflect/value_type_of.h"

namespace engine {

/// What a class's `static void Describe(Type<T>&)` talks to. That one list drives loading, cloning, checking and
/// saving. A subclass with nothing to add needs no `Describe` of its own; one that has its own calls `Base` first.
template <class T>
class Type {
 public:
  /// Takes over the fields, methods, order and folder of a described base class.
  template <class B>
  void Base() {
    info_.Inherit(TypeOf<B>(), [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); });
  }

  /// A field may be a bool, int, float, std::string, `ENGINE_ENUM`, `Ref`, `Event`, a record with its own `Describe`,
  /// a type with a `ReadContent`, or a vector, array, map, optional or shared pointer of these.
  template <class Value, class Declaring>
  FieldInfo& Field(std::string_view name, Value Declaring::*member) {
    return info_.AddField(name, ValueTypeOf<Value>(), MemberPointer(member),
                          [](void* instance, MemberPointer pointer) -> void* {
                            return &(static_cast<T*>(instance)->*pointer.As<Value Declaring::*>());
                          });
  }

  /// Lets messages, bindings and clips call a method, which takes at most one argument. Its result is dropped.
  template <class Result, class Declaring, class... Params>
  void Method(Name name, Result (Declaring::*method)(Params...)) {
    AddMethod<true, Params...>(name, method);
  }
  template <class Result, class Declaring, class... Params>
  void Method(Name name, Result (Declaring::*method)(Params...) const) {
    AddMethod<true, Params...>(name, method);
  }
  /// A static method.
  template <class Result, class... Params>
  void Method(Name name, Result (*function)(Params...)) {
    AddMethod<false, Params...>(name, function);
  }
  /// An adapter that picks an overload or fills in default arguments: `+[](Panel& panel) { panel.Show(); }`.
  template <class Result, class... Params>
  void Method(Name name, Result (*function)(T&, Params...)) {
    AddMethod<true, Params...>(name, function);
  }

  /// For a component: hooks of a lower order run before those of a higher one. The default is 0.
  void Order(int order) { info_.order_ = order; }

  /// For an asset: its files lie in this folder of the content instead of "resources". A file with one of the
  /// `extensions` (".ogg") is an asset as it stands, which reads `Asset::File` itself.
  void Folder(std::string_view folder, std::initializer_list<std::string_view> extensions = {}) {
    info_.folder_ = folder;
    info_.extensions_ = extensions;
  }
  /// For an asset: content that is wanted as a `B` and names no `class` is of this class.
  template <class B>
  void DefaultFor() {
    TypeOf<B>().default_class_ = &info_;
  }

 private:
  friend const TypeInfo& TypeOf<T>();

  Type() : info_(TypeInfo::Add(typeid(T))) {
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
      info_.create_ = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
    if constexpr (detail::HasOwnReader<T>) {
      info_.read_ = [](const Node& node, void* instance) { ReadContent(node, *static_cast<T*>(instance)); };
    }
    if constexpr (requires { &T::Describe; }) Apply(&T::Describe);
  }

  template <class Described>
  void Apply(void (*describe)(Type<Described>&)) {
    if constexpr (std::is_same_v<Described, T>) {
      describe(*this);
    } else {
      Base<Described>();
    }
  }

  template <class Param = void>
  static constexpr MethodInfo::Parameter ParameterKind() {
    if (std::is_void_v<Param>) return MethodInfo::Parameter::kNone;
    if (std::is_same_v<Param, bool>) return MethodInfo::Parameter::kBool;
    if (std::is_same_v<Param, int>) return MethodInfo::Parameter::kInt;
    if (std::is_same_v<Param, float>) return MethodInfo::Parameter::kFloat;
    if (std::is_same_v<Param, std::string>) return MethodInfo::Parameter::kText;
    return MethodInfo::Parameter::kOther;
  }

  template <bool kTakesObject, class... Params, class Function>
  void AddMethod(Name name, Function function) {
    static_assert(sizeof...(Params) <= 1, "a method called by name takes at most one argument");
    const auto thunk = []([[maybe_unused]] Object& target, MemberPointer pointer, [[maybe_unused]] Argument argument) {
      if constexpr (kTakesObject) {
        std::invoke(pointer.As<Function>(), static_cast<T&>(target), argument.As<std::remove_cvref_t<Params>>()...);
      } else {
        pointer.As<Function>()(argument.As<std::remove_cvref_t<Params>>()...);
      }
    };
    info_.AddMethod({name, ParameterKind<std::remove_cvref_t<Params>...>(), MemberPointer(function), thunk});
  }

  TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& info = Type<T>().info_;
  return info;
}

}  // namespace engine

#define ENGINE_JOIN_NOW(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)

/// Lets content name a component or asset class. Goes in the class's source file.
#define ENGINE_REGISTER(Class)                                            \
  [[maybe_unused]] static const bool ENGINE_JOIN(kRegistered, __LINE__) = \
      ::engine::TypeInfo::Register(::engine::TypeOf<Class>())
