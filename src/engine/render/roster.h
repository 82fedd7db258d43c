#pragma once

#include <list>
#include <optional>

#include "engine/core/immortal.h"

namespace engine {

/// A place on the list of every enabled `T`, which is kept in the order they joined.
template <typename T>
class Roster {
 public:
  Roster() = default;
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;
  ~Roster() { Leave(); }

  static const std::list<T*>& All() { return Members(); }

  void Join(T& member) {
    if (!place_) place_ = Members().insert(Members().end(), &member);
  }

  void Leave() {
    if (place_) Members().erase(*place_);
    place_.reset();
  }

 private:
  static std::list<T*>& Members() {
    static Immortal<std::list<T*>> members;
    return *members;
  }

  std::optional<typename std::list<T*>::iterator> place_;
};

}  // namespace engine
