// How far a Selectable is from things, and the searches for the nearest one.

#include "engine/physics/collider.h"
#include "survival/camera/the_camera.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival/player/player_character.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"

using namespace engine;

namespace Thornvale {

namespace {

// Metres by which a wide surface counts as farther, so that it does not hide the objects on and around it.
constexpr float kSurfaceHandicapToUse = 2;
// A pond edge 3 metres away counts as 4 in a group search, but as 5 in the search for something to
// use.
constexpr float kSurfaceHandicapInGroup = 1;

template <class Measure>
Ref<Selectable> NearestActive(float range, Measure distance_of) {
  return NearestOf(Selectable::GetAllActive(), range, [&](const Selectable& candidate) {
    // Infinity is never below a range, even an infinite one, so `NearestOf` drops what is switched
    // off. The active set is unordered, so which of two equally near objects wins is not fixed.
    return candidate.IsActiveAndEnabled() ? distance_of(candidate) : kInfinity;
  });
}

}  // namespace

Vec3 Selectable::GetClosestPoint(Vec3 pos) const {
  // The position is the first candidate, so an object without colliders has an answer too. If it
  // is 5 metres off and two boxes are 3 and 4 off, the point at 3 is kept.
  Vec3 closest = Position();
  for (const Ref<Collider> collider : colliders) {
    if (!collider) continue;
    const Vec3 point = collider->WorldBounds().ClosestPoint(pos);
    if (Distance(point, pos) < Distance(closest, pos)) closest = point;
  }
  return closest;
}

Vec3 Selectable::GetClosestInteractPoint(Vec3 pos) const {
  // The other types are measured from their position, however large their colliders are.
  const bool has_extent = type == SelectableType::InteractBound || type == SelectableType::InteractSurface;
  return has_extent ? GetClosestPoint(pos) : Position();
}

Vec3 Selectable::GetClosestInteractPoint(Vec3 pos, Vec3 click_pos) const {
  return type == SelectableType::InteractSurface ? click_pos : GetClosestInteractPoint(pos);
}

float Selectable::InteractDistance(Vec3 pos, float surface_handicap) const {
  // A surface whose nearest point is 1 metre off scores 3 with a handicap of 2, and loses to an
  // object at 2.5. The handicap counts against the search range as well.
  return Distance(GetClosestInteractPoint(pos), pos) + (type == SelectableType::InteractSurface ? surface_handicap : 0);
}

float Selectable::GetUseRange(Ref<PlayerCharacter> user) const { return use_range + user->interact_range; }

bool Selectable::IsInUseRange(Ref<PlayerCharacter> user) const {
  // No handicap, since this is the real reach: a `use_range` of 2 and a user's 1 allow 3 metres,
  // the limit included.
  return InteractDistance(user->Position(), 0) <= GetUseRange(user);
}

bool Selectable::IsNearCamera(float distance) const {
  const Ref<TheCamera> camera = TheCamera::Get();
  return camera && Distance(Position(), camera->GetTargetPos()) < distance;
}

Ref<Selectable> Selectable::GetByUID(const std::string& uid) {
  if (uid.empty()) return nullptr;
  const auto found = std::ranges::find_if(active_list, [&](Ref<Selectable> one) { return one->GetUID() == uid; });
  return found == active_list.end() ? nullptr : *found;
}

Ref<Selectable> Selectable::GetNearest(Vec3 pos, float range) {
  return NearestActive(range, [pos](const Selectable& one) { return Distance(one.Position(), pos); });
}

Ref<Selectable> Selectable::GetNearestHover(Vec3 pos, float range) {
  return NearestActive(
      range, [pos](const Selectable& one) { return one.is_hovered ? Distance(one.Position(), pos) : kInfinity; });
}

Ref<Selectable> Selectable::GetNearestAutoInteract(Vec3 pos, float range) {
  return NearestActive(range, [pos](const Selectable& one) {
    // An object with neither an `onUse` listener nor an action is ruled out, however near it is.
    return one.CanAutoInteract() ? one.InteractDistance(pos, kSurfaceHandicapToUse) : kInfinity;
  });
}

Ref<Selectable> Selectable::GetNearestGroup(Ref<GroupData> group, Vec3 pos, float range) {
  return GetNearestGroup(Groups{group}, pos, range);
}

Ref<Selectable> Selectable::GetNearestGroup(const Groups& wanted, Vec3 pos, float range) {
  return NearestActive(range, [&](const Selectable& one) {
    return one.HasGroup(wanted) ? one.InteractDistance(pos, kSurfaceHandicapInGroup) : kInfinity;
  });
}

Ref<Selectable> Selectable::GetNearestRaycast(float range) {
  const Vec3 eye = TheCamera::Get()->Position();
  // The candidates come from the mouse controls, not from `active_list`, and the range is counted
  // from the camera, not from the player.
  return NearestOf(PlayerControlsMouse::Get()->GetRaycastList(), range,
                   [eye](const Selectable& one) { return Distance(one.Position(), eye); });
}

}  // namespace Thornvale
