/*
 * Builds small worlds from templates and biomes that the fixture writes, and checks what a seed
 * gives: zones, floors, water, walls and scattered objects. BuildGenerator makes a whole world's
 * generator, while MakeZone makes one zone with a known square border for exact measurements. A
 * zone's first child is its floor, and one child for each spawn group follows once its objects are
 * generated. Census turns the objects with a UniqueID into text, so that two worlds can be
 * compared for equality.
 */
#include "worldgen/world_generator.h"

#include <set>

#include "data/save/player_data.h"
#include "data/save/unique_id.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "support/fixture.h"
#include "world/objects/selectable.h"
#include "worldgen/biome_data.h"
#include "worldgen/biome_generator.h"
#include "worldgen/biome_zone.h"
#include "worldgen/voronoi.h"
#include "worldgen/world_gen_object.h"
#include "worldgen/world_gen_tool.h"

namespace Thornvale::WorldGen {
namespace {

using namespace engine;
using namespace support;

class Generator : public testing::Test {
 protected:
  void SetUp() override {
    // Of the three templates only the post has a UniqueID, so a census of these worlds lists the
    // posts.
    WriteContent("templates/post.yaml", "{name: Post, components: {UniqueID: {}, WorldGenObject: {size: 0.5}}}");
    WriteContent(
        "templates/reed.yaml",
        "{name: Reed, components: {WorldGenObject: {size: 0.5, size_group: 0, type: NearEdge, edge_dist: 2}}}");
    WriteContent("templates/oak.yaml", "{name: Oak, components: {WorldGenObject: {type: AvoidEdge, edge_dist: 4}}}");
    WriteContent("resources/land.yaml", R"(
{class: BiomeData, id: land, probability: 1, starting_zone: true, spawns: [
  {density: 20, variance: 100, random_rotation: true, random_scale: 0.2, spawns: [[post, 1]]},
  {density: 20, variance: 100, spawns: [[reed, 1], [oak, 1]]}]})");
    // Three times as likely as land, so a world of twelve zones can be expected to hold both.
    WriteContent("resources/lake.yaml", "{class: BiomeData, id: lake, probability: 3, is_water: true}");
  }

  /// A zone on its own, square and `half` metres from its middle to each side, that has built its floor.
  static Ref<BiomeZone> MakeZone(std::string_view biome, float half) {
    const auto zone = SceneObject::Create("zone")->AddComponent<BiomeZone>();
    zone->data = Content::Load<BiomeData>(biome);
    zone->seed = 7;
    std::vector<Ref<SceneObject>> corners;
    // The corners go round the square in order, as a border must; SetPoints has to come before
    // GenerateTerrain, which builds the floor inside them.
    for (const Vec3& corner :
         {Vec3(-half, 0, half), Vec3(half, 0, half), Vec3(half, 0, -half), Vec3(-half, 0, -half)}) {
      corners.push_back(SceneObject::Create("edge"));
      corners.back()->SetPosition(corner);
    }
    zone->SetPoints(std::move(corners));
    zone->GenerateTerrain();
    return zone;
  }

  static Ref<WorldGenerator> BuildGenerator() {
    return Build<WorldGenerator>(R"(
components:
  WorldGenerator: {map_size: 40, nb_zones: 12, biomes: [land, lake], water_action: actions/喝水, water_group: groups/水源})");
  }

  /// The uid and pose of everything that the save could remember.
  static std::vector<std::string> Census() {
    std::vector<std::string> lines;
    // The order of the search is part of the result, so two censuses are equal only if the same
    // objects are also found in the same order.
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
  // Drawn right after the world was made. If generation left Random in a state that follows from
  // the seed, the same draw after the second build would give this uid again, and new objects
  // would clash with older ones.
  const std::string next_uid = UniqueID::GenerateUniqueID();
  ASSERT_GT(first.size(), 5U);
  EXPECT_EQ(first[0].find('_'), std::string::npos) << "an object with no data row has no prefix";

  // Now the save holds a seed, so this call rebuilds from it. The first world must be gone at
  // once, or the census would list both.
  generator->GeneratedOrLoadWorld();
  EXPECT_EQ(Census(), first);
  EXPECT_NE(UniqueID::GenerateUniqueID(), next_uid);
  generator->GenerateRandomWorld();
  EXPECT_NE(Census(), first);
}

// Pinned: a change to any draw or to its order moves the worlds of existing saves, whose felled trees and taken items
// are then lost.
TEST_F(Generator, ASeedGivesTheWorldThatSavesOfItRemember) {
  const auto generator = BuildGenerator();
  generator->GenerateRandomWorld(5);
  ASSERT_EQ(generator->Zones().size(), 12U);
  EXPECT_EQ(generator->Zones()[0]->seed, -1237643332);
  EXPECT_EQ(generator->Zones()[0]->Owner()->GetName(), "lake");
  const auto census = Census();
  ASSERT_GE(census.size(), 2U);
  // The uid, x, z, turn and scale, in the order in which Census writes them. The scale lies within
  // the 0.2 of 1 that the biome's random_scale allows.
  EXPECT_EQ(census[0], "f6eTWXqUTm8 -37.968033 -9.491462 174.64455 0.92368525");
  EXPECT_EQ(census[1], "3fXywt0lxQQL -33.734337 -12.933286 117.20701 0.92310643");
}

TEST_F(Generator, ObjectsKeepTheirCountsDistancesAndBorderRules) {
  const auto generator = BuildGenerator();
  // Drops the lake, so that every zone is land and has objects to check.
  generator->biomes.pop_back();
  generator->GenerateRandomWorld(5);
  std::set<std::string> kinds;
  for (const auto zone : generator->Zones()) {
    // A density of 20 at a variance of 100 counts one object for 50 square metres, and a group
    // ends with one more than its count. A zone of 130 square metres may thus hold RoundToInt(2.6)
    // + 1 = 4.
    const int most = RoundToInt(WorldGenTool::AreaSizePolygon(zone->Polygon()) / 50) + 1;
    EXPECT_LE(zone->Owner()->Child(1)->ChildCount(), most);
    const auto objects = zone->GetComponentsInChildren<WorldGenObject>();
    for (const auto object : objects) {
      // The set hands back its own copy of the name, whether new or already there, and a later
      // insert does not move it, so the reference stays valid.
      const std::string& kind = *kinds.insert(object->Owner()->GetName()).first;
      const Vec3 pos = object->Position();
      EXPECT_TRUE(zone->IsInsideZone(pos));
      // An oak keeps its edge_dist of 4 from the border; the others keep 0.5, which is their size.
      EXPECT_FALSE(zone->IsNearPolyEdge(pos, kind == "Oak" ? 4 : 0.5F));
      EXPECT_TRUE(kind != "Reed" || zone->IsNearPolyEdge(pos, 2));
      for (const auto other : objects) {
        // Objects of one spawn group share a parent. Within it the group's spacing of 2.5 applies,
        // and between groups the sum of both sizes.
        const bool same_group = other->Owner()->Parent() == object->Owner()->Parent();
        const float least = same_group ? 2.5F : object->size + other->size;
        EXPECT_TRUE(other == object || Distance(pos, other->Position()) >= least);
      }
    }
  }
  // All three kinds must have turned up, or the rules above would have passed without being tried.
  EXPECT_EQ(kinds.size(), 3U);
}

TEST_F(Generator, AGroupEndsWithOneMoreThanItsCountAndHighGroundIsNearNoBorder) {
  // 1600 square metres at a density of 3.75 and a variance of 150 count 4, with no spacing within the group.
  WriteContent("templates/peg.yaml", "{name: Peg, components: {WorldGenObject: {size: 0.1, size_group: 0}}}");
  WriteContent("templates/shore.yaml",
               "{name: Shore, components: {WorldGenObject: {size: 0.1, type: NearEdge, edge_dist: 2}}}");
  WriteContent("resources/hill.yaml", R"(
{class: BiomeData, id: hill, elevation: 3, spawns: [
  {density: 3.75, variance: 150, spawns: [[peg, 1]]},
  {density: 3.75, variance: 150, spawns: [[shore, 1]]}]})");
  const auto zone = MakeZone("hill", 20);
  zone->GenerateBiomeObjects();
  ASSERT_EQ(zone->Owner()->ChildCount(), 3);
  // The count of 4 and the one more.
  EXPECT_EQ(zone->Owner()->Child(1)->ChildCount(), 5);
  EXPECT_EQ(zone->Owner()->Child(2)->ChildCount(), 0) << "3 metres up, no spot lies within 2 of a border line";
  // The point is 3 metres straight above the border line, which stays at height 0 though the
  // ground is raised. The distance is thus 3, between the two limits tried here.
  EXPECT_FALSE(zone->IsNearPolyEdge({20, 3, 0}, 2.9F));
  EXPECT_TRUE(zone->IsNearPolyEdge({20, 3, 0}, 3.1F));
}

TEST_F(Generator, AnUnmarkedTemplateKeepsTheRoomOfItsCollider) {
  WriteContent("templates/crate.yaml", "{name: Crate, components: {BoxCollider: {size: [4, 4, 4]}}}");
  WriteContent("resources/yard.yaml",
               "{class: BiomeData, id: yard, spawns: [{density: 1, variance: 150, spawns: [[crate, 1]]}]}");
  const auto zone = MakeZone("yard", 10);
  zone->GenerateBiomeObjects();
  // 400 square metres at a density of 1 and a variance of 150 count 0.27, rounded to 0, and the
  // one more is this crate.
  ASSERT_EQ(zone->Owner()->Child(1)->ChildCount(), 1);
  const Vec3 crate = zone->Owner()->Child(1)->Child(0)->Position();
  // Half its diagonal, 2√3 = 3.46, and not the 0.25 that it was tested with.
  EXPECT_TRUE(zone->IsNearOther(crate + kRight * 3.4F, 0));
  EXPECT_FALSE(zone->IsNearOther(crate + kRight * 3.5F, 0));
}

TEST_F(Generator, WaterHasAFloorABlockAndADrinkableSurface) {
  WriteContent("resources/pool.yaml", "{class: BiomeData, id: pool, elevation: -0.5, is_water: true}");
  // Needed before the zone, whose water surface takes its action and group from the current
  // generator.
  BuildGenerator();
  const auto zone = MakeZone("pool", 10);
  const auto floor = zone->Owner()->Child(0);
  ASSERT_EQ(floor->ChildCount(), 2);
  // Measured from the elevation of -0.5, the floor ends level with it, the solid block rises 5
  // above it, and the trigger reaches from 0.5 below to 1 above. The floor and the block go down
  // to -10.
  const struct {
    Ref<SceneObject> part;
    int layer;
    bool trigger;
    float top, bottom;
  } parts[] = {
      {floor, 4, false, -0.5F, -10}, {floor->Child(0), 14, false, 4.5F, -10}, {floor->Child(1), 4, true, 0.5F, -1}};
  for (const auto& [part, layer, trigger, top, bottom] : parts) {
    SCOPED_TRACE(part->GetName());
    const auto collider = part->GetComponent<Collider>();
    EXPECT_EQ(part->Layer(), layer);
    EXPECT_EQ(collider->IsTrigger(), trigger);
    EXPECT_NEAR(collider->WorldBounds().max.y, top, 1e-4);
    EXPECT_NEAR(collider->WorldBounds().min.y, bottom, 1e-4);
  }
  const auto generator = WorldGenerator::Get();
  const auto drink = floor->Child(1)->GetComponent<Selectable>();
  EXPECT_EQ(drink->type, SelectableType::InteractSurface);
  EXPECT_EQ(drink->actions, std::vector{generator->water_action});
  EXPECT_EQ(drink->groups, std::vector{generator->water_group});
}

TEST_F(Generator, WallsCloseTheCornersAndSitesAreCountedUp) {
  const auto generator = BuildGenerator();
  generator->map_size = 200;
  generator->nb_zones = 2.5F;
  generator->GenerateRandomWorld(3);
  // 2.5 zones are rounded up to 3, and the diagram adds four sites of its own.
  EXPECT_EQ(Voronoi::sites.size(), 3U + 4U);
  std::vector<std::pair<Vec3, Vec3>> walls;
  for (const auto wall : Scene::FindObject("World")->Children()) {
    if (wall->GetName() == "wall") walls.emplace_back(wall->Position(), wall->LocalScale());
  }
  // A wall is 20 thick with its middle at 210, so its inner face lies on the map's edge at 200.
  // The two walls across x are 440 long and reach 220, the outer face of the other two, which
  // closes the corners. Positions and sizes are compared exactly, and in the order of building.
  const std::vector<std::pair<Vec3, Vec3>> expected = {{{210, 0, 0}, {20, 20, 440}},
                                                       {{-210, 0, 0}, {20, 20, 440}},
                                                       {{0, 0, 210}, {400, 20, 20}},
                                                       {{0, 0, -210}, {400, 20, 20}}};
  EXPECT_EQ(walls, expected);
}

TEST_F(Generator, ABiomeDrawThatFallsOnNoneStillGivesEveryZoneLand) {
  WriteContent("resources/barren.yaml", "{class: BiomeData, id: barren}");
  const auto generator = Build<WorldGenerator>("components: {WorldGenerator: {map_size: 40, nb_zones: 6}}");
  generator->biomes = {Content::Load<BiomeData>("land"), Content::Load<BiomeData>("barren")};
  generator->biomes[0]->probability = 0;
  generator->biomes[0]->starting_zone = false;
  // With land at 0 nothing can be drawn, so the zones below must get their biome by another way
  // than the draw.
  EXPECT_FALSE(generator->GetRandomBiome());
  generator->GenerateRandomWorld(4);
  ASSERT_FALSE(generator->Zones().empty());
  // A zone's object bears the id of its biome, so the name tells which one it got.
  for (const auto zone : generator->Zones()) EXPECT_EQ(zone->Owner()->GetName(), "barren");
}

TEST_F(Generator, AClearingIsAlwaysDryEmptyAndWalkableAndWallsCloseTheMap) {
  const Vec3 center(15, 0, 15);
  // Has to stand in the scene before the worlds are generated, since they must leave room for it.
  Build("{position: [15, 0, 15], components: {Clearing: {radius: 6}}}");
  const auto generator = BuildGenerator();
  // Lakes are three times as likely as land, so over eight seeds a clearing that did not hold
  // water off would hardly stay dry.
  for (int seed = 1; seed <= 8; ++seed) {
    generator->GenerateRandomWorld(seed);
    for (const Vec3& side : {kLeft, kRight, kForward, kBack}) {
      const Vec3 rim = center + side * 5.0F;
      // The ray starts 9 metres up and must meet the floor's layer first, so neither water nor an
      // object covers the spot.
      EXPECT_EQ(Physics::Raycast({rim + kUp * 9.0F, kDown}, 10)->collider->Owner()->Layer(), 9);
      EXPECT_TRUE(Navigation::NearestPoint(rim, 0.3F));
      // At 8 metres the ray passes over the ground and still meets the walls, which end at 10;
      // from the middle they are map_size away.
      EXPECT_NEAR(Physics::Raycast({kUp * 8.0F, side}, 100)->distance, 40, 0.01);
    }
    for (const auto object : Scene::FindAll<WorldGenObject>()) EXPECT_GE(Distance(object->Position(), center), 6);
  }
}

TEST_F(Generator, ASingleZoneScattersOnItsFloorByItsOwnSeed) {
  // The box spans x from -20 to 0 and its top lies at y = 2. The zone's sphere also reaches past x
  // = 0, where there is no floor and so nothing may be placed.
  Build("{layer: 9, position: [-10, 1, 0], components: {BoxCollider: {size: [20, 2, 60]}}}");
  const auto census_of = [](int own_seed) {
    const auto meadow = Build<BiomeGenerator>(fmt::format(R"(
components: {{BiomeGenerator: {{data: land, zone: ./Zone, seed: {}}}}}
children: [{{name: Zone, components: {{SphereCollider: {{radius: 15, trigger: true}}}}}}])",
                                                          own_seed));
    // Lets the new colliders take effect before the generator looks for ground.
    Step();
    meadow->GenerateRandomWorld(99);
    for (const auto object : meadow->GetComponentsInChildren<WorldGenObject>()) {
      EXPECT_NEAR(object->Position().y, 2, 1e-3);
      EXPECT_LE(object->Position().x, 0);
      EXPECT_LE(Length(object->Position()), 15);
    }
    auto census = Census();
    // Removed at once and after the census, or the next meadow's census would list these objects
    // too.
    DestroyImmediately(meadow->Owner());
    return census;
  };
  const auto first = census_of(1);
  EXPECT_GT(first.size(), 5U);
  EXPECT_EQ(census_of(1), first);
  // The world's seed is 99 in every run, so the difference comes from the zone's own seed.
  EXPECT_NE(census_of(50), first);
  EXPECT_EQ(PlayerData::Get()->world_seed, 99);
}

}  // namespace
}  // namespace Thornvale::WorldGen
