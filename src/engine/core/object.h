#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;
class TypeInfo;

/// A weak reference of no particular type; see `Ref`.
class Handle {
 public:
  constexpr Handle() = default;

  /// Null when empty or once the object is destroyed.
  Object* Resolve() const {
    const Slot& slot = slots_[slot_];
    return slot.serial == serial_ ? slot.object : nullptr;
  }
  /// Unique among all objects that ever existed, and kept after the object is destroyed. 0 when empty.
  int InstanceId() const { return static_cast<int>(serial_); }

  explicit operator bool() const { return Resolve() != nullptr; }
  /// A reference to a destroyed object equals `nullptr`, but still equals no reference to another object.
  friend bool operator==(Handle handle, std::nullptr_t) { return !handle; }
  friend bool operator==(Handle a, Handle b) { return a.serial_ == b.serial_; }
  friend std::strong_ordering operator<=>(Handle a, Handle b) { return a.serial_ <=> b.serial_; }

 protected:
  /// Takes the type of a pointer to the class, which can be named while the class is incomplete.
  [[noreturn]] static void ThrowEmpty(const std::type_info& pointer_type);

 private:
  friend class Object;

  struct Slot {
    Object* object = nullptr;
    uint32_t serial = 0;
  };
  struct Table;

  static const Slot* slots_;

  uint32_t slot_ = 0;
  uint32_t serial_ = 0;
};

/// Anything that a `Ref` can point to and that can own event listeners. A copy is a new object.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  Handle GetHandle() const { return handle_; }
  int InstanceId() const { return handle_.InstanceId(); }
  /// The description of the object's own class.
  const TypeInfo& GetType() const;

  /// How many objects are alive, for finding leaks.
  static size_t LiveCount();
  /// Every live object, oldest slot first, for telling what a leak is made of.
  static std::vector<Handle> Live();

 protected:
  /// Empties every reference to this object ahead of its destructor.
  void Expire();

 private:
  Handle handle_;
};

/// A weak reference to an object, which turns false once the object is destroyed. Using an empty one throws an `Error`.
/// `T` may be incomplete until the reference is followed, and may be an interface that some objects implement.
template <class T>
class Ref : public Handle {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, const T*> Ref(U* object)
      : Handle(object ? AsObject(*object).GetHandle() : Handle()) {}
  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(Ref<U> other) : Handle(other) {}

  /// For code that has already tested the object's type.
  static Ref Unchecked(Handle handle) {
    Ref ref;
    static_cast<Handle&>(ref) = handle;
    return ref;
  }
  /// Empty unless the object is a `T`.
  static Ref Checked(Handle handle) { return dynamic_cast<T*>(handle.Resolve()) ? Unchecked(handle) : Ref(); }

  /// Null when empty. Do not keep the pointer beyond the call.
  T* Get() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T*>(Resolve());
    } else {
      return dynamic_cast<T*>(Resolve());
    }
  }
  T* operator->() const {
    T* object = Get();
    if (!object) ThrowEmpty(typeid(T*));
    return object;
  }
  T& operator*() const { return *operator->(); }

  /// The same object as a `U`, or empty when it is none.
  template <class U>
  Ref<U> As() const {
    return Ref<U>::Checked(*this);
  }

  friend bool operator==(Ref ref, const Object* object) { return ref.Resolve() == object; }
  friend bool operator==(Ref ref, std::nullptr_t) { return !ref; }

 private:
  template <class U>
  static const Object& AsObject(const U& object) {
    return dynamic_cast<const Object&>(object);
  }
};

template <class U>
Ref(U*) -> Ref<std::remove_const_t<U>>;

/// A type's name as it is written in code, such as "engine::Color".
std::string NameOfType(const std::type_info& type);

}  // namespace engine

template <>
struct std::hash<engine::Handle> {
  size_t operator()(engine::Handle handle) const noexcept { return static_cast<size_t>(handle.InstanceId()); }
};

template <class T>
struct std::hash<engine::Ref<T>> : std::hash<engine::Handle> {};
