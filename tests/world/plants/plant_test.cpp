/*
 * Sows plants at kSpot or its mirror -kSpot and checks growth, water, fruit, death and saving.
 * PassHours moves the time, Step or StepSeconds lets the objects react, and Enter loads the world
 * again. After a load or a change of stage the tests call At anew, because a reference taken
 * earlier no longer stands for the plant.
 */
#include "world/plants/plant.h"

#include "data/assets/plant_data.h"
#include "data/items/item_data.h"
#include "world/world_fixture.h"
#include "world/zones/weather_system.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

class PlantTest : public WorldTest {
 protected:
  /// The object changes with every stage.
  static Ref<Plant> At(Vec3 spot = kSpot) { return Plant::GetNearest(spot, 0.5f); }
};

TEST_F(PlantTest, WaterDoublesGrowthAndProgressSurvivesALoad) {
  const auto corn = PlantData::Get("玉米苗");
  const float stage_hours = Plant::Create(corn, kSpot, 0)->grow_time;
  Plant::Create(corn, -kSpot, 0)->Water();
  // Water makes this 0.8 of a stage count as 1.6, which is enough for stage 1; the dry plant
  // stands at 0.8.
  PassHours(stage_hours * 0.8f);
  EXPECT_EQ(At()->growth_stage, 0);
  EXPECT_EQ(At(-kSpot)->growth_stage, 1);

  StepSeconds(1);
  Enter();
  // With the 0.8 from before the load this makes 1.05 stages. Had the load lost the progress, 0.25
  // would leave the plant at stage 0.
  PassHours(stage_hours * 0.25f);
  StepSeconds(1);
  EXPECT_EQ(At()->growth_stage, 1);
  EXPECT_EQ(PlayerData::Get()->sowed_plants.size(), 2U);
}

TEST_F(PlantTest, WetSoilShowsOnlyWhileTheWaterLasts) {
  const auto corn = PlantData::Get("玉米苗");
  const auto is_wet = [](Ref<Plant> plant) { return plant->water_model->IsActiveSelf(); };
  Plant::Create(corn, kSpot, 0)->Water();
  const auto ripe = Plant::Create(corn, -kSpot, 2);
  Step();
  EXPECT_TRUE(is_wet(At()));
  EXPECT_FALSE(is_wet(ripe));

  ripe->Water();
  PassHours(ripe->water_duration * 0.9f);
  EXPECT_TRUE(is_wet(ripe));
  EXPECT_GT(At()->growth_stage, 0);
  EXPECT_FALSE(is_wet(At())) << "a new stage has dry soil";
  // 0.9 and 0.2 make 1.1 durations, so the two checks lie on either side of the drying.
  PassHours(ripe->water_duration * 0.2f);
  EXPECT_FALSE(is_wet(ripe));
}

TEST_F(PlantTest, FruitWaitsForRoomAndAHarvestMayKill) {
  Plant::Create(PlantData::Get("南瓜苗"), kSpot, 2)->GrowFruit();
  Enter();
  ASSERT_TRUE(At()->HasFruit());

  // Axes fill every slot, so the first harvest has nowhere to put the pumpkin and must leave it on
  // the plant.
  const auto pack = player->InventoryData();
  while (pack->HasEmptySlot()) pack->AddItem("石斧", 1);
  At()->Harvest(player);
  EXPECT_TRUE(At()->HasFruit());

  pack->RemoveAll();
  At()->Harvest(player);
  EXPECT_EQ(pack->CountItem("南瓜"), 1);
  EXPECT_EQ(Dropped("南瓜"), 0);
  EXPECT_TRUE(PlayerData::Get()->sowed_plants.empty());
}

TEST_F(PlantTest, DeathDropsFruitOnlyFromAStageThatBearsIt) {
  const auto tomato = PlantData::Get("番茄苗");
  for (const Vec3& spot : {kSpot, -kSpot}) Plant::Create(tomato, spot, 2)->GrowFruit();
  // Back at stage 0 this plant bears nothing, so both deaths together drop one tomato.
  At(-kSpot)->GrowPlant(0);
  Step();
  At()->Kill();
  At(-kSpot)->Kill();
  EXPECT_EQ(Dropped("番茄"), 1);
}

TEST_F(PlantTest, APlacedPlantGivesWayToARecordAndMayResowItself) {
  Place<Plant>("crops/corn_0", "corn")->GrowPlant();
  Enter();
  // The grown plant comes back from its record, so a placed copy with the same uid must vanish.
  EXPECT_FALSE(Place<Plant>("crops/corn_0", "corn"));
  ASSERT_EQ(At()->growth_stage, 1);

  const std::string old_uid = At()->GetUID();
  At()->regrow_on_death = true;
  At()->Kill();
  Enter();
  ASSERT_EQ(Plant::GetAll().size(), 1U);
  EXPECT_EQ(At()->growth_stage, 0);
  EXPECT_NE(At()->GetUID(), old_uid);
}

TEST_F(PlantTest, AStageThatNeverEndsStillBearsFruitAndRainWatersIt) {
  const auto plant = Plant::Create(PlantData::Get("玉米苗"), kSpot, 0);
  plant->grow_time = 0.001f;  // Not above the least time that a stage can take.
  plant->fruit = ItemData::Get("番茄");
  plant->fruit_grow_time = 1;
  PassHours(1.5f);
  StepSeconds(1);
  EXPECT_EQ(At(), plant);
  EXPECT_EQ(plant->growth_stage, 0);
  EXPECT_TRUE(plant->HasFruit());
  EXPECT_FALSE(plant->HasWater());

  Build("components: {WeatherSystem: {group: g, default_weather: weather/雨天}}");
  StepSeconds(1);
  EXPECT_TRUE(plant->HasWater());
}

}  // namespace
}  // namespace Thornvale
