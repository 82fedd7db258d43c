/*
 * Registers the component with the engine and ties its four fields to the names by which the
 * engine can find them.
 */
#include "worldgen/world_gen_object.h"

#include "engine/prelude.h"

namespace Thornvale::WorldGen {

ENGINE_REGISTER(WorldGenObject);

void WorldGenObject::Describe(engine::Type<WorldGenObject>& description) {
  description.Field("size", &WorldGenObject::size);
  description.Field("size_group", &WorldGenObject::size_group);
  description.Field("type", &WorldGenObject::type);
  description.Field("edge_dist", &WorldGenObject::edge_dist);
}

}  // namespace Thornvale::WorldGen
