/*
 * Leaves the damage unread, so hits of any strength log alike.
 */
#include "scenes/combat/damage_probe.h"

#include "engine/prelude.h"

using namespace engine;

ENGINE_REGISTER(test);

void test::TakeDamage(Brackfell::DamageInfo) { Log::Info("{}", Owner()->GetName()); }
