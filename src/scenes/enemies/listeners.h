#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Mirelock {

/// The components of one object that implement the interface `T`.
template <class T>
class Listeners {
 public:
  void Collect(const engine::Component& beside) { _list = beside.GetComponents<T>(); }

  /// Calls the method on each that still exists, in their order on the object.
  template <class Method, class... Args>
  void Tell(Method method, const Args&... args) const {
    for (const engine::Ref<T> listener : _list) {
      if (T* const target = listener.Get()) (target->*method)(args...);
    }
  }

 private:
  std::vector<engine::Ref<T>> _list;
};

}  // namespace Mirelock
