/*
 * Scatters one biome over the ground inside a collider placed in the scene, either on request or
 * on the first frame in Runtime mode. A world seed goes in, the inherited scattering places the
 * objects and gives them ids, and the world seed is written to the player's data.
 */
#include "worldgen/biome_generator.h"

#include "data/save/player_data.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "survival/tools/physics_tool.h"
#include "worldgen/biome_data.h"

namespace Thornvale::WorldGen {

using namespace engine;

ENGINE_REGISTER(BiomeGenerator);

void BiomeGenerator::Describe(Type<BiomeGenerator>& type) {
  type.Order(kGeneratorOrder);
  type.Field("data", &BiomeGenerator::data).Required();
  type.Field("mode", &BiomeGenerator::mode);
  type.Field("zone", &BiomeGenerator::zone).Required();
  type.Field("seed", &BiomeGenerator::seed);
  type.Field("iterations", &BiomeGenerator::iterations);
  type.Field("floor_layer", &BiomeGenerator::floor_layer);
}

void BiomeGenerator::OnFirstFrame() {
  // The zone only marks out the area; switched off, it can still be measured.
  zone->SetEnabled(false);
  if (mode == WorldGeneratorMode::Runtime) BuildUnseen([this] { GeneratedOrLoadWorld(); });
}

void BiomeGenerator::GenerateRandomWorld(int wseed) {
  world_seed = wseed;
  // Added to the authored seed, not to the last result, so repeated calls do not pile up: an
  // authored 5 gives 105 for world 100, then 205 for world 200. It must be set before the next two
  // calls, which seed their draws from it.
  seed = WrappingAdd(original_seed, wseed);
  GenerateBiomeObjects();
  GenerateBiomeUID();
  SaveWorld();
  Random::Reseed();
}

void BiomeGenerator::SaveWorld() const { PlayerData::Get()->world_seed = world_seed; }

bool BiomeGenerator::IsInsideZone(Vec3 pos) const { return zone->ClosestPoint(pos) == pos; }

bool BiomeGenerator::IsNearEdge(Vec3 pos, float size) const {
  if (size < kLeastEdgeSize) return false;
  const Vec3 inward = Normalized(Flat(GetBounds().ClosestPoint(pos) - pos));
  return !IsInsideZone(pos + inward * size);
}

// Being the ground, the zone's object is spared when the scattered objects are cleared; without a
// zone nothing is scattered.
Ref<SceneObject> BiomeGenerator::GetGround() const { return zone ? zone->Owner() : nullptr; }

Bounds BiomeGenerator::GetBounds() const { return zone->WorldBounds(); }

// The area of the bounding box, not of the collider's outline: a round zone 20 metres across
// counts as 400 square metres.
float BiomeGenerator::GetArea() const {
  const Vec3 size = GetBounds().Size();
  return size.x * size.z;
}

std::optional<Vec3> BiomeGenerator::FindSpot(float x, float z) const {
  const Bounds bounds = GetBounds();
  const auto ground = PhysicsTool::FindGroundPosition({x, bounds.Center().y, z}, bounds.Extents().y, floor_layer);
  return ground && IsInsideZone(*ground) ? ground : std::nullopt;
}

}  // namespace Thornvale::WorldGen
