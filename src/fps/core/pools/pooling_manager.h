#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "fps/core/entity/singleton.h"
#include "fps/core/pools/object_pool.h"

namespace Brackfell {

class PoolableObject;

/// Keeps a combat scene's pools of short-lived objects, and takes objects back when their time is up.
class PoolingManager : public Singleton<PoolingManager> {
 public:
  /// The id under which `GetObject` looks for a template's pool.
  static std::string PoolIdOf(engine::Ref<engine::SceneObject> original);

  /// A pool that exists already is answered as it is.
  ObjectPool& CreatePool(engine::Ref<engine::SceneObject> original, int minSize, int maxSize, bool autoShrink,
                         const std::string& poolId, float autoReleaseDelay = engine::kInfinity);

  /// Nothing if there is no such pool.
  engine::Ref<PoolableObject> GetObject(const std::string& poolId, const engine::Placement& placement = {});
  engine::Ref<PoolableObject> GetObject(const std::string& poolId, engine::Vec3 position, engine::Quat rotation,
                                        engine::Ref<engine::SceneObject> parent = nullptr);
  /// From the template's pool. One that is made here, on first use, takes nothing back by itself.
  engine::Ref<PoolableObject> GetObject(engine::Ref<engine::SceneObject> original, engine::Vec3 position,
                                        engine::Quat rotation, engine::Ref<engine::SceneObject> parent = nullptr);

  bool ReleaseObject(engine::Ref<PoolableObject> object);
  void QueueObjectRelease(engine::Ref<PoolableObject> object, float delay);
  void CancelObjectRelease(engine::Ref<PoolableObject> object);

 private:
  void OnFrame() override;

  std::unordered_map<std::string, ObjectPool> m_Pools;
  std::map<float, engine::Ref<PoolableObject>> m_ObjectsToRelease;  ///< By game time.
};

}  // namespace Brackfell
