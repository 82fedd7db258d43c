#include "worldgen/world_generator.h"

#include <set>

#include "data/save/player_data.h"
#include "data/save/unique_id.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "support/fixture.h"
#include "worldgen/biome_data.h"
#include "worldgen/biome_generator.h"
#include "worldgen/biome_zone.h"
#include "worldgen/world_gen_object.h"
#include "worldgen/world_gen_tool.h"

namespace Thornvale::WorldGen {
namespace {

using namespace engine;
using namespace support;

class Generator : public testing::Test {
 protected:
  void SetUp() override {
    WriteContent("templates/post.yaml", "{name: Post, components: {UniqueID: {}, WorldGenObject: {size: 0.5}}}");
    WriteContent(
        "templates/reed.yaml",
        "{name: Reed, components: {WorldGenObject: {size: 0.5, size_group: 0, type: NearEdge, edge_dist: 2}}}");
    WriteContent("templates/oak.yaml", "{name: Oak, components: {WorldGenObject: {type: AvoidEdge, edge_dist: 4}}}");
    WriteContent("resources/land.yaml", R"(
{class: BiomeData, id: land, probability: 1, starting_zone: true, spawns: [
  {density: 20, variance: 100, random_rotation: true, random_scale: 0.2, spawns: [[post, 1]]},
  {density: 20, variance: 100, spawns: [[reed, 1], [oak, 1]]}]})");
    WriteContent("resources/lake.yaml", "{class: BiomeData, id: lake, probability: 3, is_water: true}");
  }

  static Ref<WorldGenerator> BuildGenerator() {
    return Build<WorldGenerator>(R"(
components:
  WorldGenerator: {map_size: 40, nb_zones: 12, biomes: [land, lake], water_action: actions/喝水, water_group: groups/水源})");
  }

  /// The uid and pose of everything that the save could remember.
  static std::vector<std::string> Census() {
    std::vector<std::string> lines;
    for (const auto id : Scene::FindAll<UniqueID>()) {
      lines.push_back(fmt::format("{} {} {} {} {}", id->unique_id, id->Position().x, id->Position().z,
                                  id->Owner()->EulerAngles().y, id->Owner()->LocalScale().x));
    }
    return lines;
  }
};

TEST_F(Generator, TheSavedSeedRebuildsTheSameWorldButNotTheSameLaterDraws) {
  const auto generator = BuildGenerator();
  generator->GeneratedOrLoadWorld();
  EXPECT_EQ(PlayerData::Get()->world_seed, generator->seed);
  const auto first = Census();
  const std::string next_uid = UniqueID::GenerateUniqueID();
  ASSERT_GT(first.size(), 5U);
  EXPECT_EQ(first[0].find('_'), std::string::npos) << "an object with no data row has no prefix";

  generator->GeneratedOrLoadWorld();
  EXPECT_EQ(Census(), first);
  EXPECT_NE(UniqueID::GenerateUniqueID(), next_uid);
  generator->GenerateRandomWorld();
  EXPECT_NE(Census(), first);
}

TEST_F(Generator, ObjectsKeepTheirCountsDistancesAndBorderRules) {
  const auto generator = BuildGenerator();
  generator->biomes.pop_back();
  generator->GenerateRandomWorld(5);
  std::set<std::string> kinds;
  for (const auto zone : generator->Zones()) {
    const int most = RoundToInt(WorldGenTool::AreaSizePolygon(zone->Polygon()) / 50) + 1;
    EXPECT_LE(zone->Owner()->Child(1)->ChildCount(), most);
    const auto objects = zone->GetComponentsInChildren<WorldGenObject>();
    for (const auto object : objects) {
      const std::string& kind = *kinds.insert(object->Owner()->GetName()).first;
      const Vec3 pos = object->Position();
      EXPECT_TRUE(zone->IsInsideZone(pos));
      EXPECT_FALSE(zone->IsNearPolyEdge(pos, kind == "Oak" ? 4 : 0.5F));
      EXPECT_TRUE(kind != "Reed" || zone->IsNearPolyEdge(pos, 2));
      for (const auto other : objects) {
        const bool same_group = other->Owner()->Parent() == object->Owner()->Parent();
        const float least = same_group ? 2.5F : object->size + other->size;
        EXPECT_TRUE(other == object || Distance(pos, other->Position()) >= least);
      }
    }
  }
  EXPECT_EQ(kinds.size(), 3U);
}

TEST_F(Generator, AClearingIsAlwaysDryEmptyAndWalkableAndWallsCloseTheMap) {
  const Vec3 center(15, 0, 15);
  Build("{position: [15, 0, 15], components: {Clearing: {radius: 6}}}");
  const auto generator = BuildGenerator();
  for (int seed = 1; seed <= 8; ++seed) {
    generator->GenerateRandomWorld(seed);
    for (const Vec3& side : {kLeft, kRight, kForward, kBack}) {
      const Vec3 rim = center + side * 5.0F;
      EXPECT_EQ(Physics::Raycast({rim + kUp * 9.0F, kDown}, 10)->collider->Owner()->Layer(), 9);
      EXPECT_TRUE(Navigation::NearestPoint(rim, 0.3F));
      EXPECT_NEAR(Physics::Raycast({kUp * 8.0F, side}, 100)->distance, 40, 0.01);
    }
    for (const auto object : Scene::FindAll<WorldGenObject>()) EXPECT_GE(Distance(object->Position(), center), 6);
  }
}

TEST_F(Generator, ASingleZoneScattersOnItsFloorByItsOwnSeed) {
  Build("{layer: 9, position: [-10, 1, 0], components: {BoxCollider: {size: [20, 2, 60]}}}");
  const auto census_of = [](int own_seed) {
    const auto meadow = Build<BiomeGenerator>(fmt::format(R"(
components: {{BiomeGenerator: {{data: land, zone: ./Zone, seed: {}}}}}
children: [{{name: Zone, components: {{SphereCollider: {{radius: 15, trigger: true}}}}}}])",
                                                          own_seed));
    Step();
    meadow->GenerateRandomWorld(99);
    for (const auto object : meadow->GetComponentsInChildren<WorldGenObject>()) {
      EXPECT_NEAR(object->Position().y, 2, 1e-3);
      EXPECT_LE(object->Position().x, 0);
      EXPECT_LE(Length(object->Position()), 15);
    }
    auto census = Census();
    DestroyImmediately(meadow->Owner());
    return census;
  };
  const auto first = census_of(1);
  EXPECT_GT(first.size(), 5U);
  EXPECT_EQ(census_of(1), first);
  EXPECT_NE(census_of(50), first);
  EXPECT_EQ(PlayerData::Get()->world_seed, 99);
}

}  // namespace
}  // namespace Thornvale::WorldGen
