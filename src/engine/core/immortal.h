#pragma once

namespace engine {

/// Static state that is never destroyed, for tables that other statics still use while the program exits.
template <class T>
class Immortal {
 public:
  Immortal() : value_() {}
  ~Immortal() {}  // A union member's destructor runs only when it is called by name.
  Immortal(const Immortal&) = delete;
  Immortal& operator=(const Immortal&) = delete;

  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  union {
    T value_;
  };
};

}  // namespace engine
