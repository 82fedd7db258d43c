/*
 * Digging kills the `Destructible` on the same object, which must exist.
 */
#include "world/zones/dig_spot.h"

#include "engine/prelude.h"
#include "world/objects/destructible.h"

namespace Thornvale {

ENGINE_REGISTER(DigSpot);

void DigSpot::Dig() { GetComponent<Destructible>()->Kill(); }

}  // namespace Thornvale
