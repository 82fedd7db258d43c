#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace Mirelock {

class Cover;

/// A place at a cover.
struct CoverItem {
  float Distance = 0;  ///< From the observer.
  int Direction = 0;   ///< -1 at the left end, 1 at the right, 0 along it.
  engine::Ref<Mirelock::Cover> Cover;
  engine::Vec3 Position;
};

/// The free places at the covers around an observer.
struct CoverCache {
  std::vector<CoverItem> Items;  ///< Nearest first.

  /// With `detailedPositions` a tall cover offers its open ends; otherwise each cover offers its nearest place.
  void Reset(engine::Vec3 observer, float maxDistance, bool detailedPositions = true);

 private:
  void Consider(Cover& cover, engine::Vec3 position, int direction, engine::Vec3 observer, float maxDistance);
};

}  // namespace Mirelock
