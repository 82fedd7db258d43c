#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {
class Collider;
}

namespace engine::physics {

class ColliderProxy;
class World;

/// Finds when triggers and colliders start and stop overlapping. It looks only at colliders that have moved or changed
/// since the last step, whether or not they have a body.
class TriggerTracker {
 public:
  /// The start or the end of an overlap.
  struct Crossing {
    Ref<Collider> first;
    Ref<Collider> second;
    bool entered;
  };

  /// Has the collider looked at in the next step.
  void Stir(ColliderProxy& collider);
  /// Ends the collider's overlaps silently.
  static void Forget(ColliderProxy& collider);

  std::vector<Crossing> FindCrossings(World& world);
  static void Report(const std::vector<Crossing>& crossings);

 private:
  std::vector<Ref<Collider>> stirred_;
};

}  // namespace engine::physics
