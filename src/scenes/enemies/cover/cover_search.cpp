/*
 * Finds the covers near a body and picks the one it stands at, or a spot to crouch behind. Update
 * must run first, since both searches work on the list and the body's measures that it stores. A
 * common fitness test serves both and is more lenient towards the cover already held, which keeps
 * a body from flickering in and out at a limit.
 */
#include "scenes/enemies/cover/cover_search.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "scenes/enemies/layers.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kLowestCover = 0.5F;  ///< Metres above the feet.
constexpr float kUnderHead = 0.3F;    ///< A cover this close to below the head wins over others.

}  // namespace

Ref<Cover> CoverSearch::GetCover(Ref<SceneObject> object) { return object->GetComponent<Cover>(); }

void CoverSearch::Update(const CoverState& current, Vec3 position, Vec3 head, float capsuleRadius,
                         const CoverSettings& settings) {
  _current = current.Main;
  _position = position;
  _head = head;
  _capsuleRadius = capsuleRadius;
  _settings = settings;
  _covers.clear();
  // The sphere must reach as far as the widest question asked of the list; with the default
  // settings that is the crouch distance, 1.5 against 0.75.
  const float radius = std::max(settings.EnterDistance + settings.CornerAimTriggerDistance, settings.MaxCrouchDistance);
  for (const Ref<Collider> collider : Physics::OverlapSphere(position, radius, Layers::Cover)) {
    if (const Ref<Cover> cover = GetCover(collider->Owner())) _covers.push_back(cover);
  }
}

Ref<Cover> CoverSearch::FindClosest() const {
  Ref<Cover> first;
  for (const Ref<Cover> cover : _covers) {
    if (cover && doesCoverFit(*cover, true)) first = cover;
  }
  // The held cover takes precedence over other fitting ones, but only if the last gathering still
  // found it.
  if (_current && std::ranges::find(_covers, _current) != _covers.end() && doesCoverFit(*_current, true))
    first = _current;

  // Of the others, the one right under the head wins; the last of those when there are several.
  const Vec3 underHead{_head.x, _position.y, _head.z};
  Ref<Cover> closest = first;
  for (const Ref<Cover> cover : _covers) {
    if (!cover || cover == first || !doesCoverFit(*cover, true)) continue;
    if (Distance(cover->ClosestPointTo(underHead), underHead) < kUnderHead) closest = cover;
  }
  return closest;
}

std::optional<Vec3> CoverSearch::FindClosestCrouchPosition() const {
  std::optional<Vec3> closest;
  // Starting from the limit makes it the first distance to beat, so nothing beyond it is accepted
  // and no spot gives an empty result.
  float closestDistance = _settings.MaxCrouchDistance;
  for (const Ref<Cover> cover : _covers) {
    if (!cover || cover->CheckTall(_position.y) || !doesCoverFit(*cover, false)) continue;
    const Vec3 point = cover->ClosestPointTo(_position, _capsuleRadius, _settings.MinCrouchDistance);
    if (Distance(point, _position) > closestDistance) continue;
    closest = point;
    closestDistance = Distance(point, _position);
  }
  return closest;
}

bool CoverSearch::doesCoverFit(const Cover& cover, bool checkDistance) const {
  const bool isHeld = _current == &cover;
  if (cover.Top() - _position.y < kLowestCover || !cover.IsInFront(_position, isHeld)) return false;

  const float tallRadius = isHeld ? _settings.TallSideLeaveRadius : _settings.TallSideEnterRadius;
  const float lowRadius = isHeld ? _settings.LowSideLeaveRadius : _settings.LowSideEnterRadius;
  const float sideRadius = cover.CheckTall(_position.y) ? tallRadius : lowRadius;
  for (const int side : {kLeftSide, kRightSide}) {
    // An end without a neighbour must leave enough cover beside the body, so the feet are tried
    // again shifted outwards. Where a neighbour continues the cover, no such margin is needed.
    if (!cover.Adjacent(side) && !cover.IsInFront(_position + cover.Along(side) * sideRadius, isHeld)) return false;
  }
  if (!checkDistance) return true;

  // The distance counts from the capsule's front. With a radius of 0.3 and feet 0.5 from the face
  // the gap is 0.2, which by default keeps a cover but does not take one.
  const Vec3 touch = _position + cover.Forward() * _capsuleRadius;
  return Distance(cover.ClosestPointTo(touch), touch) <= (isHeld ? _settings.LeaveDistance : _settings.EnterDistance);
}

}  // namespace Mirelock
