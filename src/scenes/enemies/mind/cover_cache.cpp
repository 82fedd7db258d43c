/*
 * Collects the free places at covers around an observer, nearest first. Reset empties the list,
 * finds cover colliders by a sphere query and hands candidate places to Consider, which drops
 * those too far or taken and may shift a place along a low cover. The results are a snapshot and
 * do not follow later moves.
 */
#include "scenes/enemies/mind/cover_cache.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "scenes/enemies/cover/cover.h"
#include "scenes/enemies/cover/cover_search.h"
#include "scenes/enemies/layers.h"
#include "scenes/enemies/mind/ai_util.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kBodyRadius = 0.3F;
constexpr float kElbowRoom = 3;
constexpr float kShuffleStep = 0.5F;

}  // namespace

void CoverCache::Reset(Vec3 observer, float maxDistance, bool detailedPositions) {
  Items.clear();
  for (const Ref<Collider> collider : Physics::OverlapSphere(observer, maxDistance, Layers::Cover)) {
    const Ref<Cover> cover = CoverSearch::GetCover(collider->Owner());
    if (!cover) continue;
    if (!cover->IsTall() || !detailedPositions) {
      Consider(*cover, cover->ClosestPointTo(observer, kBodyRadius, kBodyRadius), 0, observer, maxDistance);
      continue;
    }
    for (const int side : {kLeftSide, kRightSide}) {
      // Out from the face, where a body can stand.
      const Vec3 place = cover->ClosestPointTo(cover->Corner(side, 0), kBodyRadius, kBodyRadius);
      // An end that is not open offers no place, so a tall cover gives two, one or none.
      if (cover->IsOpen(side)) Consider(*cover, place, side, observer, maxDistance);
    }
  }
  std::ranges::stable_sort(Items, {}, &CoverItem::Distance);
}

void CoverCache::Consider(Cover& cover, Vec3 position, int direction, Vec3 observer, float maxDistance) {
  position.y = cover.Bottom();
  const float distance = Distance(observer, position);
  // The sphere query only tells that the collider reaches into range; the place itself may still
  // lie outside.
  if (distance > maxDistance) return;
  // Shifts lead along the cover away from the observer: a place to its right moves further right.
  const Vec3 step = (Dot(position - observer, cover.Right()) > 0 ? cover.Right() : cover.Left()) * kShuffleStep;
  // With no newcomer named, every user within 3 units blocks. If one stands exactly at the first
  // place of a long low cover, steps of 0.5 up to 3.0 are still taken and 3.5 is free.
  while (!AIUtil::IsCoverPositionFree(cover, position, kElbowRoom, nullptr)) {
    position += step;
    // A tall cover's place is tied to its end, so it is given up rather than shifted; a low cover
    // is given up once the place is no longer in front of it.
    if (cover.IsTall() || !cover.IsInFront(position, false)) return;
  }
  Items.push_back({distance, direction, &cover, position});
}

}  // namespace Mirelock
