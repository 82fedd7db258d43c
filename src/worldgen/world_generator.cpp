/*
 * Builds the whole map from one seed. `GenerateZones` seeds the global generator, turns the
 * Voronoi cells into zones and corrects the biomes around the start; the later steps fill the same
 * `zones` with terrain and objects, wall them in and bake the navigation. Zones, walls and a newly
 * made navigation surface hang below `world`, while the corner points hang below the owner. Steps
 * that draw random numbers must keep their order, or a saved seed would give another map.
 */
#include "worldgen/world_generator.h"

#include "data/actions/s_action.h"
#include "data/items/group_data.h"
#include "data/save/player_data.h"
#include "engine/math/weighted_draw.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "survival/player/player_character.h"
#include "world/objects/world_helpers.h"
#include "worldgen/biome_data.h"
#include "worldgen/biome_zone.h"
#include "worldgen/clearing.h"
#include "worldgen/voronoi.h"
#include "worldgen/world_gen_tool.h"

namespace Thornvale::WorldGen {

using namespace engine;

ENGINE_REGISTER(WorldGenerator);

namespace {

constexpr float kWallThickness = 20;      // metres
constexpr float kWallHeight = 20;         // metres, half of it below the ground
constexpr float kStartSearchRange = 999;  // metres

Vec3 ToWorld(Point point) { return {static_cast<float>(point.x), 0, static_cast<float>(point.y)}; }

bool ReachesIntoClearing(const BiomeZone& zone) {
  return std::ranges::any_of(Clearing::GetAll(), [&zone](Ref<Clearing> clearing) {
    return WorldGenTool::IsPolygonInReach(clearing->Position(), clearing->radius, zone.Polygon());
  });
}

}  // namespace

void WorldGenerator::Describe(Type<WorldGenerator>& type) {
  type.Order(kGeneratorOrder);
  type.Field("mode", &WorldGenerator::mode);
  type.Field("seed", &WorldGenerator::seed);
  type.Field("map_size", &WorldGenerator::map_size);
  type.Field("nb_zones", &WorldGenerator::nb_zones);
  type.Field("biomes", &WorldGenerator::biomes);
  type.Field("iterations", &WorldGenerator::iterations);
  type.Field("walls_mat", &WorldGenerator::walls_mat);
  type.Field("water_action", &WorldGenerator::water_action);
  type.Field("water_group", &WorldGenerator::water_group);
  type.Field("afterWorldGen", &WorldGenerator::afterWorldGen);
}

Ref<WorldGenerator> WorldGenerator::Get() {
  // Searches the scene again once the remembered generator is gone.
  if (!_instance) _instance = Scene::Find<WorldGenerator>();
  return _instance;
}

void WorldGenerator::OnFirstFrame() {
  // In another mode nothing is built until someone calls for it.
  if (mode == WorldGeneratorMode::Runtime) BuildUnseen([this] { GeneratedOrLoadWorld(); });
}

void WorldGenerator::GenerateRandomWorld(int world_seed) {
  // Must be set before the steps run: `GenerateZones` seeds the generator from it and `SaveWorld`
  // stores it.
  seed = world_seed;
  GenerateZones();
  GenerateAllTerrain();
  GenerateWalls();
  GenerateAllBiomesObjects();
  GenerateAllUID();
  GenerateNavmesh();
  SaveWorld();
  // Otherwise every load would replay the same draws, and new uids would repeat saved ones.
  Random::Reseed();
  // Comes after the reseeding, so that what listeners draw does not repeat with the seed.
  afterWorldGen.Invoke();
}

void WorldGenerator::GenerateZones() {
  // Checked before anything is cleared, so a failure leaves the present world standing. `AddZone`
  // also relies on there being a last biome.
  if (biomes.empty()) throw Error("a world cannot be generated without biomes");
  ClearWorld();
  Random::Seed(seed);
  Voronoi::Generate(map_size, nb_zones);
  world = SceneObject::Create("World");
  for (const VoronoiCell& cell : Voronoi::cells) {
    // Cells outside the map are skipped before `AddZone` draws anything for them.
    if (cell.borderCoordinates.size() >= 3) zones.push_back(AddZone(cell));
  }
  FixStartingZone();
}

Ref<BiomeZone> WorldGenerator::AddZone(const VoronoiCell& cell) {
  const auto object = SceneObject::Create("zone", world);
  object->SetPosition(ToWorld(cell.sitePos));
  const auto zone = object->AddComponent<BiomeZone>();
  // A draw that falls past the table, as one of the very total can, still gives the zone land.
  const Ref<BiomeData> drawn = GetRandomBiome();
  zone->SetBiome(drawn ? drawn : biomes.back());
  // Drawn after the biome. Swapping the two draws would change every world that a saved seed
  // stands for.
  zone->seed = DrawAnySeed();
  std::vector<Ref<SceneObject>> points;
  for (const Point& corner : cell.borderCoordinates) points.push_back(AddEdgePoint(ToWorld(corner)));
  zone->SetPoints(std::move(points));
  return zone;
}

Ref<SceneObject> WorldGenerator::AddEdgePoint(Vec3 pos) {
  // Neighbouring zones share one object for a common corner. The reference is to the map's own
  // slot, so filling it below also records the point. Corners are the same when x and z are equal
  // as floats.
  Ref<SceneObject>& point = points_link[{pos.x, pos.z}];
  if (!point) {
    point = SceneObject::Create("edge", Owner());
    point->SetPosition(pos);
  }
  return point;
}

Ref<BiomeData> WorldGenerator::GetRandomBiome() const {
  const auto* drawn = DrawWeighted(biomes, [](Ref<BiomeData> biome) { return biome->probability; });
  return drawn ? *drawn : nullptr;
}

void WorldGenerator::FixStartingZone() {
  std::vector<Ref<BiomeData>> starting = biomes;
  // Biomes that may start a game stay. If there are none, the zones keep what they drew.
  std::erase_if(starting, [](Ref<BiomeData> biome) { return !biome->starting_zone; });
  // Picked before looking at the zones, so the draw is made even if the nearest zone needs no
  // change. The same pick serves all the zones corrected here.
  const Ref<BiomeData> pick = Random::Pick(starting);
  if (!pick) return;

  const auto player = PlayerCharacter::GetFirst();
  const Vec3 start = player ? player->Position() : kZero;
  const auto nearest =
      NearestOf(zones, kStartSearchRange, [start](const BiomeZone& zone) { return Distance(zone.Position(), start); });
  if (nearest && !nearest->data->starting_zone) nearest->SetBiome(pick);
  for (const auto zone : zones) {
    // This looks at the nearest zone as well, so even a starting biome is replaced there if it is
    // water that reaches into a clearing.
    if (zone->data->is_water && ReachesIntoClearing(*zone)) zone->SetBiome(pick);
  }
}

void WorldGenerator::GenerateAllTerrain() {
  if (!AreZonesGenerated()) return;
  for (const auto zone : zones) zone->GenerateTerrain();
}

void WorldGenerator::GenerateWalls() {
  if (!AreZonesGenerated()) return;
  // Lets this step be repeated without doubling the walls.
  ClearWalls();
  // The east and west walls are longer, and close the corners.
  const Vec3 along_z(kWallThickness, kWallHeight, 2 * (map_size + kWallThickness));
  const Vec3 along_x(2 * map_size, kWallHeight, kWallThickness);
  walls = {GenerateWall(kRight * map_size, along_z), GenerateWall(kLeft * map_size, along_z),
           GenerateWall(kForward * map_size, along_x), GenerateWall(kBack * map_size, along_x)};
}

Ref<SceneObject> WorldGenerator::GenerateWall(Vec3 edge_pos, Vec3 size) const {
  const auto wall = SceneObject::Create("wall", world);
  wall->SetStatic(true);
  // Shifts the wall outwards by half its thickness, so that its inner face stands on the map's
  // edge: at 200 metres, a wall 20 thick is centred on 210.
  wall->SetLocalPose(edge_pos + Normalized(edge_pos) * size * 0.5F, kIdentity, size);
  wall->AddComponent<BoxCollider>();
  const auto renderer = wall->AddComponent<MeshRenderer>();
  renderer->model = Mesh::Cube();
  if (walls_mat) renderer->SetSharedMaterial(walls_mat);
  return wall;
}

void WorldGenerator::GenerateAllBiomesObjects() {
  ClearAllBiomes();
  for (const auto zone : zones) {
    // Overwrites whatever the zone had, so the generator's own setting decides.
    zone->iterations = iterations;
    zone->GenerateBiomeObjects();
  }
}

void WorldGenerator::GenerateAllUID() {
  for (const auto zone : zones) zone->GenerateBiomeUID();
}

void WorldGenerator::GenerateNavmesh() {
  auto surface = Scene::Find<NavSurface>();
  // A surface that the scene already has is used again. One made here belongs to `world` and goes
  // with it.
  if (!surface) surface = SceneObject::Create("NavMesh", world)->AddComponent<NavSurface>();
  // Comes after terrain, walls and objects in a build, so that the surface is baked with them in
  // place.
  surface->Bake();
}

void WorldGenerator::SaveWorld() const { PlayerData::Get()->world_seed = seed; }

void WorldGenerator::ClearWorld() {
  zones.clear();
  points_link.clear();
  // Removes the corner points, which are children of the owner and would outlive `world`.
  DestroyChildren(Owner());
  DestroyImmediately(world);
}

void WorldGenerator::ClearTerrain() {
  // The zones themselves stay, with their biomes and corners, so the terrain can be generated
  // again.
  for (const auto zone : zones) zone->ClearTerrain();
  ClearWalls();
}

void WorldGenerator::ClearWalls() {
  for (const auto wall : walls) DestroyImmediately(wall);
  walls.clear();
}

void WorldGenerator::ClearAllBiomes() {
  for (const auto zone : zones) zone->ClearBiomeObjects();
}

}  // namespace Thornvale::WorldGen
