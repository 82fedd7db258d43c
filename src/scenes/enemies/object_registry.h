#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Mirelock {

/// The enabled components of one class, in the order in which they joined and by the object that carries them.
template <class T>
class ObjectRegistry {
 public:
  static void Register(engine::Ref<T> component) {
    if (_map.emplace(component->Owner(), component).second) _list.push_back(component);
  }
  static void Unregister(engine::Ref<T> component) {
    if (std::erase(_list, component) > 0) _map.erase(component->Owner());
  }

  /// Copy it for a walk during which components may join or leave.
  static const std::vector<engine::Ref<T>>& All() { return _list; }
  static int Count() { return static_cast<int>(_list.size()); }
  static engine::Ref<T> Get(int index) { return _list.at(index); }
  /// Empty when the object has none.
  static engine::Ref<T> Get(engine::Ref<engine::SceneObject> object) {
    const auto found = _map.find(object);
    return found == _map.end() ? nullptr : found->second;
  }

 private:
  static inline std::vector<engine::Ref<T>> _list;
  static inline std::unordered_map<engine::Ref<engine::SceneObject>, engine::Ref<T>> _map;
};

}  // namespace Mirelock
