/*
 * Routes requests for pooled objects to the pool with the matching id, and sends objects back by
 * the id they carry. It also keeps the timed releases of all its pools, ordered by due time. Each
 * frame it carries out at most one due release and then lets every pool shrink.
 */
#include "fps/core/pools/pooling_manager.h"

#include "engine/prelude.h"
#include "fps/core/pools/poolable_object.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr int kUsualMinSize = 10;
constexpr int kUsualMaxSize = 30;
constexpr float kLeastStagger = 0.05F;  ///< Seconds.
constexpr float kMostStagger = 0.5F;    ///< Seconds.

}  // namespace

ENGINE_REGISTER(PoolingManager);

// The id comes from the instance, so two different originals get separate pools.
std::string PoolingManager::PoolIdOf(Ref<SceneObject> original) { return std::to_string(original.InstanceId()); }

ObjectPool& PoolingManager::CreatePool(Ref<SceneObject> original, int minSize, int maxSize, bool autoShrink,
                                       const std::string& poolId, float autoReleaseDelay) {
  // For a known id nothing is constructed and the sizes and delay passed in are ignored. The
  // returned reference survives later insertions, since an unordered_map doesn't move its elements
  // when it grows.
  return m_Pools.try_emplace(poolId, poolId, original, minSize, maxSize, autoShrink, autoReleaseDelay, *this)
      .first->second;
}

Ref<PoolableObject> PoolingManager::GetObject(const std::string& poolId, const Placement& placement) {
  const auto found = m_Pools.find(poolId);
  return found == m_Pools.end() ? nullptr : found->second.GetObject(placement);
}

Ref<PoolableObject> PoolingManager::GetObject(const std::string& poolId, Vec3 position, Quat rotation,
                                              Ref<SceneObject> parent) {
  return GetObject(poolId, {parent, position, rotation});
}

Ref<PoolableObject> PoolingManager::GetObject(Ref<SceneObject> original, Vec3 position, Quat rotation,
                                              Ref<SceneObject> parent) {
  if (!original) return nullptr;
  return CreatePool(original, kUsualMinSize, kUsualMaxSize, true, PoolIdOf(original))
      .GetObject({parent, position, rotation});
}

bool PoolingManager::ReleaseObject(Ref<PoolableObject> object) {
  if (!object) return false;
  const auto found = m_Pools.find(object->PoolId());
  if (found != m_Pools.end()) return found->second.TryPoolObject(object);
  Log::Info("key not found: {}", object->PoolId());
  return false;
}

void PoolingManager::QueueObjectRelease(Ref<PoolableObject> object, float delay) {
  float time = Time::Now() + delay;
  // Due times are the map's keys, so two objects can't share one. If 15 is taken, the second
  // release falls between 15.05 and 15.5.
  if (m_ObjectsToRelease.contains(time)) time += Random::Range(kLeastStagger, kMostStagger);
  m_ObjectsToRelease.try_emplace(time, object);
}

void PoolingManager::CancelObjectRelease(Ref<PoolableObject> object) {
  // The map is ordered by time, not by object, so the whole of it is searched.
  std::erase_if(m_ObjectsToRelease, [object](const auto& entry) { return entry.second == object; });
}

void PoolingManager::OnFrame() {
  if (!m_ObjectsToRelease.empty() && m_ObjectsToRelease.begin()->first < Time::Now()) {
    // The entry leaves the map before the release, which itself cancels entries for the object.
    // Releases that fall due together are spread over the following frames.
    ReleaseObject(m_ObjectsToRelease.extract(m_ObjectsToRelease.begin()).mapped());
  }
  for (auto& [id, pool] : m_Pools) pool.Shrink();
}

}  // namespace Brackfell
