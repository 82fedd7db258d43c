// The shipped actions, run on the shipped objects.

#include "data/actions/m_action.h"
#include "data/actions/merge_actions.h"
#include "data/assets/construction_data.h"
#include "data/assets/plant_data.h"
#include "data/save/world_records.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "kit/survival_screen.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_character_inventory.h"
#include "survival/player/player_fixture.h"
#include "survival_ui/items/item_slot.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/plants/plant.h"
#include "world/stations/firepit.h"
#include "world/stations/furnace.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

constexpr Vec3 kWithinReach(0, 0, 1.6f);

class Actions : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    WaitForInterface();
  }

  // Steps twice before handing the object over, so that tests meet it already running in the
  // scene.
  static Ref<Construction> Erect(const std::string& id) {
    const Ref<Construction> built = Construction::Create(ConstructionData::Get(id), kWithinReach);
    Step(2);
    return built;
  }
  void Finish() const {
    StepUntil([&] { return !player->IsBusy(); });
  }
  // Returns when the player is no longer busy, so the effects of the use can be checked at once.
  void Tap(Ref<Selectable> object) const {
    object->Use(player, object->Position());
    Finish();
  }
  InventoryData& Main() const { return *player->InventoryData(); }

  Driver game;
};

TEST_F(Actions, SplitOpenLearnAndReadFromTheMenu) {
  GiveItem("木材", 7);
  GiveItem("补给箱");
  GiveItem("护甲图纸");
  GiveItem("旧照片");
  ChooseAction(game, "木材", "拆分");
  // Seven split into 4 that stay and 3 that move. The four gifts fill slots 0 to 3, so the new
  // stack is in slot 4, and it must have a uid of its own.
  EXPECT_EQ(Main().GetInventoryItem(0)->quantity, 4);
  EXPECT_EQ(Main().GetInventoryItem(4)->quantity, 3);
  EXPECT_NE(Main().GetInventoryItem(0)->uid, Main().GetInventoryItem(4)->uid);

  ChooseAction(game, "护甲图纸", "学习");
  EXPECT_TRUE(player->Crafting()->HasLearnt("防弹头盔"));
  game.WaitForText("学会了制作：防弹头盔、重型防弹衣");
  EXPECT_EQ(CountCarried("护甲图纸"), 0);
  GiveItem("护甲图纸");
  // A second blueprint is refused, because what it teaches is already known.
  EXPECT_FALSE(ItemData::Get("护甲图纸")->actions[0]->CanDoAction(player, CellWith("护甲图纸")));

  ChooseAction(game, "补给箱", "打开");
  EXPECT_EQ(CountCarried("补给箱"), 0);
  EXPECT_EQ(CountCarried("罐头"), 1);

  ChooseAction(game, "旧照片", "查看");
  game.WaitForText("收好");
  CheckedPicture(game, "photograph");
}

TEST_F(Actions, CookingAndFuellingNeedAFireAndTheItemStillInItsSlot) {
  GiveItem("生肉", 2);
  GiveItem("木材");
  // The same action is refused here and works below, once a fire stands within reach.
  EXPECT_FALSE(ItemData::Get("生肉")->actions[0]->CanDoAction(player, CellWith("生肉")));
  const auto fire = Erect("火堆")->GetComponent<Firepit>();
  ChooseAction(game, "生肉", "烤制");
  Finish();
  EXPECT_EQ(CountCarried("烤肉"), 1);
  const TheAudio::Channel heard = TheAudio::Get()->GetChannel(PlayerCharacterCraft::kSoundChannel);
  ASSERT_TRUE(heard) << "it comes off the fire in silence";
  EXPECT_EQ(heard->clip, Content::Load<AudioClip>("survival/cook"));

  ChooseAction(game, "生肉", "烤制");
  // Swaps the meat with the wood while the cooking is under way. The slot then holds another item,
  // so no second roast appears and the wood must not be used up in its place.
  Main().SwapItemSlots(0, 1);
  Finish();
  EXPECT_EQ(CountCarried("烤肉"), 1);
  EXPECT_EQ(CountCarried("木材"), 1);

  const float fuel = fire->fuel;
  ChooseAction(game, "木材", "添柴");
  EXPECT_NEAR(fire->fuel, fuel + fire->wood_add_fuel, 0.1);
  EXPECT_EQ(CountCarried("木材"), 0);
  const TheAudio::Channel fed = TheAudio::Get()->GetChannel(ActionAddFuel::kSoundChannel);
  ASSERT_TRUE(fed) << "the wood goes in without a sound";
  EXPECT_EQ(fed->clip, Content::Load<AudioClip>("survival/fire_light"));
}

TEST_F(Actions, TheFurnaceTakesOnlyWholeBatches) {
  const auto furnace = Erect("熔炉")->GetComponent<Furnace>();
  GiveItem("铁矿石", 3);
  ChooseAction(game, "铁矿石", "冶炼");
  // Smelting takes two of the three pieces of ore. The one left is too little for a batch, so the
  // action is refused next.
  EXPECT_EQ(CountCarried("铁矿石"), 1);
  EXPECT_FALSE(ItemData::Get("铁矿石")->actions[0]->CanDoAction(player, CellWith("铁矿石")));
  PassHours(1);
  // The ingot is in the furnace's own inventory, an hour later, and not in the player's.
  EXPECT_EQ(furnace->invDataGet()->CountItem("铁锭"), 1);
}

TEST_F(Actions, ABottleIsFilledAtTheWellAndAKnifeCutsInEitherDirection) {
  Erect("水井");
  GiveItem("空瓶", 2);
  GiveItem("小刀");
  GiveItem("兽皮", 2);
  ChooseAction(game, "空瓶", "打井水");
  EXPECT_EQ(CountCarried("净水"), 1);
  // One of the two bottles is filled and the other stays empty.
  EXPECT_EQ(CountCarried("空瓶"), 1);

  // Dragging hide onto knife and knife onto hide must do the same. Each drag turns one hide into
  // leather, and the knife is kept.
  game.Drag(CellWith("兽皮"), CellWith("小刀"));
  StepSeconds(1);
  game.Drag(CellWith("小刀"), CellWith("兽皮"));
  EXPECT_EQ(CountCarried("皮革"), 2);
  EXPECT_EQ(CountCarried("小刀"), 1);
}

TEST_F(Actions, RepairsRestoreTheItemThatTheyBeganWithAndAreSaved) {
  GiveItem("修理包");
  GiveItem("石斧");
  GiveItem("木棒");
  Main().GetInventoryItem(1)->durability = 3;
  Main().GetInventoryItem(2)->durability = 4;
  game.Drag(CellWith("修理包"), CellWith("石斧"));
  // The axe and the stick change places during the repair. The stick, now in slot 1, must keep its
  // 4, which shows that the repair did not go to whatever lies in the slot.
  Main().SwapItemSlots(1, 2);
  Finish();
  EXPECT_EQ(Main().GetInventoryItem(1)->durability, 4);

  game.Drag(CellWith("修理包"), CellWith("石斧"));
  Finish();
  // The axe is looked for in slot 2, where the swap left it, and must be back at its full
  // durability.
  EXPECT_EQ(Main().GetInventoryItem(2)->durability, ItemData::Get("石斧")->durability);

  const Ref<Destructible> chest = Erect("木箱")->GetDestructible();
  chest->ApplyDamage(30);
  ChooseAction(game, "修理包", "修缮");
  Finish();
  // Read from the save and not from the chest, so a repair that changed the object alone would
  // fail.
  EXPECT_EQ(PlayerData::Get()->GetCustomInt(chest->GetHpUID()), chest->GetMaxHP());
  EXPECT_EQ(Main().GetInventoryItem(0)->durability, 3);
}

TEST_F(Actions, TakingBackNeedsRoomAndSpillsWhatWasStored) {
  const auto take = Content::Load<SAction>("actions/收回");
  const Ref<Construction> chest = Erect("木箱");
  chest->data->take_item_data = ItemData::Get("折叠木箱");
  InventoryData::Get(InventoryType::Storage, chest->GetUID())->AddItem("宝石", 2);
  // With no slots there is no room for the folded chest. The action must then do nothing, and the
  // stored gems must not spill.
  Main().size = 0;
  take->DoAction(player, chest->GetSelectable());
  EXPECT_TRUE(Item::GetAll().empty());

  Main().size = 1;
  // An uneven value, which the returned item must carry on instead of starting afresh.
  chest->SaveData()->durability = 37.5;
  // Copied now, because the chest no longer exists when its record is looked up.
  const std::string uid = chest->GetUID();
  take->DoAction(player, chest->GetSelectable());
  Step();
  EXPECT_FALSE(chest);
  EXPECT_FALSE(PlayerData::Get()->GetConstructed(uid));
  EXPECT_EQ(Main().GetInventoryItem(0)->durability, 37.5);
  // The single slot went to the folded chest, so the two gems lie on the ground as one item.
  EXPECT_EQ(Item::GetAll().at(0)->quantity, 2);
}

TEST_F(Actions, ACropIsWateredHarvestedAndDugUp) {
  const Ref<Plant> plant = Plant::Create(PlantData::Get("番茄苗"), kWithinReach, 2);
  Wear(EquipSlot::道具, "洒水壶");
  Step(2);
  // The first tap waters the plant, as the player holds the can, and wears the can down to 99.
  Tap(plant->GetSelectable());
  EXPECT_TRUE(plant->HasWater());
  EXPECT_EQ(player->Inventory()->GetEquippedItem(EquipSlot::道具)->durability, 99);

  // Puts the fruit on at once instead of waiting for it to grow. The same tap now harvests.
  plant->GrowFruit();
  Tap(plant->GetSelectable());
  EXPECT_GE(CountCarried("番茄"), 1);

  const auto dig = Content::Load<SAction>("actions/挖掘");
  GiveItem("铁铲");
  EXPECT_FALSE(dig->CanDoAction(player, CellWith("铁铲")));
  // Called directly although `CanDoAction` has just refused, so this checks the digging by itself.
  // The plant is gone after the three seconds.
  dig->DoAction(player, CellWith("铁铲"));
  StepSeconds(3);
  EXPECT_FALSE(plant);
}

TEST_F(Actions, ANestIsEmptiedWithOneTap) {
  const auto nest = Build<Selectable>("{extends: world/nature/nest, with: {uid: nest}, position: [0, 0, 1]}");
  Step();
  Tap(nest);
  StepSeconds(0.5);
  EXPECT_FALSE(nest);
  // The eggs end up on the ground as one item, and the nest itself is gone.
  EXPECT_EQ(Item::GetAllOf(ItemData::Get("鸟蛋")).size(), 1U);
}

}  // namespace
}  // namespace Thornvale
