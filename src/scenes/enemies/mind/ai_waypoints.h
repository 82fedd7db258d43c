#pragma once

#include <optional>
#include <vector>

#include "scenes/enemies/mind/ai_base.h"

namespace Mirelock {

/// One stop of a patrol.
struct Waypoint {
  engine::Vec3 Position;
  float Pause = 0;   ///< Seconds to wait there.
  bool Run = false;  ///< Run there rather than walk.

  static void Describe(engine::Type<Waypoint>& type);
};

/// Walks a patrol path round and round. On an object of its own it only holds a path, for a scene to hand out.
class AIWaypoints : public AIBase {
 public:
  std::vector<Waypoint> Waypoints;

  static void Describe(engine::Type<AIWaypoints>& type);

 private:
  void OnFrame() override;
  void ToStartVisitingWaypoints();
  void ToStopVisitingWaypoints() { _isVisiting = false; }
  void HeadFor(size_t index);

  bool _isVisiting = false;
  bool _foundWaypoints = false;
  std::optional<size_t> _waypoint;
  std::optional<float> _waitTime;  ///< While waiting at the waypoint.
};

}  // namespace Mirelock
