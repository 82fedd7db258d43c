/*
 * Schedules its owner's destruction on the first frame, lifetime seconds ahead, so it keeps no
 * timer.
 */
#include "world/effects/spawn_fx.h"

#include "engine/prelude.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(SpawnFX);

void SpawnFX::Describe(Type<SpawnFX>& type) { type.Field("lifetime", &SpawnFX::lifetime); }

void SpawnFX::OnFirstFrame() { Destroy(Owner(), lifetime); }

}  // namespace Thornvale
