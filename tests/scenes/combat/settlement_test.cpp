/*
 * Checks how a fight's outcome is written back into the save: weapons, ammunition, loot, health
 * and rewards. The tests prepare the survivor's inventories, enter a fight, change things on the
 * live fighter, and call Settle to run the write-back at once. They then read the saved
 * inventories, and BUG::bugInfo for reported trouble. What the survivor carries into the fight
 * must be in place before the scene loads.
 */
#include "scenes/combat/settlement.h"

#include <map>

#include <gtest/gtest.h>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/field_event_data.h"
#include "data/save/player_data.h"
#include "data/tools/bug.h"
#include "engine/prelude.h"
#include "fps/core/interaction/item_pickup.h"
#include "fps/core/items/inventory.h"
#include "kit/first_person.h"
#include "scenes/combat/fps_scene.h"
#include "scenes/events/field_events_asset.h"
#include "scenes/scene_load.h"
#include "support/fixture.h"
#include "survival/player/player_sur.h"

using namespace engine;
using namespace support;
using namespace Thornvale;

namespace {

// Flattens the saved inventories into text, so that two snapshots compare with one equality and a
// mismatch prints readably. Slot 2 of inventory 0 has the key "0 2". The entry's own uid is part
// of the value, so an equal item in place of the original still shows as a difference.
std::map<std::string, std::string> Belongings() {
  std::map<std::string, std::string> contents;
  for (const auto& [uid, inventory] : PlayerData::Get()->inventories) {
    for (const auto& [slot, entry] : inventory->items) {
      contents[fmt::format("{} {}", uid, slot)] =
          fmt::format("{} x{} {} {} {}", entry->item_id, entry->quantity, entry->durability, entry->m_弹药, entry->uid);
    }
  }
  return contents;
}

void FillAtRandom(InventoryData& inventory) {
  const std::vector<std::string> ids{"手枪",   "步枪", "消防斧", "手雷", "指南针",
                                     "手枪弹", "霰弹", "石头",   "石斧", "木箭"};
  // One draw for the whole inventory gives sparse, mixed and full ones; drawing per slot would
  // make them all alike.
  const float fullness = Random::Pick(std::vector{0.2F, 0.6F, 1.0F});
  inventory.RemoveAll();
  for (int slot = inventory.size - 1; slot >= 0; --slot) {
    if (Random::Value() > fullness) continue;
    const auto row = ItemData::Get(Random::Pick(ids));
    // Stackable items may exceed their usual maximum, so oversized stacks have to survive the
    // round trip too. Items with a maximum of 1 stay single.
    const int quantity = row->inventory_max == 1 ? 1 : Random::Range(1, row->inventory_max + 20);
    const float durability = row->durability * Random::Value();
    inventory.AddItemAt(row->id, slot, quantity, durability, Random::Text("abc", 8), Random::Range(0, row->m_弹药));
  }
}

void FillWithAxes(InventoryData& inventory) {
  while (inventory.HasEmptySlot()) inventory.AddItem("石斧", 1);
}

// Picks the item up directly for the fighter, with no need to walk to it or aim at it.
void Take(const std::string& pickup) {
  Build<Brackfell::ItemPickup>("extends: fps/pickups/" + pickup)->TryPickUp(&Fighter(), 0);
}

void Settle() { L_场景结算::Instance()->f_场景状态数值结算(); }

}  // namespace

TEST(WriteBack, GivesBackExactlyWhatWentIn) {
  EnterBareFight();
  for (int round = 0; round < 60; ++round) {
    PlayerData::NewGame();
    CreateSurvivor();
    FillAtRandom(*PlayerSur::f_物品栏数据());
    FillAtRandom(*PlayerSur::f_已装备背包空间数据());
    for (const EquipSlot slot : {EquipSlot::背包, EquipSlot::急救包}) {
      // Sometimes takes the bag or the medical kit off, so that the write-back also meets empty
      // equipment slots.
      if (Random::Value() < 0.3F) PlayerSur::f_装备栏数据()->SetInventoryItem(static_cast<int>(slot), nullptr);
    }
    // Taken before the scene loads, so a change made on the way into the fight is caught as well
    // as one made on the way out.
    const auto before = Belongings();
    const int weapons =
        static_cast<int>(std::ranges::count_if(PlayerSur::f_物品栏数据()->items.Values(),
                                               [](const auto& entry) { return entry->GetItem()->m_定义类型.m_FPS; }));

    LoadScene("bare_fight");
    // The comparison below would also hold if the fight had taken nothing over, so this first
    // makes sure that the bar's weapons did reach the holster.
    ASSERT_EQ(Holster().Count() - std::ranges::count(NamesIn(Holster()), ""), weapons);
    Settle();
    ASSERT_EQ(Belongings(), before) << "round " << round;
  }
  EXPECT_EQ(BUG::bugInfo, "");
}

TEST(WriteBack, KeepsWhatTheFightChanged) {
  CreateSurvivor();
  const auto bar = PlayerSur::f_物品栏数据();
  bar->RemoveAll();
  // The bar's slots become 0 stone, 1 knife, 2 rifle and, below, 3 rounds. The knife and rifle are
  // found at the same numbers in the holster.
  for (const char* id : {"石头", "战术匕首", "步枪"}) bar->AddItem(id, 1);
  bar->AddItem("步枪弹", 100);
  EnterBareFight();

  Holster().Slot(2)->Item()->f_当前子弹()->SetInteger(12);
  Holster().Slot(2)->Item()->f_当前耐久()->SetFloat(37.5F);
  Take("shotgun");  // Into holster slot 0, whose key the stone has.
  Holster().Slot(1)->SetItem(nullptr);
  Take("rifle_rounds");
  // The two doses used come off the kit, whose durability is 3 at the end.
  Fighter().Inventory()->RemoveItemsWithName("强生激素", 2, Brackfell::Inventory::Flags::Storage);
  Fighter().Health.Set(0.4F);
  Settle();
  // A second settlement must change nothing: the counts below would be too high if the loot were
  // added twice.
  Settle();

  EXPECT_EQ(bar->GetInventoryItem(2)->m_弹药, 12);
  EXPECT_EQ(bar->GetInventoryItem(2)->durability, 37.5F);
  EXPECT_TRUE(bar->IsItemIn("石头", 0));
  EXPECT_EQ(bar->CountItem("霰弹枪"), 1);
  EXPECT_EQ(bar->CountItem("战术匕首"), 0);
  // The 160 rounds are split: the bar's stack grows from 100 to 120, and the other 40 lie in the
  // bag.
  EXPECT_EQ(bar->CountItem("步枪弹"), 120);
  EXPECT_EQ(PlayerSur::f_已装备背包空间数据()->CountItem("步枪弹"), 40);
  EXPECT_EQ(PlayerSur::f_装备数据(EquipSlot::急救包)->durability, 3);
  // A fight left with 0.4 health is saved as 1, not as 0.
  EXPECT_EQ(PlayerSur::f_角色属性值(AttributeType::生命), 1);
}

TEST(WriteBack, ASettlementFromTheDeathPanelKeepsTheWeaponThatTheDeathDropped) {
  CreateSurvivor();
  const auto bar = PlayerSur::f_物品栏数据();
  bar->RemoveAll();
  for (const char* id : {"步枪", "石头"}) bar->AddItem(id, 1);
  EnterBareFight();
  ASSERT_EQ(NamesIn(Holster()).front(), "步枪");
  // An unusual count, which shows later that this very rifle came back and not a fresh one.
  Holster().Slot(0)->Item()->f_当前子弹()->SetInteger(7);

  Fighter().Health.Set(0);
  // The drop follows the death by a few frames; settling earlier would find the rifle still in the
  // holster.
  Step(3);
  ASSERT_EQ(NamesIn(Holster()).front(), "") << "the death drops the weapon in hand";
  Settle();

  ASSERT_TRUE(bar->IsItemIn("步枪", 0));
  EXPECT_EQ(bar->GetInventoryItem(0)->m_弹药, 7);
  EXPECT_TRUE(bar->IsItemIn("石头", 1));
  EXPECT_EQ(BUG::bugInfo, "");
}

TEST(WriteBack, LootWithNoRoomGoesToTheRewardsBoxBeforeItIsLost) {
  for (const bool box_has_room : {true, false}) {
    PlayerData::NewGame();
    EnterBareFight();
    Take("rifle");
    Take("bolts");
    Fighter().Inventory()->RemoveItemsWithName("强生激素", 99, Brackfell::Inventory::Flags::Storage);
    // The survivor's space is filled after the loot is taken, so the loot is in the fight but
    // finds no room at the settlement.
    FillWithAxes(*PlayerSur::f_物品栏数据());
    FillWithAxes(*PlayerSur::f_已装备背包空间数据());
    const auto box = InventoryData::Get(InventoryType::Rewards, PlayerSur::kRewardsUid);
    if (!box_has_room) FillWithAxes(*box);
    Settle();

    // One rifle and ten bolts reach the box when it has room. When it is full they are lost, and
    // the message below reports it.
    EXPECT_EQ(box->CountItem("步枪") + box->CountItem("弩箭"), box_has_room ? 1 + 10 : 0);
    EXPECT_EQ(BUG::bugInfo, box_has_room ? "" : "战斗结算=> 添加物品; 错误");
    // With no dose left, the kit itself is gone from its equipment slot.
    EXPECT_FALSE(PlayerSur::f_装备数据(EquipSlot::急救包));
  }
}

TEST(Settlement, VictoryPaysTheEventAndOutlastsADeathInItsCountdown) {
  EnterBareFight();
  FieldEventsAsset::m_野外事件列表字典["raid"] = std::make_shared<IntrusionEvent>(
      IntrusionEvent{.m_奖励列表 = {{ItemData::Get("木材"), 7}}, .m_额外奖励 = ItemData::Get("步枪")});
  FieldEventData& events = *PlayerData::Get()->fieldEventData;
  for (const char* id : {"later", "raid"})
    events.eventDatas.push_back(std::make_shared<EventBaseData>(EventBaseData{id}));
  events.select = 1;
  const auto box = InventoryData::Get(InventoryType::Rewards, PlayerSur::kRewardsUid);
  // Left over from before: the count of 0 below shows that the box is emptied before the new
  // rewards go in.
  box->AddItem("石头", 1);

  AddIdleController()->m_场景信息.m_类型 = SceneType::遭遇战;
  L_场景结算::Instance()->f_遭遇战初始化();
  Step(2);
  L_场景结算::Instance()->f_通关();
  StepSeconds(1);
  Fighter().Health.Set(0);
  // One second of the countdown has passed already, so the scene is left about 9.1 seconds after
  // the victory, and the death in between neither stops nor shortens that.
  EXPECT_NEAR(StepUntil([] { return !SceneLoad::sceneLoadData.info.empty(); }), 8.1, 0.2);
  EXPECT_EQ(SceneLoad::sceneLoadData.info, "战斗结束，正在打扫战场");
  EXPECT_EQ(box->GetInventoryItem(0)->m_弹药, 30);
  EXPECT_EQ(box->CountItem("木材"), 7);
  EXPECT_EQ(box->CountItem("石头"), 0);
  // The event that was fought is removed from the list, and the one still to come stays.
  ASSERT_EQ(events.eventDatas.size(), 1U);
  EXPECT_EQ(events.eventDatas[0]->id, "later");
}
