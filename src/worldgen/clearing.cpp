/*
 * Tells whether a position lies within the circle of some existing clearing, measured flat so that
 * height plays no part; the rim itself is not covered.
 */
#include "worldgen/clearing.h"

#include "engine/prelude.h"

namespace Thornvale::WorldGen {

using namespace engine;

ENGINE_REGISTER(Clearing);

void Clearing::Describe(Type<Clearing>& type) { type.Field("radius", &Clearing::radius); }

bool Clearing::AnyCovers(Vec3 pos) {
  return std::ranges::any_of(
      GetAll(), [pos](Ref<Clearing> clearing) { return Length(Flat(pos - clearing->Position())) < clearing->radius; });
}

}  // namespace Thornvale::WorldGen
