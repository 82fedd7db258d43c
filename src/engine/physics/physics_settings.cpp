/*
 * Registers the settings with the reflection system and names their fields; an exemption is
 * described with both of its layer sets required.
 */
#include "engine/physics/physics_settings.h"

#include "engine/reflect/type.h"

namespace engine {

ENGINE_REGISTER(PhysicsSettings);

void PhysicsSettings::Exemption::Describe(Type<Exemption>& type) {
  type.Field("layers", &Exemption::layers).Required();
  type.Field("pass_through", &Exemption::pass_through).Required();
}

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) { type.Field("ignore", &PhysicsSettings::ignore); }

}  // namespace engine
