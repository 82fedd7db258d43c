#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

/// The live components of one class, in the order in which they joined, and the queries that such lists share.
/// A class keeps one as a static, and its instances join and leave it in their hooks.
template <class T>
class Instances {
 public:
  /// The default condition of the queries.
  struct Any {
    bool operator()(Ref<T>) const { return true; }
  };

  void Add(Ref<T> instance) { list_.push_back(instance); }
  void Remove(Ref<T> instance) { std::erase(list_, instance); }

  /// Copy it for a walk during which instances may join or leave.
  const std::vector<Ref<T>>& All() const { return list_; }

  template <class Condition = Any>
  Ref<T> First(Condition condition = {}) const {
    const auto found = std::find_if(list_.begin(), list_.end(), condition);
    return found == list_.end() ? nullptr : *found;
  }

  template <class Condition>
  std::vector<Ref<T>> Where(Condition condition) const {
    std::vector<Ref<T>> matches;
    std::copy_if(list_.begin(), list_.end(), std::back_inserter(matches), condition);
    return matches;
  }

  /// Strictly closer than `range`; of equally near ones, the first.
  template <class Condition = Any>
  Ref<T> Nearest(Vec3 position, float range, Condition condition = {}) const {
    Ref<T> nearest;
    for (const Ref<T> instance : list_) {
      const float distance = Distance(instance->Position(), position);
      if (distance >= range || !condition(instance)) continue;
      range = distance;
      nearest = instance;
    }
    return nearest;
  }

  /// Strictly closer than `range`.
  template <class Condition = Any>
  int CountInRange(Vec3 position, float range, Condition condition = {}) const {
    return static_cast<int>(std::count_if(list_.begin(), list_.end(), [&](Ref<T> instance) {
      return Distance(instance->Position(), position) < range && condition(instance);
    }));
  }

 private:
  std::vector<Ref<T>> list_;
};

}  // namespace engine
