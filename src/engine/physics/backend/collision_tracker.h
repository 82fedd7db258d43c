#pragma once

#include <utility>
#include <vector>

#include "engine/physics/contact_listeners.h"

class btDispatcher;

namespace engine::physics {

/// Finds the pairs of solid colliders that have started touching in a step.
class CollisionTracker {
 public:
  /// A new contact, as `own` sees it.
  struct Touch {
    Ref<Collider> own;
    Contact contact;
  };

  std::vector<Touch> FindNewTouches(btDispatcher& dispatcher);
  static void Report(const std::vector<Touch>& touches);

 private:
  std::vector<std::pair<int, int>> touching_;  ///< Sorted pairs of serials.
};

}  // namespace engine::physics
