/*
 * Tracks overlaps that involve a trigger and tells listeners when they begin or end. `Stir` queues
 * changed colliders, `FindCrossings` compares their present overlaps with the remembered ones, and
 * `Report` runs the listeners afterwards. Overlaps are remembered on both proxies, and the two
 * lists must always agree.
 */
#include "engine/physics/backend/trigger_tracker.h"

#include <algorithm>

#include "engine/physics/backend/notify.h"
#include "engine/physics/backend/world.h"
#include "engine/physics/contact_listeners.h"

namespace engine::physics {
namespace {

bool CanTrigger(const ColliderProxy& a, const ColliderProxy& b) {
  if (!a.collider.IsTrigger() && !b.collider.IsTrigger()) return false;
  // Two colliders without a body don't count as sharing one. The owner test also keeps a collider
  // from overlapping itself.
  const bool belong_together = a.collider.Owner() == b.collider.Owner() || (a.body && a.body == b.body);
  return !belong_together && a.Interacts(b);
}

bool Overlap(const ColliderProxy& a, const ColliderProxy& b) {
  if (a.solid->IsConvex()) return b.solid->Overlaps(b.Pose(), a.solid->AsConvex(a.Pose()));
  // Swaps the sides when just the second is convex, which recurses once at most. Two triangle
  // meshes never overlap.
  return b.solid->IsConvex() && Overlap(b, a);
}

std::vector<ColliderProxy*> FindOverlaps(World& world, const ColliderProxy& collider) {
  std::vector<ColliderProxy*> overlaps;
  world.ForEachIn(collider.Box(), [&](ColliderProxy& other) {
    if (CanTrigger(collider, other) && Overlap(collider, other)) overlaps.push_back(&other);
  });
  // Makes the order of reports independent of how the world is searched.
  std::ranges::sort(overlaps, {}, &ColliderProxy::serial);
  return overlaps;
}

void Tell(Ref<Collider> own, Ref<Collider> other, bool entered) {
  const auto hook = entered ? &TriggerListener::OnTriggerEnter : &TriggerListener::OnTriggerExit;
  Notify<TriggerListener>(own, other, [&](TriggerListener& listener) { (listener.*hook)(other); });
}

}  // namespace

void TriggerTracker::Stir(ColliderProxy& collider) {
  // The flag keeps a collider from being queued twice before the next search.
  if (!std::exchange(collider.stirred, true)) stirred_.emplace_back(&collider.collider);
}

void TriggerTracker::Forget(ColliderProxy& collider) {
  // The others hold plain pointers to this collider, which must go before it does.
  for (ColliderProxy* other : collider.overlaps) std::erase(other->overlaps, &collider);
  collider.overlaps.clear();
}

std::vector<TriggerTracker::Crossing> TriggerTracker::FindCrossings(World& world) {
  std::vector<Crossing> crossings;
  for (const Ref<Collider>& collider : stirred_) {
    if (!collider) continue;
    ColliderProxy& proxy = collider->Proxy();
    // Cleared even when the collider is out of the world; otherwise `Stir` would never queue it
    // again.
    proxy.stirred = false;
    if (!proxy.IsInWorld()) continue;

    std::vector<ColliderProxy*> now = FindOverlaps(world, proxy);
    for (ColliderProxy* other : proxy.overlaps) {
      if (std::ranges::count(now, other) > 0) continue;
      // Updating the other side at once means that, if it is stirred too, it finds nothing new and
      // the pair is reported once.
      std::erase(other->overlaps, &proxy);
      crossings.push_back({collider, &other->collider, /*entered=*/false});
    }
    for (ColliderProxy* other : now) {
      if (std::ranges::count(proxy.overlaps, other) > 0) continue;
      other->overlaps.push_back(&proxy);
      crossings.push_back({collider, &other->collider, /*entered=*/true});
    }
    // Replaced after both loops, as they compare against the old list.
    proxy.overlaps = std::move(now);
  }
  stirred_.clear();
  return crossings;
}

void TriggerTracker::Report(const std::vector<Crossing>& crossings) {
  for (const Crossing& crossing : crossings) {
    if (!AreEnabled(crossing.first, crossing.second)) continue;
    Tell(crossing.first, crossing.second, crossing.entered);
    Tell(crossing.second, crossing.first, crossing.entered);
  }
}

}  // namespace engine::physics
