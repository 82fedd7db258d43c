/*
 * Checks that stations keep their state through time and loads: a fire its fuel, a furnace its
 * batch, a chest and a bush their contents. A test places a station, uses it, calls Enter and then
 * places it again under the same uid, by which it finds what was saved. The fire is built by the
 * player instead, so it returns without being placed.
 */
#include "data/assets/construction_data.h"
#include "data/items/group_data.h"
#include "world/objects/construction.h"
#include "world/objects/selectable.h"
#include "world/stations/craft_station.h"
#include "world/stations/firepit.h"
#include "world/stations/furnace.h"
#include "world/stations/heat_source.h"
#include "world/stations/item_provider.h"
#include "world/stations/storage.h"
#include "world/world_fixture.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

using StationTest = WorldTest;

TEST_F(StationTest, AFireBurnsDownAcrossALoadAndRelights) {
  Construction::Create(ConstructionData::Get("火堆"), kSpot);
  PassHours(4);
  Enter();
  const auto fire = Firepit::GetNearest(kSpot, 1);
  // Steps once first, so that the selectable's group, the heat source and the flames can follow
  // the fuel; the three must agree.
  const auto burns = [&] {
    Step();
    const bool cooks = fire->GetComponent<Selectable>()->HasGroup(fire->fire_group);
    EXPECT_EQ(fire->GetComponent<HeatSource>()->IsEnabled(), cooks);
    EXPECT_EQ(fire->fire_fx->IsActive(), cooks);
    return cooks;
  };
  EXPECT_NEAR(fire->fuel, 6, 0.1);
  EXPECT_TRUE(burns());
  // About 6 units are left and last about 6 hours, so 6.2 hours burn them up.
  PassHours(6.2f);
  EXPECT_FALSE(burns());
  fire->AddFuel(2);
  EXPECT_TRUE(burns());
}

TEST_F(StationTest, AFurnaceJoinsBatchesOfOneProductAndResumesAfterALoad) {
  const auto ore = ItemData::Get("铁矿石");
  const auto iron = ItemData::Get("铁锭");
  auto furnace = Place<Furnace>("constructions/furnace", "furnace", kSpot, "Furnace: {quantity_max: 2}");
  EXPECT_TRUE(furnace->PutItem(ore, iron, 1, 1));
  PassHours(0.5f);
  // A batch holds one product, so copper is refused while iron is being made.
  EXPECT_FALSE(furnace->PutItem(ore, ItemData::Get("铜锭"), 1, 1));
  EXPECT_TRUE(furnace->PutItem(ore, iron, 1, 1));
  // The two units already in reach quantity_max.
  EXPECT_FALSE(furnace->PutItem(ore, iron, 1, 1));

  Enter();
  furnace = Place<Furnace>("constructions/furnace", "furnace");
  // Two units of an hour each need 2 hours. 0.5 before the load and 1.3 after it make 1.8, and the
  // next 0.3 makes 2.1. Had the load reset the progress, 1.6 hours would finish nothing.
  PassHours(1.3f);
  EXPECT_EQ(furnace->invDataGet()->CountItem("铁锭"), 0);
  PassHours(0.3f);
  EXPECT_EQ(furnace->invDataGet()->CountItem("铁锭"), 2);

  Enter();
  EXPECT_FALSE(Place<Furnace>("constructions/furnace", "furnace")->HasItem());
}

TEST_F(StationTest, AFullFurnaceDropsItsBatch) {
  const auto furnace = Place<Furnace>("constructions/furnace", "furnace");
  furnace->invDataGet()->size = 1;
  // The stone takes the sole slot, so the three ingots must land on the ground.
  furnace->invDataGet()->AddItem("石头", 1);
  furnace->PutItem(ItemData::Get("铁矿石"), ItemData::Get("铁锭"), 1, 3);
  furnace->FinishItem();
  EXPECT_EQ(Dropped("铁锭"), 3);
}

TEST_F(StationTest, AnEmptiedChestIsNotRefilled) {
  const auto place = [] {
    Place<Storage>("constructions/chest", "chest", kSpot, "Storage: {starting_items: [[items/绳子, 3]]}");
    return InventoryData::Get(InventoryType::Storage, "chest");
  };
  EXPECT_EQ(place()->CountItem("绳子"), 3);
  place()->RemoveAll();
  Enter();
  EXPECT_EQ(place()->GetItemCount(), 0);
}

TEST_F(StationTest, ABushEmptiesStaysEmptyAndRefillsToItsLimit) {
  auto bush = Place<ItemProvider>("nature/berry_bush", "bush");
  // Five taps yield three berries, since the bush is empty after the third.
  for (int taps = 0; taps < 5; ++taps) {
    bush->GetComponent<Selectable>()->Use(player, kSpot);
    StepSeconds(0.6f);
  }
  EXPECT_EQ(player->InventoryData()->CountItem("浆果"), 3);

  Enter();
  bush = Place<ItemProvider>("nature/berry_bush", "bush");
  EXPECT_FALSE(bush->item_models[0]->IsActive());
  // 1.2 spawn times bring back one berry, which shows the first model but not the second. Four
  // more would make five, but the limit is 3.
  PassHours(bush->item_spawn_time * 1.2f);
  EXPECT_TRUE(bush->item_models[0]->IsActive());
  EXPECT_FALSE(bush->item_models[1]->IsActive());
  PassHours(bush->item_spawn_time * 4);
  EXPECT_EQ(bush->GetNbItem(), 3);
}

TEST_F(StationTest, OnlyAStationWhoseOwnRangeReachesIsFound) {
  Place<CraftStation>("constructions/workbench", "small", {3, 0, 0}, "CraftStation: {range: 2}");
  const auto wide = Place<CraftStation>("constructions/workbench", "wide", {-5, 0, 0}, "CraftStation: {range: 6}");
  // The small bench is nearer, 3 m away, but reaches 2; the wide one is 5 m away and reaches 6.
  EXPECT_EQ(CraftStation::GetNearestInRange(kZero), wide);
  EXPECT_FALSE(CraftStation::GetNearestInRange({0, 0, 9}));
}

}  // namespace
}  // namespace Thornvale
