/*
 * Hands out copies of a template and takes them back, moving each between a list of spares and a
 * list of those in use. A request takes a spare, else makes a new copy while the pool is below its
 * maximum, else takes over one in use. The manager holds the timed releases, so a release queued
 * for an earlier use must be cancelled before the object serves again.
 */
#include "fps/core/pools/object_pool.h"

#include <algorithm>
#include <utility>

#include "engine/prelude.h"
#include "fps/core/pools/poolable_object.h"
#include "fps/core/pools/pooling_manager.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kIdleTimeBeforeShrinking = 60;  ///< Seconds.
constexpr float kShrinkInterval = 0.5F;         ///< Seconds.

// The parent goes first: keeping the local pose below a new parent moves the object, so a position
// set earlier would be lost. Fields left empty keep what the object had.
void Place(SceneObject& object, const Placement& placement) {
  if (placement.parent) object.SetParent(placement.parent, Keep::kLocalPose);
  if (placement.position) object.SetPosition(*placement.position);
  if (placement.rotation) object.SetRotation(*placement.rotation);
}

}  // namespace

// The maximum is raised to at least the minimum and 1, so sizes 10 and 5 give a pool of up to 10.
// Without an original the template stays empty, and IsUsable then turns down every request.
ObjectPool::ObjectPool(std::string id, Ref<SceneObject> original, int minSize, int maxSize, bool autoShrink,
                       float autoReleaseDelay, PoolingManager& manager)
    : m_Id(std::move(id)),
      manager(manager),
      m_MinSize(minSize),
      m_MaxSize(std::max({minSize, maxSize, 1})),
      m_AutoShrink(autoShrink),
      m_AutoReleaseDelay(autoReleaseDelay) {
  if (!original) {
    Log::Error("You want to create an object pool for an object that is null!!");
    return;
  }
  // Below an inactive shelf the copy never runs, so it neither sounds nor schedules its own end.
  const auto shelf = SceneObject::Create(m_Id, manager.Owner());
  shelf->SetActive(false);
  m_Template = Instantiate(original, shelf);
  // Copies are parented to the manager, outside the shelf, so the template must itself be inactive
  // for them to start that way.
  m_Template->SetActive(false);
  for (int i = 0; i < minSize; ++i) m_AvailableObjects.push_back(CreateObject());
}

Ref<PoolableObject> ObjectPool::GetObject(const Placement& placement) {
  if (!IsUsable()) return nullptr;
  const auto object = TakeNext();
  m_LastObjectGetTime = Time::Now();
  Place(*object->Owner(), placement);
  object->Owner()->SetActive(true);
  object->OnUse();
  if (m_AutoReleaseDelay != kInfinity) manager.QueueObjectRelease(object, m_AutoReleaseDelay);
  return object;
}

bool ObjectPool::TryPoolObject(Ref<PoolableObject> object) {
  if (!IsUsable()) return false;
  if (!object) {
    Log::Error("The object you want to pool is null!!");
    return false;
  }
  if (object->PoolId() != m_Id) {
    Log::Error("You want to put an object back in this pool, but it doesn't belong here!!");
    return false;
  }
  const bool was_in_use = std::erase(m_InUseObjects, object) > 0;
  // An object that is not in use is already back, so a second release succeeds without listing it
  // twice.
  if (!was_in_use) return true;
  // A release by hand can come before the queued one, which would otherwise cut short the object's
  // next use.
  manager.CancelObjectRelease(object);
  m_AvailableObjects.push_back(object);
  // Listeners run while the object is still active and below the parent it was given.
  object->OnReleased();
  object->Owner()->SetParent(manager.Owner(), Keep::kLocalPose);
  object->Owner()->SetActive(false);
  return true;
}

void ObjectPool::Shrink() {
  const float now = Time::Now();
  // Only spares count against the minimum. With a minimum of 10 and 12 spares, two go after more
  // than 60 idle seconds, at least half a second apart.
  if (!m_AutoShrink || std::ssize(m_AvailableObjects) <= m_MinSize) return;
  if (now - m_LastObjectGetTime <= kIdleTimeBeforeShrinking || now <= m_NextShrinkTime) return;
  // The entry may be empty if its object was destroyed elsewhere; it is dropped all the same.
  if (const auto spare = m_AvailableObjects.back()) Destroy(spare->Owner());
  m_AvailableObjects.pop_back();
  m_NextShrinkTime = now + kShrinkInterval;
}

bool ObjectPool::IsUsable() const {
  if (!m_Template) Log::Error("This pool can not be used, it's not initialized properly!");
  return static_cast<bool>(m_Template);
}

Ref<PoolableObject> ObjectPool::CreateObject() const {
  const auto copy = Instantiate(m_Template, manager.Owner());
  auto object = copy->GetComponent<PoolableObject>();
  if (!object) object = copy->AddComponent<PoolableObject>();
  object->Init(m_Id);
  return object;
}

Ref<PoolableObject> ObjectPool::TakeNext() {
  // An object may have ended itself, or gone with the parent that it was given.
  std::erase(m_InUseObjects, nullptr);
  // Dead entries must go before the branches below, which dereference what they pick and count
  // both lists against the maximum.
  std::erase(m_AvailableObjects, nullptr);

  if (!m_AvailableObjects.empty()) {
    m_InUseObjects.push_back(m_AvailableObjects.back());
    m_AvailableObjects.pop_back();
  } else if (Size() < m_MaxSize) {
    m_InUseObjects.push_back(CreateObject());
  } else {
    // No spare is left and the maximum is at least 1, so the list in use can't be empty here. The
    // front entry moves to the back, where the return below expects the chosen object.
    std::swap(m_InUseObjects.front(), m_InUseObjects.back());
    manager.CancelObjectRelease(m_InUseObjects.back());
    // Switching it off lets GetObject place it while inactive and then activate it afresh.
    m_InUseObjects.back()->Owner()->SetActive(false);
  }
  return m_InUseObjects.back();
}

}  // namespace Brackfell
