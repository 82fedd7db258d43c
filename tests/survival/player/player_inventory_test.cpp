/*
 * Checks how items move between the main inventory, the worn bag, the equipment slots and the
 * ground. Tests arrange belongings through the fixture or the save data, act through the player's
 * inventory component, then read the same data back. Where a result depends on an animation, a
 * model or the interface, the test steps the game first. Slot numbers count from 0 and follow the
 * order in which items were given.
 */
#include "engine/animation/animator.h"
#include "kit/survival_screen.h"
#include "survival/player/player_character_inventory.h"
#include "survival/player/player_fixture.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/the_ui.h"
#include "world/objects/equip_item.h"
#include "world/objects/item.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

class PlayerInventory : public PlayerTest {
 protected:
  Ref<PlayerCharacterInventory> Carrier() const { return player->Inventory(); }
  InventoryData& Main() const { return *player->InventoryData(); }

  // Loops on free slots, not on a count, so it suits any inventory size and leaves items already
  // placed where they are.
  void FillMain() const {
    while (Main().HasEmptySlot()) GiveItem("木棒");
  }
  // The bag has to be worn before its contents can be reached. Six slots make 5 the last valid
  // index.
  void WearBag() const {
    Wear(EquipSlot::背包, "小背包");
    Carrier()->BagData()->size = 6;
  }
};

// The kit depends on the save, not on the player object. The fixture's player has already
// registered its inventories, so a rebuilt one gets nothing until they are cleared.
TEST_F(PlayerInventory, OnlyANewPlayerGetsTheStartingKit) {
  const auto start = [&] {
    // The old player must be gone at once, before its successor is built. Only `player` is renewed
    // here; `attributes` and `combat` still refer to the destroyed one.
    DestroyImmediately(player->Owner());
    player = Build<PlayerCharacter>("extends: survival/player");
    Step(2);
  };
  start();
  EXPECT_EQ(CountCarried("罐头"), 0) << "this save has a player already";

  PlayerData::Get()->inventories.clear();
  start();
  EXPECT_EQ(CountCarried("罐头"), 2);
  EXPECT_TRUE(Carrier()->BagData());
  EXPECT_EQ(Main().size, 15);
}

// With main full, wood has the bag to go to, but a second bag has no place and falls to the
// ground.
TEST_F(PlayerInventory, OverflowGoesIntoTheBagButABagNeverDoes) {
  WearBag();
  FillMain();
  Carrier()->GainItem(ItemData::Get("木材"), 0, 3);
  EXPECT_EQ(Carrier()->BagData()->CountItem("木材"), 3);

  Carrier()->GainItem(ItemData::Get("大背包"), 0, 1);
  ASSERT_EQ(Item::GetAll().size(), 1U) << "it lands at the player's feet";
  // Picking it up automatically must be refused for the same reason, although the worn bag still
  // has room.
  Carrier()->AutoTakeItem(Item::GetAll()[0]);
  EXPECT_EQ(CountCarried("大背包"), 0);

  // The headscarf can come off into the bag. The bag itself has nowhere to go: main is full, and
  // it may not be put inside itself, even when slot 5 is named outright.
  Wear(EquipSlot::帽子, "头巾");
  Carrier()->UnequipItem(EquipSlot::帽子);
  Carrier()->UnequipItem(EquipSlot::背包);
  Carrier()->UnequipItemTo(Carrier()->BagData(), EquipSlot::背包, 5);
  EXPECT_TRUE(Carrier()->BagData()->HasItem("头巾"));
  EXPECT_TRUE(Carrier()->HasEquippedItem(EquipSlot::背包));
}

// Wear starts at 100 and drops by 63, so 37 must survive the trip to the ground and back. The gems
// leave the carried count with the bag and return once it is worn again.
TEST_F(PlayerInventory, ADroppedBackpackComesBackWithItsWearAndContents) {
  WearBag();
  Carrier()->BagData()->AddItem("宝石", 2);
  Carrier()->UpdateDurability(EquipSlot::背包, -63);
  Carrier()->DropItem(player->EquipData(), static_cast<int>(EquipSlot::背包));
  Step(2);
  EXPECT_EQ(CountCarried("宝石"), 0);

  Carrier()->TakeItem(Item::GetAll().at(0));
  EXPECT_EQ(CountCarried("小背包"), 0) << "bending down takes a moment";
  // The item is gained only when the bending ends, so slot 0 is filled no earlier than this.
  StepUntil([&] { return !player->IsBusy(); });
  Carrier()->EquipItem(0);
  EXPECT_EQ(Carrier()->GetEquippedItem(EquipSlot::背包)->durability, 37);
  EXPECT_EQ(CountCarried("宝石"), 2);
}

// The item is destroyed between the order to take it and the moment it would be gained. The second
// of stepping lets the pending pick-up come due.
TEST_F(PlayerInventory, AnItemThatVanishesWhileThePlayerBendsIsNotGained) {
  const Ref<Item> wood = Item::Create(ItemData::Get("木材"), player->Position(), 4);
  Carrier()->TakeItem(wood);
  wood->DestroyItem();
  StepSeconds(1);
  EXPECT_EQ(CountCarried("木材"), 0);
}

// Juice sits in slot 0 and sticks fill the rest, so the empty bottle fits only if the juice leaves
// its slot first. Eating slot 1 comes first to show that a stick is not consumed. The drink lifts
// water from 10 to 50.
TEST_F(PlayerInventory, DrinkingTheLastUnitFreesTheSlotForItsBottle) {
  GiveItem("果汁");
  FillMain();
  attributes->SetAttribute(AttributeType::水分, 10);
  Carrier()->EatItem(1);
  Carrier()->EatItem(0);
  EXPECT_TRUE(Main().IsItemIn("木棒", 1));
  EXPECT_TRUE(Main().IsItemIn("空瓶", 0));
  EXPECT_EQ(Value(AttributeType::水分), 50);
  EXPECT_GT(attributes->GetBonusEffectTotal(BonusType::速度提升), 0);
}

// Of the three units used, one comes from main and two from the bag, which leaves one of the bag's
// three. Each empty bottle stays in the inventory its water came from.
TEST_F(PlayerInventory, UnitsAreUsedFromMainBeforeTheBag) {
  WearBag();
  GiveItem("净水");
  Carrier()->BagData()->AddItem("净水", 3);
  Carrier()->UseItem(ItemData::Get("净水"), 3);
  EXPECT_EQ(Main().CountItem("空瓶"), 1);
  EXPECT_EQ(Carrier()->BagData()->CountItem("空瓶"), 2);
  EXPECT_EQ(CountCarried("净水"), 1);
}

// Equipping from the stack of three wears one dart under a new id and leaves two in slot 0. The
// axe then trades places with that single dart, which lands in slot 1. The pair in slot 0 cannot
// trade, so the axe stays in hand.
TEST_F(PlayerInventory, EquippingSplitsAStackAndExchangesOnlySingleItems) {
  AddItemRow("飞镖", "type: Equipment, equip_slot: 道具");
  GiveItem("飞镖", 3);
  GiveItem("石斧");
  Carrier()->EquipItem(0);
  EXPECT_EQ(Main().CountItem("飞镖"), 2);
  EXPECT_NE(Main().GetInventoryItem(0)->uid, Carrier()->GetEquippedItem(EquipSlot::道具)->uid);

  Carrier()->EquipItem(1);
  Carrier()->EquipItem(0);
  EXPECT_EQ(Carrier()->GetEquippedItemData(EquipSlot::道具)->id, "石斧");
  EXPECT_TRUE(Main().IsItemIn("飞镖", 1));

  // The model appears only after a step. The reference tests false once the model has been
  // destroyed, which is what the last check relies on.
  Step();
  const auto model = Carrier()->GetEquippedWeaponMesh();
  ASSERT_TRUE(model);
  Carrier()->UnequipItem(EquipSlot::道具);
  Step(2);
  EXPECT_FALSE(model);
}

// The animator flag has the same name as the item. The torch's model does exist, but its object is
// switched off, so the test checks for both.
TEST_F(PlayerInventory, TheTorchRaisesTheArmUntilItIsPutAwayAndItsModelStaysUnseen) {
  const Ref<Animator> animator = player->GetComponentInChildren<Animator>();
  GiveItem("火把");
  GiveItem("石斧");
  Carrier()->EquipItem(0);
  Step(2);
  EXPECT_TRUE(animator->GetBool("火把"));
  const auto model = Carrier()->GetEquippedWeaponMesh();
  ASSERT_TRUE(model);
  EXPECT_FALSE(model->Owner()->IsActiveSelf());

  Carrier()->EquipItem(1);  // The axe in its place.
  Step(2);
  EXPECT_FALSE(animator->GetBool("火把"));
  EXPECT_FALSE(model);
}

// While selling is on, a worn bag is refused by the shop box, whereas a worn hat goes through.
TEST_F(PlayerInventory, WornItemsObeyTheSellRules) {
  const auto box = InventoryData::Get(InventoryType::Shop, "box");
  WearBag();
  Wear(EquipSlot::帽子, "头巾");
  TheUI::m_出售 = true;
  Carrier()->UnequipItemTo(box, EquipSlot::背包, 0);
  Carrier()->UnequipItemTo(box, EquipSlot::帽子, 1);
  EXPECT_FALSE(box->HasItem("小背包"));
  EXPECT_TRUE(box->HasItem("头巾"));
}

TEST_F(PlayerInventory, DraggingCombinesWhatFitsAndSwapsWhatDiffers) {
  Driver game;
  // A stack holds 50. Dragging 30 onto 21 would make 51, so nothing merges, not even in part.
  // Taking one away gives 30 + 20 = 50, which fits exactly.
  Main().AddItemAt("木材", 0, 30, 0, "a", 0);
  Main().AddItemAt("木材", 1, 21, 0, "b", 0);
  Main().AddItemAt("石头", 2, 1, 0, "c", 0);
  WaitForInterface();
  const auto cell = [](int slot) { return CellAt("Inventory", slot); };

  game.Drag(cell(0), cell(1));
  EXPECT_EQ(Main().GetInventoryItem(1)->quantity, 21) << "51 is more than a stack holds";
  Main().RemoveItemAt(1, 1);
  StepSeconds(1);
  game.Drag(cell(0), cell(1));
  EXPECT_EQ(Main().GetInventoryItem(1)->quantity, 50);
  StepSeconds(1);
  game.Drag(cell(1), cell(2));
  EXPECT_TRUE(Main().IsItemIn("石头", 1));
}

}  // namespace
}  // namespace Thornvale
