/*
 * Stamps a pooled object, once, with the id that leads it back to its pool; a second attempt logs
 * an error and leaves the first id in place.
 */
#include "fps/core/pools/poolable_object.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(PoolableObject);

void PoolableObject::Describe(Type<PoolableObject>& type) {
  type.Field("OnUseEvent", &PoolableObject::OnUseEvent);
  type.Field("OnReleasedEvent", &PoolableObject::OnReleasedEvent);
}

void PoolableObject::Init(std::string poolId) {
  if (m_Initialized) {
    Log::Error("You are attempting to initialize a poolable object, but it's already initialized!!");
    return;
  }
  m_PoolId = std::move(poolId);
  m_Initialized = true;
}

}  // namespace Brackfell
