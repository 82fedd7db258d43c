#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

// Small things that most kinds of world object do.

namespace engine {
class SceneObject;
}  // namespace engine

namespace Thornvale {

/// Whether the world stands still. It never does in a scene that has no game clock.
bool IsGamePaused();

/// The game hours that this frame lasts.
float GameHoursThisFrame();

/// Advances a timer of seconds, and answers true about twice a second. It restarts within `jitter` seconds of zero, so
/// that many objects do not all do their slow work in one frame.
bool IsSlowUpdateDue(float& timer, float jitter);

/// A point at the height of `center`, in any direction and between the two distances from it.
engine::Vec3 RandomPointAround(engine::Vec3 center, float least, float most);

/// Each does nothing when given nothing.
void SpawnEffect(engine::Ref<engine::SceneObject> effect, engine::Vec3 position);
void SetShown(engine::Ref<engine::SceneObject> object, bool shown);

/// The member of `candidates` with the least `distance_of`, if that is strictly below `range`; of equals, the first.
/// An infinite distance rules a candidate out.
template <class Candidates, class Measure>
typename Candidates::value_type NearestOf(const Candidates& candidates, float range, Measure distance_of) {
  typename Candidates::value_type nearest;
  for (const auto candidate : candidates) {
    const float distance = candidate ? distance_of(*candidate) : engine::kInfinity;
    if (distance >= range) continue;
    range = distance;
    nearest = candidate;
  }
  return nearest;
}

}  // namespace Thornvale
