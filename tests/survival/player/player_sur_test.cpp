/*
 * Checks the player through the static functions and shared instance that other parts of the game
 * call, along with what follows on the body, in sound and in the camera. Tests change equipment or
 * attributes in the save data, step until the components have caught up, and compare what the
 * facade or the scene then reports. The backpack is the bag worn in its equipment slot, with an
 * inventory of its own stored under that item's id.
 */
#include "survival/player/player_sur.h"

#include "data/assets/attribute_data.h"
#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "survival/player/player_ani_event.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_fixture.h"
#include "world/objects/item.h"

using namespace engine;
using namespace support;
using testing::UnorderedElementsAre;

namespace Thornvale {
namespace {

/// The player as the rest of the game sees it.
class PlayerFacade : public PlayerTest {
 protected:
  // The contents are looked up by the id of the worn item, so wearing must come first. The
  // returned handle refers to the live inventory, which lets tests resize and inspect it.
  PlayerSur::Inventory WearBackpack(int size) const {
    Wear(EquipSlot::背包, "小背包");
    auto contents = InventoryData::Get(InventoryType::Bag, PlayerSur::f_已装备背包()->uid);
    contents->size = size;
    return contents;
  }

  std::vector<std::string> ShownPieces() const {
    // The pieces are swapped during the game's update, so reading them straight after a change
    // would give the old outfit.
    Step(2);
    std::vector<std::string> names;
    for (const auto piece : player->GetComponentsInChildren<SkinnedMeshRenderer>()) {
      names.push_back(piece->Owner()->GetName());
    }
    return names;
  }
};

// With one slot in each place, wood takes the backpack and stones take main. The branches fit
// nowhere, so all three come back as the answer.
TEST_F(PlayerFacade, AddsToTheBackpackThenTheBagAndAnswersWhatIsLeft) {
  const auto backpack = WearBackpack(1);
  player->InventoryData()->size = 1;
  EXPECT_EQ(PlayerSur::f_添加物品("木材", 5), 0);
  EXPECT_EQ(PlayerSur::f_添加物品("石头", 4), 0);
  EXPECT_EQ(PlayerSur::f_添加物品("树枝", 3), 3);
  EXPECT_EQ(backpack->CountItem("木材"), 5);
  EXPECT_EQ(player->InventoryData()->CountItem("石头"), 4);
}

// The chest starts with 1 + 1 + 5 + 4 = 11 items. The big bag may go only to main, while the axe
// and the wood fill the backpack's two slots, which leaves the 4 stones behind.
TEST_F(PlayerFacade, TakesAllButPutsNoBagIntoTheBackpackAndHandsItBack) {
  const auto backpack = WearBackpack(2);
  player->InventoryData()->size = 1;
  const auto chest = InventoryData::Get(InventoryType::Storage, "chest");
  chest->AddItem("大背包", 1);
  chest->AddItem("石斧", 1, 7, "old axe", 0);
  chest->AddItem("木材", 5);
  chest->AddItem("石头", 4);

  PlayerSur::f_一键取出(chest);
  EXPECT_TRUE(player->InventoryData()->HasItem("大背包"));
  EXPECT_EQ(backpack->GetInventoryItem(0)->durability, 7);
  EXPECT_EQ(backpack->GetInventoryItem(0)->uid, "old axe");
  EXPECT_EQ(backpack->CountItem("木材"), 5);
  EXPECT_EQ(chest->GetItemCount(), 4) << "the stones fit nowhere";

  // Putting back empties the backpack only: 4 + 1 + 5 = 10, as the big bag remains in main.
  PlayerSur::f_一键转移(chest);
  EXPECT_EQ(backpack->GetItemCount(), 0);
  EXPECT_EQ(chest->GetItemCount(), 10);
}

// Breakage is noticed as game time passes, hence the half hour. A single item on the ground shows
// that the wood falls as one stack and the backpack itself does not drop. Its stored inventory is
// deleted too.
TEST_F(PlayerFacade, ABackpackThatBreaksSpillsItsContents) {
  const auto backpack = WearBackpack(2);
  backpack->AddItem("木材", 5);
  PlayerSur::f_已装备背包()->durability = 0;
  PassHours(0.5F);

  ASSERT_EQ(Item::GetAll().size(), 1);
  EXPECT_EQ(Item::GetAll()[0]->quantity, 5);
  EXPECT_FALSE(InventoryData::Exists(backpack->uid));
}

// A bare body has one upper and one lower piece. A garment replaces a whole piece with itself plus
// the smaller parts it leaves bare, such as head, hands or feet. Without trousers the whole lower
// piece returns, even while boots are worn.
TEST_F(PlayerFacade, ClothesReplaceTheBodyPartsThatTheyCover) {
  EXPECT_THAT(ShownPieces(), UnorderedElementsAre("上半身", "下半身"));

  Wear(EquipSlot::衣服, "长袖衫");
  Wear(EquipSlot::裤子, "牛仔裤");
  EXPECT_THAT(ShownPieces(), UnorderedElementsAre("头", "长袖", "短手", "牛仔裤", "脚"));
  EXPECT_TRUE(player->SaveData()->m_长袖);

  Wear(EquipSlot::衣服, "短袖衫");
  Wear(EquipSlot::鞋子, "靴子");
  EXPECT_THAT(ShownPieces(), UnorderedElementsAre("头", "短袖", "短袖手", "牛仔裤", "靴子"));
  EXPECT_FALSE(player->SaveData()->m_长袖);

  player->EquipData()->UnequipItem(EquipSlot::裤子);
  EXPECT_THAT(ShownPieces(), UnorderedElementsAre("头", "短袖", "短袖手", "下半身", "靴子"));
}

// The vest must first change the visible pieces, or the final comparison would prove nothing. That
// comparison also depends on the order of the pieces, unlike the matchers used for clothes.
TEST_F(PlayerFacade, AWornPieceThatARecipeUsesUpComesOffTheBody) {
  const std::vector<std::string> bare = ShownPieces();
  Wear(EquipSlot::外套, "轻型防弹衣");
  ASSERT_NE(ShownPieces(), bare);
  // The heavy vest is made from the light one, which counts while it is worn.
  player->Crafting()->PayCraftingCost(ItemData::Get("重型防弹衣"));
  ASSERT_FALSE(player->EquipData()->HasEquippedItem(EquipSlot::外套));
  EXPECT_EQ(ShownPieces(), bare);
}

TEST_F(PlayerFacade, EachDerivedAttributeFollowsItsOwnBonusUpToItsRowsMaximum) {
  using enum AttributeType;
  for (const auto& [attribute, bonus] : {std::pair{头部防御, BonusType::头部防御},
                                         {肩部防御, BonusType::肩膀防御},
                                         {身体防御, BonusType::身体防御},
                                         {腿部防御, BonusType::腿部防御},
                                         {耐力, BonusType::耐力},
                                         {力量, BonusType::力量},
                                         {敏捷, BonusType::敏捷}}) {
    const Ref<AttributeData> row = attributes->GetAttribute(attribute);
    GiveBonus(bonus, 3);
    Step(2);
    EXPECT_FLOAT_EQ(PlayerSur::f_角色属性值(attribute), row->start_value + 3) << EnumName(attribute);
    // This replaces the bonus of 3. A bonus one above the maximum would overshoot it, so the
    // result must be capped at the maximum.
    GiveBonus(bonus, row->max_value + 1);
    Step(2);
    EXPECT_FLOAT_EQ(PlayerSur::f_角色属性值(attribute), row->max_value) << EnumName(attribute);
    // Without this, the bonus would still be active while the following attributes are measured.
    player->SaveData()->RemoveTimedBonus(bonus);
  }
}

// The walk runs along negative x alone, so a test for forward or positive movement would miss it.
// The last half second gives the state time to settle after arrival.
TEST_F(PlayerFacade, TellsTheInterfaceWhileThePlayerMovesInAnyDirection) {
  const auto moving = [] { return PlayerSur::Instance()->m_角色状态.m_移动中; };
  EXPECT_FALSE(moving());
  player->MoveTo({-6, 0, 0});
  StepSeconds(0.5F);
  EXPECT_TRUE(moving());
  StepUntil([&] { return !player->IsAutoMove(); });
  StepSeconds(0.5F);
  EXPECT_FALSE(moving());
}

TEST_F(PlayerFacade, FootstepsSoundBareUntilShoesAreWorn) {
  const AudioSetting& sounds = AssetManager::m_音效();
  // Triggers one footstep, then counts the sound objects in the scene whose clip belongs to the
  // given set. A bare step still lingering when the boots are tested is not counted, provided the
  // two sets share no clip.
  const auto step_sounds_from = [&](const std::vector<Ref<AudioClip>>& clips) {
    player->GetComponentInChildren<PlayerAniEvent>()->f_播放脚步声();
    return std::ranges::count_if(Scene::FindAll<AudioPlayObject>(), [&](Ref<AudioPlayObject> sound) {
      return std::ranges::count(clips, sound->GetComponent<AudioSource>()->clip) > 0;
    });
  };
  EXPECT_EQ(step_sounds_from(sounds.m_堡垒地面光脚脚步声), 1);
  Wear(EquipSlot::鞋子, "靴子");
  EXPECT_EQ(step_sounds_from(sounds.m_堡垒地面靴子脚步声), 1);
}

// The box reaches 3 units from the centre, so the player starts inside it and ends well outside at
// x = 8. The waits let the pitch ease to 40 and back to 20.
TEST_F(PlayerFacade, TheViewSteepensInsideAnOccluder) {
  const Ref<SceneObject> pivot = PlayerSur::Instance()->cameraTarget();
  Build("{layer: 30, components: {BoxCollider: {trigger: true, size: 6}}}");
  StepSeconds(3);
  EXPECT_NEAR(pivot->EulerAngles().x, 40, 0.01);

  player->MoveTo({8, 0, 0});
  StepSeconds(5);
  EXPECT_NEAR(pivot->EulerAngles().x, 20, 0.01);
}

}  // namespace
}  // namespace Thornvale
