/*
 * Checks how an inventory places, merges, removes and wears down stacks, and how PlayerData moves
 * them between two inventories. Slots are sparse keys, and the order in which entries are stored,
 * not the slot number, decides which stack is filled or emptied first. Contents therefore prints
 * the stored order, and the expected strings depend on it.
 */
#include "data/items/inventory_data.h"
#include "data/save/player_data.h"
#include "support/item_rows.h"

namespace Thornvale {
namespace {

using support::AddItemRow;
using testing::AllOf, testing::Field;

void Put(InventoryData& inventory, int slot, const std::string& item_id, int quantity, float durability = 1) {
  inventory.AddItemAt(item_id, slot, quantity, durability, "uid", 0);
}

/// "slot:item*quantity" for each stack, in stored order.
std::string Contents(const InventoryData& inventory) {
  std::vector<std::string> stacks;
  for (const auto& [slot, entry] : inventory.items) {
    stacks.push_back(fmt::format("{}:{}*{}", slot, entry->item_id, entry->quantity));
  }
  return fmt::to_string(fmt::join(stacks, " "));
}

TEST(Inventory, AQuantityGoesWholeIntoTheFirstSlotWithRoom) {
  AddItemRow("wood", "inventory_max: 20");
  InventoryData inventory;
  inventory.size = 4;
  Put(inventory, 3, "wood", 18);
  Put(inventory, 1, "wood", 10);

  // Slot 3 has room for only 2, so the 5 go whole to slot 1. The next 2 fit both stacks and go to
  // slot 3, which was stored first. The 30 fit neither and open slot 0 as one stack, above the
  // limit of 20. An id without a row stacks to 999, so 900 leaves room for 99. The last 6 would
  // make 21 in slot 1, and no slot is empty.
  EXPECT_EQ(inventory.AddItem("wood", 5), 1);
  EXPECT_EQ(inventory.AddItem("wood", 2), 3);
  EXPECT_EQ(inventory.AddItem("wood", 30), 0);
  EXPECT_EQ(inventory.AddItem("unknown", 900, 0, "", 0), 2);
  EXPECT_TRUE(inventory.CanTakeItem("unknown", 99));
  EXPECT_FALSE(inventory.CanTakeItem("unknown", 100));
  EXPECT_EQ(inventory.AddItem("wood", 6), InventoryData::kNoSlot);
  EXPECT_EQ(Contents(inventory), "3:wood*20 1:wood*15 0:wood*30 2:unknown*900");
}

// Durability is weighted by quantity: (3 * 5 + 2 * 10) / 5 = 7. The stone is a different item, so
// the occupied slot ignores it.
TEST(Inventory, AMergedStackAveragesDurabilityAndTakesTheArrivingIdentity) {
  InventoryData inventory;
  inventory.AddItemAt("fish", 0, 3, 5, "old", 1);
  inventory.AddItemAt("fish", 0, 2, 10, "new", 6);
  Put(inventory, 0, "stone", 1);

  EXPECT_THAT(*inventory.GetInventoryItem(0),
              AllOf(Field(&InventoryItemData::quantity, 5), Field(&InventoryItemData::durability, 7),
                    Field(&InventoryItemData::uid, "new"), Field(&InventoryItemData::m_弹药, 6)));
}

TEST(Inventory, RemovalFollowsTheStoredOrderAndLeavesHeldEntriesAsTheyWere) {
  InventoryData inventory;
  Put(inventory, 4, "wood", 3);
  Put(inventory, 2, "wood", 2);
  Put(inventory, 0, "wood", 5);
  inventory.SetInventoryItem(8, std::make_shared<InventoryItemData>("", 1, 1, "", 0));  // As a damaged file may hold.
  const auto held = inventory.GetInventoryItem(0);

  // The 7 are taken as 3 from slot 4, 2 from slot 2 and 2 from slot 0. Slot 0 gets a new entry
  // with the 3 that remain, so whoever holds the old one still reads 5. Removing the empty id does
  // nothing, even though slot 8 has it.
  inventory.RemoveItem("wood", 7);
  inventory.RemoveItem("", 1);
  // New entries reuse the places of removed ones, the latest freed first: slot 7 takes the place
  // of slot 2, then slot 9 that of slot 4. That is why 9 is printed before 7.
  Put(inventory, 7, "a", 1);
  Put(inventory, 9, "b", 1);

  EXPECT_EQ(Contents(inventory), "9:b*1 7:a*1 0:wood*3 8:*1");
  EXPECT_EQ(held->quantity, 5);
}

TEST(Inventory, FoodSpoilsEverywhereButEquipmentWearsOnlyWhileWorn) {
  AddItemRow("soup", "durability_type: Spoilage, durability: 9")->container_data = AddItemRow("bowl", "durability: 4");
  AddItemRow("torch", "durability_type: UsageTime, durability: 9");
  InventoryData carried(InventoryType::Inventory, "carried");
  InventoryData worn(InventoryType::Equipment, "worn");
  Put(carried, 0, "soup", 3, 2);
  Put(carried, 1, "torch", 1, 2);
  Put(worn, 10, "torch", 1, 2);

  // Each stack starts at 2, not at its row's 9. The first pass leaves 0.5, and the second brings
  // it to exactly 0: the soup turns into as many bowls with the bowl's own durability, and the
  // worn torch, which has no container, disappears. The carried torch does not wear.
  for (InventoryData* inventory : {&carried, &worn}) inventory->UpdateAllDurability(1.5f);
  EXPECT_EQ(Contents(carried) + " " + Contents(worn), "0:soup*3 1:torch*1 10:torch*1");
  for (InventoryData* inventory : {&carried, &worn}) inventory->UpdateAllDurability(0.5f);
  EXPECT_EQ(Contents(carried), "0:bowl*3 1:torch*1");
  EXPECT_EQ(Contents(worn), "");
  EXPECT_EQ(carried.GetInventoryItem(0)->durability, 4);
}

TEST(Inventory, FindsTheWornWeapon) {
  AddItemRow("hat", "type: Equipment");
  const auto axe = AddItemRow("axe", "type: Equipment, weapon_type: 近战武器");
  InventoryData worn(InventoryType::Equipment, "worn");

  worn.EquipItem(EquipSlot::帽子, "hat", 1, "", 0);
  EXPECT_EQ(worn.GetEquippedWeaponSlot(), EquipSlot::None);
  worn.EquipItem(EquipSlot::道具, "axe", 1, "", 0);
  EXPECT_EQ(worn.GetEquippedWeaponSlot(), EquipSlot::道具);
  EXPECT_EQ(worn.GetEquippedWeaponData(), axe);
}

TEST(Inventory, SwapsAndCombinesButNeverPutsABagIntoABag) {
  AddItemRow("pack", "type: Equipment, bag_size: 4");
  const auto save = PlayerData::Get();
  InventoryData carried(InventoryType::Inventory, "carried");
  InventoryData bag(InventoryType::Bag, "bag");
  Put(carried, 0, "pack", 1);
  Put(carried, 1, "wood", 2);
  Put(carried, 2, "wood", 3);

  // The first swap moves two wood into the empty bag slot. The next three calls would each put the
  // pack into the bag, from either side or by combining, and must change nothing. The last one
  // joins 3 wood to the 2.
  save->SwapInventoryItems(carried, 1, bag, 5);
  save->SwapInventoryItems(carried, 0, bag, 5);
  save->SwapInventoryItems(bag, 5, carried, 0);
  save->CombineInventoryItems(carried, 0, bag, 5);
  save->CombineInventoryItems(carried, 2, bag, 5);

  EXPECT_EQ(Contents(carried), "0:pack*1");
  EXPECT_EQ(Contents(bag), "5:wood*5");
}

TEST(Inventory, AnUnsellableItemCannotEnterTheSellBoxFromEitherSideOfASwap) {
  const auto heirloom = AddItemRow("heirloom", "m_允许售卖: false");
  AddItemRow("wood");
  InventoryData carried(InventoryType::Inventory, "carried");
  InventoryData box(InventoryType::Shop, "box");
  Put(carried, 0, "heirloom", 1);
  Put(carried, 1, "wood", 1);
  Put(box, 0, "wood", 1);

  EXPECT_EQ(PlayerData::FindUnsellable(carried, 0, box, 0), heirloom);
  EXPECT_EQ(PlayerData::FindUnsellable(box, 0, carried, 0), heirloom);
  // The heirloom takes part here too, but no sell box does, so nothing stands in the way.
  EXPECT_FALSE(PlayerData::FindUnsellable(carried, 1, carried, 0));
}

}  // namespace
}  // namespace Thornvale
