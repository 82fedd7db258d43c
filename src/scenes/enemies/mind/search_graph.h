#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Mirelock {

/// A place where somebody could be hiding.
struct SearchPoint {
  static constexpr int kNone = -1;
  static constexpr float VerifyDistance = 16;  ///< No point is cleared from further away.

  engine::Vec3 Position;
  engine::Vec3 Normal;            ///< Toward the side from which it can be seen; zero when any will do.
  engine::Vec3 ApproachPosition;  ///< Where to go first when coming from the other side.
  float Visibility = VerifyDistance;
  int Left = kNone;  ///< The neighbours along a chain of covers.
  int Right = kNone;
  bool RequiresReaching = false;  ///< Seeing it is not enough.

  SearchPoint() = default;
  SearchPoint(engine::Vec3 position, engine::Vec3 normal, bool requiresReaching)
      : Position(position), Normal(normal), ApproachPosition(position), RequiresReaching(requiresReaching) {}
};

/// Points that lie together, and are searched together.
struct SearchBlock {
  std::vector<int> Indices;  ///< Of the points still to search.
  engine::Vec3 Center;
  engine::Vec3 Sum;
};

/// The hiding places of a level, in blocks.
struct SearchGraph {
  std::vector<SearchPoint> Points;
  std::vector<SearchBlock> Blocks;

  /// Appends the point with its visibility worked out, and answers its index.
  int AddPoint(SearchPoint point);
  /// Puts a point into the first block that it is close to, or into a new one.
  void Assign(int index);
  void Add(SearchBlock& block, int index) const;
  bool IsClose(const SearchBlock& block, int index) const;
  /// Pours every later block that comes close to this one into it.
  void MergeInto(size_t block);
};

/// Marks a box of open ground that searchers comb. It is a unit trigger box on the zones' layer, scaled to size.
class SearchZone : public engine::Component {
 public:
  /// A grid on its floor, about `threshold` apart.
  std::vector<engine::Vec3> Points(float threshold) const;
};

/// The one graph that all searchers copy. It is made from the covers and the search zones, a little in each frame, and
/// again every five minutes.
class GlobalSearchCache {
 public:
  /// Every searcher calls it in every frame; only the first call counts.
  static void Update();
  /// Empty until the first build in this scene is done.
  static const SearchGraph& Generated();
};

}  // namespace Mirelock
