/*
 * Checks crafting and building from the first test of the ingredients to the finished thing.
 * Recipes are added as rows or taken from the shipped data, work is started on the crafting
 * component, and FinishWork steps until it ends, whether or not anything was made. Ingredients and
 * energy are paid at the end of the work, so the tests change the bag, the spot or the order while
 * it runs and then count what is left.
 */
#include "data/assets/construction_data.h"
#include "kit/survival_screen.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_character_inventory.h"
#include "survival/player/player_fixture.h"
#include "survival_ui/world/action_progress.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/plants/plant.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

constexpr Vec3 kSpot(0, 0, 2);

class PlayerCraft : public PlayerTest {
 protected:
  Ref<PlayerCharacterCraft> Craft() const { return player->Crafting(); }
  float Energy() const { return Value(AttributeType::精神); }
  void FinishWork() const {
    StepUntil([&] { return !Craft()->IsCrafting(); });
  }
  // Returns with the work begun but not finished, so that the caller can still interrupt it.
  // Twenty of both materials is more than the fire pit costs.
  void StartFirePit() const {
    GiveItem("石头", 20);
    GiveItem("树枝", 20);
    Craft()->StartCraftingOrBuilding(CraftData::Get("火堆"));
    Craft()->TryBuildAt(kSpot);
    StepUntil([&] { return Craft()->IsCrafting(); });
  }
};

TEST_F(PlayerCraft, NeedsEnergyIngredientsFillersRequirementsAndAToolInHand) {
  // Tomatoes also belong to the filler's group, so one could be counted twice. The bowl is only
  // required, and is still there after crafting.
  const auto recipe = AddItemRow("拼盘", R"(craft_items: [[items/番茄, 2]], craft_fillers: [groups/蔬果],
      craft_requirements: [items/木碗], craft_near: groups/刀具, m_打造消耗精力: 5)");
  GiveItem("番茄", 2);
  GiveItem("木碗");
  Wear(EquipSlot::道具, "小刀");
  EXPECT_FALSE(Craft()->CanCraft(recipe)) << "the two tomatoes cannot be the filler as well";
  GiveItem("苹果");
  attributes->SetAttribute(AttributeType::精神, 4);
  EXPECT_FALSE(Craft()->CanCraft(recipe));
  // Exactly the cost is enough, and one point less is not.
  attributes->SetAttribute(AttributeType::精神, 5);
  player->Inventory()->UnequipItem(EquipSlot::道具);
  EXPECT_FALSE(Craft()->CanCraft(recipe));
  Wear(EquipSlot::道具, "小刀");

  Craft()->CraftItem(recipe);
  EXPECT_EQ(CountCarried("拼盘"), 1);
  EXPECT_EQ(CountCarried("番茄") + CountCarried("苹果"), 0);
  EXPECT_EQ(CountCarried("木碗"), 1);
  GiveItem("番茄", 3);
  player->Inventory()->UseItem(ItemData::Get("木碗"));
  EXPECT_FALSE(Craft()->CanCraft(recipe));
}

TEST_F(PlayerCraft, EnergyIsChargedOnlyWhenSomethingWasMade) {
  const auto recipe = AddItemRow("雕像", R"(craft_items: [[items/木材, 1]], m_打造消耗精力: 10,
      craft_xp: 100, craft_xp_type: PlayerLevel)");
  const float energy = Energy();
  GiveItem("木材");
  Craft()->StartCraftingOrBuilding(recipe);
  // Emptying the bag while the work runs makes it end with nothing made, which must cost no
  // energy.
  player->InventoryData()->RemoveAll();
  FinishWork();
  EXPECT_NEAR(Energy(), energy, 0.5);

  GiveItem("木材");
  Craft()->StartCraftingOrBuilding(recipe);
  FinishWork();
  EXPECT_NEAR(Energy(), energy - 10, 0.5);
  // Of the two attempts only the one that succeeded counts.
  EXPECT_EQ(Craft()->CountTotalCrafted(recipe), 1);
  EXPECT_TRUE(Craft()->HasLearnt("铁斧")) << "the experience reached the second level";
}

TEST_F(PlayerCraft, AnInstantRecipeEndsInTheCallAndOnlyALongerOneShowsABar) {
  for (const auto& [seconds, shows_bar] : {std::pair{0.0F, false}, {0.05F, false}, {0.5F, true}}) {
    const std::string id = fmt::format("knot {}", seconds);
    const auto recipe = AddItemRow(id);
    recipe->craft_duration = seconds;  // An item row's own is fixed when it loads.
    Craft()->StartCraftingOrBuilding(recipe);
    // With no duration the item is there before any step is taken, so there is neither work to
    // wait for nor a bar to look for.
    if (seconds == 0) {
      EXPECT_FALSE(Craft()->IsCrafting());
      EXPECT_EQ(CountCarried(id), 1);
      continue;
    }
    // At 0.05 seconds the work does take time but is too short for a bar.
    EXPECT_EQ(player->GetComponentInChildren<ActionProgress>() != nullptr, shows_bar) << seconds;
    EXPECT_NEAR(StepUntil([&] { return !Craft()->IsCrafting(); }), seconds, 0.02) << seconds;
    EXPECT_EQ(CountCarried(id), 1) << seconds;
    Step();
    EXPECT_FALSE(player->GetComponentInChildren<ActionProgress>()) << seconds;
  }
}

TEST_F(PlayerCraft, WalkingAwayEndsTheWork) {
  GiveItem("纤维", 3);
  Craft()->StartCraftingOrBuilding(ItemData::Get("绳子"));
  player->MoveTo(Vec3(5, 0, 0));
  StepSeconds(2);
  EXPECT_EQ(CountCarried("绳子"), 0);
  // The fibres were never taken, so abandoning the work needs no refund.
  EXPECT_EQ(CountCarried("纤维"), 3);
}

TEST_F(PlayerCraft, ACancelledBuildIsNotBuiltAnyway) {
  StartFirePit();
  Craft()->CancelBuilding();
  // Long enough for the cancelled work to have put up the fire pit if it had gone on.
  StepSeconds(3);
  EXPECT_TRUE(Construction::GetAll().empty());
  EXPECT_EQ(CountCarried("石头"), 20);
}

TEST_F(PlayerCraft, AfterASpotIsRefusedAnotherCanBeChosen) {
  StartFirePit();
  const float energy = Energy();
  // The box appears once the work has begun, so the spot was free when chosen and is refused only
  // at the end.
  Build("{position: [0, 0.5, 2], components: {BoxCollider: {}}}");
  FinishWork();
  EXPECT_EQ(CountCarried("石头"), 20);
  EXPECT_NEAR(Energy(), energy, 0.5);

  Craft()->TryBuildAt(Vec3(4, 0, 0));
  // A refusal leaves build mode on, so another spot can be given without choosing the recipe
  // again; it ends once the building stands.
  StepUntil([&] { return !Craft()->IsBuildMode(); });
  EXPECT_NEAR(Construction::GetAll().at(0)->Position().x, 4, 0.01);
  EXPECT_LT(CountCarried("石头"), 20);
}

TEST_F(PlayerCraft, APlaceableItemPaysWithItselfAndOnlyWhileItIsInItsSlot) {
  const auto main = player->InventoryData();
  GiveItem("玉米种子", 5);
  GiveItem("宝石");
  Craft()->BuildItemBuildMode(main, 0);
  // The gem now lies in the slot the seeds were chosen from. Paying by slot number alone would use
  // up the gem, so nothing may be planted or taken.
  main->SwapItemSlots(0, 1);
  Craft()->StartCraftBuilding(kSpot);
  FinishWork();
  EXPECT_EQ(CountCarried("宝石"), 1);
  EXPECT_EQ(Plant::CountInRange(kSpot, 1), 0);

  // With the seeds back in their slot the same build goes through, and planting takes one of the
  // five.
  main->SwapItemSlots(0, 1);
  Craft()->StartCraftBuilding(kSpot);
  FinishWork();
  EXPECT_EQ(CountCarried("玉米种子"), 4);
  EXPECT_EQ(Plant::CountInRange(kSpot, 1), 1);
}

}  // namespace
}  // namespace Thornvale
