#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/scene/component.h"
#include "worldgen/generation.h"

namespace engine {
class Material;
}

namespace Thornvale {
class GroupData;
class SAction;
}  // namespace Thornvale

namespace Thornvale::WorldGen {

class BiomeData;
class BiomeZone;
struct VoronoiCell;

/// Builds a walled, square map of biome zones from one seed, which is all that the save keeps of it. Saved worlds
/// therefore depend on the order of every random draw made here.
class WorldGenerator : public engine::Component {
 public:
  WorldGeneratorMode mode = WorldGeneratorMode::Editor;
  int seed = 0;          ///< Of the last build.
  float map_size = 200;  ///< Metres from the origin to each wall.
  float nb_zones = 100;
  std::vector<engine::Ref<BiomeData>> biomes;
  int iterations = 1000;  ///< Attempts for each group of each zone.
  engine::Ref<engine::Material> walls_mat;
  engine::Ref<SAction> water_action;  ///< Offered by every water zone.
  engine::Ref<GroupData> water_group;

  engine::Event<> afterWorldGen;

  static void Describe(engine::Type<WorldGenerator>& type);
  static engine::Ref<WorldGenerator> Get();

  void GeneratedOrLoadWorld() { GenerateRandomWorld(ChooseWorldSeed()); }
  void GenerateRandomWorld() { GenerateRandomWorld(DrawWorldSeed()); }
  void GenerateRandomWorld(int world_seed);

  // The steps of a build, in their order.

  void GenerateZones();
  /// Gives a starting biome to the zone nearest to the player, and to any water that reaches into a `Clearing`.
  void FixStartingZone();
  void GenerateAllTerrain();
  void GenerateWalls();
  void GenerateAllBiomesObjects();
  void GenerateAllUID();
  void GenerateNavmesh();
  void SaveWorld() const;

  void ClearWorld();
  void ClearTerrain();
  void ClearAllBiomes();

  bool AreZonesGenerated() const { return !zones.empty() && world; }
  const std::vector<engine::Ref<BiomeZone>>& Zones() const { return zones; }
  /// Nothing when the draw falls on no biome: the table is empty, weighs nothing, or the draw is its very total.
  engine::Ref<BiomeData> GetRandomBiome() const;

 private:
  void OnFirstFrame() override;

  engine::Ref<BiomeZone> AddZone(const VoronoiCell& cell);
  engine::Ref<engine::SceneObject> AddEdgePoint(engine::Vec3 pos);
  engine::Ref<engine::SceneObject> GenerateWall(engine::Vec3 edge_pos, engine::Vec3 size) const;
  void ClearWalls();

  engine::Ref<engine::SceneObject> world;
  std::vector<engine::Ref<BiomeZone>> zones;
  std::vector<engine::Ref<engine::SceneObject>> walls;
  std::map<std::tuple<float, float>, engine::Ref<engine::SceneObject>> points_link;  ///< Zones' corners by x and z.

  static inline engine::Ref<WorldGenerator> _instance;
};

}  // namespace Thornvale::WorldGen
