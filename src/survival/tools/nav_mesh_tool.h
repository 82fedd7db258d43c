#pragma once

#include <functional>
#include <vector>

#include "engine/navigation/nav_path.h"

namespace Thornvale {

/// One path query and its answer.
struct NavMeshToolPath {
  engine::Vec3 from;
  engine::Vec3 to;
  engine::NavAreaMask layerMask = engine::kWalkableArea;
  bool completed = false;          ///< The query has run.
  bool success = false;            ///< The path reaches `to`.
  std::vector<engine::Vec3> path;  ///< Corners, the start first; without success, as far as it gets.
};

/// Finds paths for the player and for creatures.
class NavMeshTool {
 public:
  /// The callback has run by the time this returns.
  static void CalculatePath(engine::Vec3 from, engine::Vec3 to, engine::NavAreaMask layerMask,
                            const std::function<void(const NavMeshToolPath&)>& callback);

 private:
  static void CalculateThread(NavMeshToolPath& request);
};

}  // namespace Thornvale
