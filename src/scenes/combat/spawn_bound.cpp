/*
 * Registers the marker component with the engine; it has no behaviour.
 */
#include "scenes/combat/spawn_bound.h"

#include "engine/reflect/type.h"

ENGINE_REGISTER(SpawnBound);
