#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/scene.h"

namespace engine {
class SceneObject;
}

namespace Brackfell {
class PoolingManager;
}

namespace Brackfell {

class PoolableObject;

/// Copies of one template that are handed out and taken back. A full pool hands out one that is still in use.
class ObjectPool {
 public:
  ObjectPool(std::string id, engine::Ref<engine::SceneObject> original, int minSize, int maxSize, bool autoShrink,
             float autoReleaseDelay, PoolingManager& manager);

  const std::string& Id() const { return m_Id; }
  int Size() const { return static_cast<int>(m_AvailableObjects.size() + m_InUseObjects.size()); }

  /// The object is placed before it is activated, so that its effects start in the right spot.
  engine::Ref<PoolableObject> GetObject(const engine::Placement& placement = {});
  bool TryPoolObject(engine::Ref<PoolableObject> object);
  /// Destroys one spare object, if the pool has grown and lain idle since.
  void Shrink();

 private:
  bool IsUsable() const;
  engine::Ref<PoolableObject> CreateObject() const;
  engine::Ref<PoolableObject> TakeNext();

  std::string m_Id;
  PoolingManager& manager;
  engine::Ref<engine::SceneObject> m_Template;  ///< An inactive copy of the original; empty if there was none.
  std::vector<engine::Ref<PoolableObject>> m_AvailableObjects;
  std::vector<engine::Ref<PoolableObject>> m_InUseObjects;
  int m_MinSize;
  int m_MaxSize;
  bool m_AutoShrink;
  float m_AutoReleaseDelay;  ///< Seconds; infinite for never.
  float m_LastObjectGetTime = 0;
  float m_NextShrinkTime = 0;
};

}  // namespace Brackfell
