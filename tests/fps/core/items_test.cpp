/*
 * Covers items from their definitions to the ground: the database and its agreement with the
 * survival data, stacking in containers, pickups, drops and the sizing of the inventory.
 * Containers and items are tested on their own where possible, and the later tests enter a fight
 * to use the player's real holster and bag. The survival side matters throughout, since the free
 * places on its bar decide how many slots the holster has and a picked up weapon gets an entry
 * there. For that reason the survivor and the bar are prepared before the fight is entered.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "fps/core/interaction/equipment_pickup.h"
#include "fps/core/items/inventory.h"
#include "fps/core/items/inventory_humanoid_control.h"
#include "fps/core/items/item_database.h"
#include "fps/core/items/item_info.h"
#include "kit/first_person.h"
#include "scenes/combat/fps_scene.h"
#include "support/fixture.h"
#include "survival/player/player_sur.h"

using namespace Brackfell;
using namespace Brackfell::Items;
using namespace engine;
using namespace support;

namespace {

constexpr char kBolts[] = "弩箭";  // They stack to 20.

// Gives one number per slot in slot order, with 0 for an empty slot, so that a test can compare
// the layout and not just the total.
std::vector<int> Stacks(const ItemContainer& container) {
  std::vector<int> stacks;
  for (const auto slot : container.Slots()) stacks.push_back(slot->HasItem() ? slot->Item()->CurrentStackSize() : 0);
  return stacks;
}

Ref<ItemPickup> Lay(const std::string& name) {
  return Build<ItemPickup>(fmt::format("{{extends: fps/pickups/{}, position: [5, 0.2, 5]}}", name));
}

}  // namespace

TEST(ItemDatabase, AgreesWithTheSurvivalItems) {
  for (const auto row : Content::LoadAll<Thornvale::ItemData>("items")) {
    // Rows that are neither usable in the shooter nor ammunition need no counterpart in its
    // database.
    if (!row->m_定义类型.m_FPS && !row->m_定义类型.m_弹药) continue;
    SCOPED_TRACE(row->id);
    const auto info = row->GetItemInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->StackSize(), row->inventory_max);
    EXPECT_EQ(info->Pickup()->GetComponent<ItemPickup>()->itemData, row);
    EXPECT_EQ(info->f_子弹(), row->m_弹药);
    // A row counts as ranged exactly when its definition names a projectile object, so the two
    // sides must agree in both directions.
    EXPECT_EQ(row->IsRangedWeapon(), static_cast<bool>(info->f_子弹对象()));
    if (const auto* durability = info->f_耐久属性()) {
      EXPECT_EQ(durability->GetAsFloat(), row->durability);
    }
  }
}

TEST(ItemDatabase, KeepsTheFirstOfTwoNamesOrIdsAndGivesTheLaterAnIdOfItsOwn) {
  UseEmptyContent();
  WriteContent("resources/ItemDatabase.yaml", R"(class: ItemDatabase
m_Categories:
  - {m_Name: A, m_Items: [{m_Name: twin, m_Id: 7, m_StackSize: 30,
                          m_Properties: [[Count, Integer, 0, true, [2, 5]], [Weight, Float, 0, true, [2, 5]]]}]}
  - {m_Name: B, m_Items: [{m_Name: twin, m_Id: 7}, {m_Name: plain}]})");
  const auto first = ItemDatabase::GetItemByName("twin");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Category(), "A");
  EXPECT_EQ(ItemDatabase::GetItemById(7), first);
  // Index 1 is the second twin, which clashes in name and id, and index 2 has no id in the file.
  // Both must end up with a fresh id that is neither 0 nor 7.
  for (const int index : {1, 2}) {
    const auto later = ItemDatabase::GetItemAtIndex(index);
    EXPECT_NE(later->Id(), 0);
    EXPECT_NE(later->Id(), 7);
    EXPECT_EQ(Item(later).Info(), later) << "an item finds its definition by the id that it was given";
  }

  // The count is held between 1 and the stack size of 30: 0 and -5 become 1, 12 stays, and 500
  // becomes 30.
  for (const auto& [count, stack] : {std::pair{0, 1}, {-5, 1}, {12, 12}, {500, 30}}) {
    EXPECT_EQ(Item(first, count).CurrentStackSize(), stack) << count;
  }
  std::set<int> counts;
  float most_weight = 0;
  for (int draw = 0; draw < 200; ++draw) {
    // These properties draw a new value at each read. Over 200 reads the integer range [2, 5]
    // gives 2, 3 and 4 but not its upper end, while the float comes close to 5.
    counts.insert(first->m_Properties[0].GetAsInteger());
    most_weight = std::max(most_weight, first->m_Properties[1].GetAsFloat());
  }
  EXPECT_EQ(counts, (std::set{2, 3, 4}));
  EXPECT_GT(most_weight, 4.9F);
  EXPECT_LE(most_weight, 5);
}

TEST(ItemContainer, SpreadsAndGathersStacks) {
  ItemContainer pouch({.m_Size = 3, .m_ValidCategories = {"Ammunition"}}, nullptr);
  // The pistol is not in the one category that the pouch accepts, so nothing is added and 0 comes
  // back.
  EXPECT_EQ(pouch.AddItem("手枪", 1), 0);
  EXPECT_EQ(pouch.AddItem(kBolts, 17), 17);
  // The 5 top up the stack of 17 to 20 first, and the remaining 2 open the next slot.
  EXPECT_EQ(pouch.AddItem(kBolts, 5), 5);
  EXPECT_EQ(Stacks(pouch), (std::vector{20, 2, 0}));
  // Three slots hold 60 and 22 are taken, so 38 of the 100 fit. The return value is what went in,
  // not what was asked for.
  EXPECT_EQ(pouch.AddItem(kBolts, 100), 38);
  // Removal starts at the front: 20 empty the first slot and 5 come out of the second. The slots
  // are not closed up afterwards.
  EXPECT_EQ(pouch.RemoveItem(kBolts, 25), 25);
  EXPECT_EQ(Stacks(pouch), (std::vector{0, 15, 20}));

  ItemContainer single({.m_Size = 3, .m_OneStackPerItem = true}, nullptr);
  // With one stack per item the second call adds just 2, for a total of 20, although two slots are
  // still free.
  EXPECT_EQ(single.AddItem(kBolts, 18) + single.AddItem(kBolts, 5), 20);
  // An index past the end is held to the last slot.
  single.SelectedSlot.Set(99);
  EXPECT_EQ(single.SelectedSlot.Get(), 2);
}

TEST(ItemContainer, HearsOfItsItemsOnlyWhileItHoldsThem) {
  ItemContainer holster({.m_Size = 1}, nullptr);
  const auto gun = Item::Create("手枪");
  holster.AddItem(gun);
  int changes = 0;
  holster.Changed.AddListener([&](Ref<ItemSlot>) { ++changes; });
  gun->f_当前子弹()->SetInteger(3);
  // Repeating a value is no change. Neither the SetFloat on the round count nor the wear below
  // adds a call, so the four calls come to one.
  gun->f_当前子弹()->SetInteger(3);
  gun->f_当前子弹()->SetFloat(9);
  gun->f_当前耐久()->AddValue(-1);
  EXPECT_EQ(changes, 1);
  // The removal itself is the second change. The container must stop listening at that point, or
  // the next line would make it three.
  holster.RemoveItem(gun);
  gun->f_当前子弹()->SetInteger(4);
  EXPECT_EQ(changes, 2);
}

TEST(ItemPickup, KeepsOnlyWhatDidNotFit) {
  EnterBareFight();
  BagPouch().AddItem(kBolts, 1000);
  const int full = BagPouch().GetItemCount(kBolts);
  // Leaves room for exactly 4 in a bag that is otherwise full. The pickup keeps the 6 that did not
  // fit, and a second try takes nothing more.
  BagPouch().Slots().back()->RemoveFromStack(4);
  const auto pickup = Lay("bolts");
  pickup->TryPickUp(&Fighter(), 0);
  pickup->TryPickUp(&Fighter(), 0);
  Step();
  EXPECT_EQ(BagPouch().GetItemCount(kBolts), full);
  EXPECT_TRUE(pickup->InteractionText.Get().ends_with(" x 6"));
}

TEST(EquipmentPickup, IsRefusedByAHolsterWithoutSlots) {
  CreateSurvivor();
  const auto bar = PlayerSur::f_物品栏数据();
  bar->RemoveAll();
  while (bar->HasEmptySlot()) bar->AddItem("石斧", 1);
  EnterBareFight();
  const auto pickup = Lay("rifle");
  pickup->TryPickUp(&Fighter(), 0);
  Step();
  EXPECT_EQ(Holster().Count(), 0);
  EXPECT_TRUE(pickup);
}

TEST(EquipmentPickup, GetsItsSurvivalEntryEvenWhenTakenAtOnce) {
  EnterBareFight();
  const auto broken = Lay("shotgun");
  // A weapon with no durability left is refused and stays on the ground, with a note of the damage
  // added to its text.
  broken->ItemInstance()->f_当前耐久()->SetFloat(0);
  broken->TryPickUp(&Fighter(), 1);
  const auto rifle = Lay("rifle");
  const auto item = rifle->ItemInstance();
  // Taken before a single step has run since it was laid down, so its survival entry cannot depend
  // on the pickup having lived for a frame.
  rifle->TryPickUp(&Fighter(), 0);
  Step(2);

  EXPECT_FALSE(rifle);
  EXPECT_TRUE(Holster().ContainsItem(item));
  EXPECT_EQ(item->sur_Item->item_id, "步枪");
  EXPECT_EQ(item->sur_Item->m_弹药, 30);
  EXPECT_TRUE(broken->InteractionText.Get().ends_with("(已经损坏)</color>"));
}

TEST(EquipmentPickup, OnlyThoseStillLyingCountTowardTheCap) {
  EnterBareFight();
  AddIdleController()->m_掉落装备上限 = 2;
  const auto oldest = Lay("rifle");
  // The knife leaves the ground at once, so with a cap of 2 the first rifle and the first grenade
  // may both stay. The second grenade is the third one lying, and the oldest has to go.
  Lay("knife")->TryPickUp(&Fighter(), 0);
  const auto second = Lay("grenade");
  Step();
  EXPECT_TRUE(oldest);
  Lay("grenade");
  Step();
  EXPECT_FALSE(oldest);
  EXPECT_TRUE(second);
}

TEST(InventoryHumanoidControl, SpacesDropsOutExceptAtDeath) {
  EnterBareFight();
  StepSeconds(1);
  const auto item_named = [](const std::string& name) {
    return Holster().Slot(Holster().GetSlotIndexForItem(ItemDatabase::GetItemByName(name)->Id()))->Item();
  };
  const auto pistol = item_named("手枪");
  EXPECT_TRUE(Fighter().DropItem.Try(pistol));
  // No time has passed since the pistol was dropped, so a second drop is too soon. The drops at
  // death below are not held to that gap.
  EXPECT_FALSE(Fighter().DropItem.Try(item_named("战术匕首")));
  EXPECT_EQ(ItemPickup::itemPickups.back()->ItemInstance(), pistol);

  Fighter().GetComponent<InventoryHumanoidControl>()->m_DropItemsOnDeath = true;
  Fighter().Health.Set(0);
  Step(3);
  EXPECT_EQ(ItemPickup::itemPickups.size(), 4U);  // With the knife and the two stacks of rounds.
}

TEST(FirstPersonInventory, SizesOnlyTheLaterOfTwoHolstersFromTheSave) {
  CreateSurvivor();
  const auto inventory = Build<Inventory>(R"(components: {Inventory: {m_InitialContainers: [
    {m_Name: Holster, m_Size: 2}, {m_Name: Holster, m_Size: 2}, {m_Name: Bag Pouch, m_Size: 40}]}})");
  // If the saved size were also 2, the checks below could not tell a resized holster from an
  // untouched one.
  ASSERT_NE(Inventory::_武器栏初始空间, 2);
  // Of two containers with the same name, the first keeps its written size and the second takes
  // the size from the save.
  EXPECT_EQ(inventory->Containers()[0]->Count(), 2);
  EXPECT_EQ(inventory->Containers()[1]->Count(), Inventory::_武器栏初始空间);
  EXPECT_EQ(inventory->BagContainer()->Count(), Inventory::_背包初始空间);
}
