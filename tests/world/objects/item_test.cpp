/*
 * Drops items on the ground and checks the limit on them, how they settle, spoil and are
 * collected, and what a load brings back. Dropped items are recorded in PlayerData with their
 * scene, so Enter makes them again. Collecting depends on where the player has been as well as on
 * where they are, so the tests step the scene between moves.
 */
#include "world/objects/item.h"

#include <functional>
#include <vector>

#include "world/effects/spawn_fx.h"
#include "world/objects/selectable.h"
#include "world/world_fixture.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

using DroppedItemTest = WorldTest;

TEST_F(DroppedItemTest, TheLimitCountsThisSceneAndEvictsTheOldest) {
  // These belong to another scene. If they counted, the warning would come with the first few
  // drops here.
  for (int i = 0; i < 25; ++i) PlayerData::Get()->AddDroppedItem("石头", "elsewhere", kZero, 1, 0);
  const auto drop = [](const std::string& id, int stacks) {
    for (int i = 0; i < stacks; ++i) Item::Create(ItemData::Get(id), kSpot, 1);
    Step(3);
  };
  // The feather goes down first to be the oldest, and being of another kind it shows which stack
  // was evicted.
  drop("羽毛", 1);
  drop("木材", 9);
  EXPECT_FALSE(WasTold("可能会遗失"));
  // Ten stacks pass in silence and twenty bring the warning, with nothing lost yet. The
  // twenty-first removes the feather.
  drop("木材", 10);
  EXPECT_TRUE(WasTold("丢弃的物品超过10个"));
  EXPECT_EQ(Dropped("羽毛"), 1);

  drop("木材", 1);
  EXPECT_TRUE(WasTold("消失了！"));
  Enter();
  // The evicted stack must leave the save as well, or the load would bring it back.
  EXPECT_EQ(Dropped("羽毛"), 0);
  EXPECT_EQ(Dropped("木材"), 20);
}

TEST_F(DroppedItemTest, SettlesOnTheGroundFromAboveAndBelow) {
  const auto high = Item::Create(ItemData::Get("木材"), {5, 3, 5}, 1);
  const auto buried = Item::Create(ItemData::Get("木材"), {7, -0.8f, 5}, 1);
  Step();
  // One step is enough from 3 m above and from 0.8 below: items are put on the ground, not dropped
  // by physics.
  EXPECT_NEAR(high->Position().y, 0, 0.01);
  EXPECT_NEAR(buried->Position().y, 0, 0.01);
}

TEST_F(DroppedItemTest, SpoilsIntoItsContainer) {
  Item::Create(ItemData::Get("炖肉"), kSpot, 2, 1, "stew");
  PassHours(1.2f);
  EXPECT_EQ(Dropped("炖肉"), 0);
  // Two stews leave two bowls, so the quantity carries over to the container.
  EXPECT_EQ(Dropped("木碗"), 2);
  EXPECT_TRUE(WasTold("X2<color=red>过期了!</color>"));
}

TEST_F(DroppedItemTest, APlacedItemIsCollectedOnceAndStaysGone) {
  const auto place = [] {
    Place<Item>("drop", "rope", {1, 0, 0}, "Thornvale.Item: {data: items/绳子, quantity: 2, auto_collect_range: 2}");
    StepSeconds(1);
  };
  place();
  Enter();
  place();
  // Placing the same uid again after the load must give nothing: a second pickup would make 4.
  EXPECT_EQ(player->InventoryData()->CountItem("绳子"), 2);
  EXPECT_EQ(Dropped("绳子"), 0);
}

TEST_F(DroppedItemTest, APlayerWhoComesNearCollectsItButNotWhatLandsAtTheirFeet) {
  struct Case {
    const char* what;
    std::function<Ref<Item>()> drop;
  };
  const std::vector<Case> cases{
      {"a stack put down", [] { return Item::Create(ItemData::Get("绳子"), kZero, 2, 1, "rope"); }},
      {"loot",
       [] {
         return Item::Create(ItemData::Get("绳子"), {0, 0, 0.5f}, 2);
       }},
      {"a stack kept by the save", [this] {
         Item::Create(ItemData::Get("绳子"), kZero, 2, 1, "rope");
         Enter();
         // The load destroyed the item just created, so the new one is looked up by its uid.
         return Item::GetByUID("rope");
       }}};
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    player->Owner()->SetPosition(kZero);
    const Ref<Item> rope = one.drop();
    StepSeconds(1);
    ASSERT_TRUE(rope) << "stays while the player stands on it";

    player->Owner()->SetPosition({1.2f, 0, 0});
    // The player has to be seen out of reach first. Coming near again is what collects the rope,
    // while standing on it from the start does not.
    Step(2);
    ASSERT_TRUE(rope) << "out of reach";
    // Effects of earlier cases may still be in the scene, so the check is for more than before,
    // not for any.
    const int glints = static_cast<int>(Scene::FindAll<SpawnFX>().size());
    player->Owner()->SetPosition({0.6f, 0, 0});
    Step(2);
    EXPECT_FALSE(rope);
    EXPECT_EQ(player->InventoryData()->CountItem("绳子"), 2);
    EXPECT_GT(static_cast<int>(Scene::FindAll<SpawnFX>().size()), glints) << "the take effect is made";
    // Empties the bag so that the next case can expect exactly 2 again.
    player->InventoryData()->RemoveItem("绳子", 2);
  }
}

}  // namespace
}  // namespace Thornvale
