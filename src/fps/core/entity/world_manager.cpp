#include "fps/core/entity/world_manager.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(WorldManager);

void WorldManager::Describe(Type<WorldManager>& type) {
  type.Field("m_NorthAngleDirection", &WorldManager::m_NorthAngleDirection);
}

Vec3 WorldManager::GetNorthDirection() const { return AngleAxis(m_NorthAngleDirection, kUp) * kForward; }

}  // namespace Brackfell
