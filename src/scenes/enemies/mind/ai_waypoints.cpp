/*
 * Sends its owner round a list of stops by messages to the parts that move the body. While
 * visiting is on, each frame either picks the nearest stop, counts the pause at the current one,
 * or checks for arrival. The wait time doubles as the phase: empty means on the way, set means
 * pausing.
 */
#include "scenes/enemies/mind/ai_waypoints.h"

#include "engine/prelude.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kArrivalDistance = 0.65F;
constexpr float kShortestPause = 1.0F / 60;

}  // namespace

void Waypoint::Describe(Type<Waypoint>& type) {
  type.Field("Position", &Waypoint::Position);
  type.Field("Pause", &Waypoint::Pause);
  type.Field("Run", &Waypoint::Run);
}

ENGINE_REGISTER(AIWaypoints);

void AIWaypoints::Describe(Type<AIWaypoints>& type) {
  type.Field("Waypoints", &AIWaypoints::Waypoints);
  type.Method("ToStartVisitingWaypoints", &AIWaypoints::ToStartVisitingWaypoints);
  type.Method("ToStopVisitingWaypoints", &AIWaypoints::ToStopVisitingWaypoints);
}

void AIWaypoints::ToStartVisitingWaypoints() {
  _isVisiting = true;
  _waypoint.reset();
  _waitTime.reset();
  // When the list is still empty, the flag stays false and OnFrame announces the waypoints once
  // there are some.
  _foundWaypoints = !Waypoints.empty();
  if (_foundWaypoints && IsActiveAndEnabled()) Message("OnWaypointsFound");
}

void AIWaypoints::OnFrame() {
  if (!_isVisiting || Waypoints.empty() || !IsAlive()) return;
  if (!std::exchange(_foundWaypoints, true)) Message("OnWaypointsFound");
  // The index can also be stale if the list has shrunk; the patrol then rejoins at the nearest
  // stop.
  if (!_waypoint || *_waypoint >= Waypoints.size()) {
    const auto nearest =
        std::ranges::min_element(Waypoints, {}, [this](const Waypoint& stop) { return DistanceTo(stop.Position); });
    HeadFor(nearest - Waypoints.begin());
  }

  const Waypoint& stop = Waypoints[*_waypoint];
  // The path is a ring: with 4 stops, index 3 is followed by 0.
  const size_t next = (*_waypoint + 1) % Waypoints.size();
  if (_waitTime) {
    *_waitTime += Time::Delta();
    if (*_waitTime >= stop.Pause) HeadFor(next);
  } else if (DistanceTo(stop.Position) < kArrivalDistance) {
    // A stop with hardly any pause is passed without halting. A lone stop has no other to go on
    // to, so it takes the waiting branch.
    if (stop.Pause <= kShortestPause && Waypoints.size() > 1) return HeadFor(next);
    _waitTime = 0;
    Message("ToStopMoving");
  }
}

void AIWaypoints::HeadFor(size_t index) {
  _waypoint = index;
  _waitTime.reset();
  const Waypoint stop = Waypoints[index];
  // Already there, so no move is ordered; OnFrame sees the arrival and starts the pause.
  if (DistanceTo(stop.Position) < kArrivalDistance) return;
  Message(stop.Run ? Name("ToRunTo") : Name("ToWalkTo"), stop.Position);
  Message("ToFaceWalkDirection");
}

}  // namespace Mirelock
