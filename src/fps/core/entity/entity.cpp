/*
 * Collects an entity's hitboxes at its first frame and then starts the entity components on and
 * below it.
 */
#include "fps/core/entity/entity.h"

#include "engine/prelude.h"
#include "fps/core/damage/hitbox.h"
#include "fps/core/entity/entity_component.h"
#include "fps/core/items/inventory.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(Entity);

void Entity::Describe(Type<Entity>& type) { type.Field("m_Inventory", &Entity::m_Inventory); }

void Entity::OnFirstFrame() {
  // Filled before the loop, so that `OnEntityStart` can already read the hitboxes.
  Hitboxes = GetComponentsInChildren<Hitbox>();
  for (const auto component : GetComponentsInChildren<EntityComponent>(Inactive::kInclude)) {
    if (component) Guarded(*component, [&] { component->OnEntityStart(); });
  }
}

}  // namespace Brackfell
