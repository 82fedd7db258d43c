/*
 * Runs a path query on the calling thread and hands the answer to a callback.
 */
#include "survival/tools/nav_mesh_tool.h"

#include "engine/navigation/navigation.h"

using namespace engine;

namespace Thornvale {

void NavMeshTool::CalculatePath(Vec3 from, Vec3 to, NavAreaMask layerMask,
                                const std::function<void(const NavMeshToolPath&)>& callback) {
  NavMeshToolPath request;
  request.from = from;
  request.to = to;
  request.layerMask = layerMask;
  CalculateThread(request);
  // The request is a local, so a callback that needs the path later must copy it.
  callback(request);
}

void NavMeshTool::CalculateThread(NavMeshToolPath& request) {
  NavPath found = Navigation::FindPath(request.from, request.to, request.layerMask);
  // Read before the corners are moved out of the result.
  request.success = found.IsComplete();
  request.path = std::move(found.corners);
  request.completed = true;
}

}  // namespace Thornvale
