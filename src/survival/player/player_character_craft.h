#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/items/inventory_data.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

namespace Thornvale {

class Buildable;
class Character;
class CharacterData;
class Construction;
class ConstructionData;
class Craftable;
class CraftData;
class CraftStation;
class Item;
class Plant;
class PlantData;
class PlayerCharacter;

/// Turns recipes into things: items after a short wait, and constructions, plants and creatures through build mode, in
/// which the player first positions a ghost of the object. Every refusal is silent.
class PlayerCharacterCraft : public engine::Component {
 public:
  /// Units by group.
  using GroupTally = engine::OrderedMap<engine::Ref<GroupData>, int>;

  /// The sound channel of whatever is made, here or at a station.
  static constexpr char kSoundChannel[] = "craft";

  std::vector<engine::Ref<GroupData>> craft_groups;  ///< The categories that need no station.
  engine::Event<engine::Ref<CraftData>> onCraft;     ///< After something was made without build mode.
  engine::Event<engine::Ref<Buildable>> onBuild;     ///< After a ghost became real.

  static void Describe(engine::Type<PlayerCharacterCraft>& type);

  engine::Ref<PlayerCharacter> GetCharacter() const { return character; }

  // What can be made, and paying for it.

  bool CanCraft(engine::Ref<CraftData> item, bool skip_cost = false, bool skip_near = false) const;
  /// The item in `pay_slot` may stand in for the ingredients.
  bool CanCraft(engine::Ref<CraftData> item, const InventorySlot& pay_slot, bool skip_near = false) const;
  bool HasCraftCost(engine::Ref<CraftData> item) const;
  bool HasCraftNear(engine::Ref<CraftData> item) const;
  /// Whether the item in the slot builds exactly this recipe.
  bool HasCraftPaySlot(engine::Ref<CraftData> item, const InventorySlot& pay_slot) const;
  /// For an item, the units carried; for anything else, the objects in the world.
  int CountRequirements(engine::Ref<CraftData> requirement) const;
  static void AddCraftCostItemsGroups(GroupTally& item_groups, engine::Ref<ItemData> item, int quantity);
  static int CountCraftCostGroup(const GroupTally& item_groups, engine::Ref<GroupData> group);
  /// The ingredients only; energy is charged when the crafting completes.
  void PayCraftingCost(engine::Ref<CraftData> item);
  void PayCraftingCost(engine::Ref<CraftData> item, const InventorySlot& pay_slot);

  /// The station on the facility that was tapped last.
  engine::Ref<CraftStation> GetCraftStation() const;
  /// That station's categories while it is in range, else the player's own.
  std::vector<engine::Ref<GroupData>> GetCraftGroups() const;
  void LearnCraft(const std::string& craft_id);
  bool HasLearnt(const std::string& craft_id) const;
  /// Tells the player which recipes they can make from now on, if any: the first by name, and how many there are when
  /// that is not all.
  static void AnnounceLearnt(const std::vector<engine::Ref<CraftData>>& recipes);
  int CountTotalCrafted(engine::Ref<CraftData> craft) const;
  void ResetCraftCount(engine::Ref<CraftData> craft);
  void ResetCraftCount();

  // Timed crafting.

  /// What the craft button does.
  void StartCraftingOrBuilding(engine::Ref<CraftData> data);
  void StartCrafting(engine::Ref<CraftData> data);
  void CompleteCrafting();
  /// Ends build mode too.
  void CancelCrafting();
  bool IsCrafting() const { return current_crafting != nullptr; }
  engine::Ref<CraftData> GetCurrentCrafting() const { return current_crafting; }
  /// 0 to 1.
  float GetCraftProgress() const;

  // Making things at once. An item that went into the inventory gives no object.

  engine::Ref<Craftable> CraftCraftable(engine::Ref<CraftData> data, bool skip_cost = false);
  engine::Ref<Item> CraftItem(engine::Ref<ItemData> item, bool skip_cost = false);
  engine::Ref<Construction> CraftConstruction(engine::Ref<ConstructionData> construction, bool skip_cost = false);
  engine::Ref<Plant> CraftPlant(engine::Ref<PlantData> plant, int stage, bool skip_cost = false);
  engine::Ref<Character> CraftCharacter(engine::Ref<CharacterData> creature, bool skip_cost = false);
  /// Places what the slot's item builds in front of the player.
  void BuildItem(std::shared_ptr<InventoryData> inventory, int slot);

  // Build mode.

  void CraftBuildMode(engine::Ref<CraftData> data);
  void CraftConstructionBuildMode(engine::Ref<ConstructionData> construction);
  void CraftPlantBuildMode(engine::Ref<PlantData> plant, int stage);
  void CraftCharacterBuildMode(engine::Ref<CharacterData> creature);
  /// For what the slot's item builds, paid with one unit of that item.
  void BuildItemBuildMode(std::shared_ptr<InventoryData> inventory, int slot);
  /// Chooses the spot and walks there.
  void TryBuildAt(engine::Vec3 pos);
  /// Starts the work, at the ghost's position unless another is given.
  void StartCraftBuilding();
  void StartCraftBuilding(engine::Vec3 pos);
  /// Answers whether the ghost became real.
  bool CompleteBuilding();
  bool CompleteBuilding(engine::Vec3 pos);
  /// Removes the ghost, and ends the work on it.
  void CancelBuilding();
  bool IsBuildMode() const;
  /// False for the first moments of build mode, so that the tap that began it places nothing.
  bool CanBuild() const;
  bool IsInBuildRange() const;
  bool ClickedBuild() const { return clicked_build; }
  /// Seconds since build mode began.
  float GetBuildTimer() const { return build_timer; }
  engine::Ref<Buildable> GetCurrentBuildable() const { return current_buildable; }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  bool IsFitToCraft(engine::Ref<CraftData> item) const;
  /// Checks the recipe and pays for it.
  bool Afford(engine::Ref<CraftData> data, bool skip_cost);
  void Reward(engine::Ref<CraftData> data);
  void FinishCraft(engine::Ref<CraftData> data);
  void EndCrafting();
  engine::Vec3 Ahead(float distance) const { return Position() + Forward() * distance; }

  // player_character_build.cpp
  void EnterBuildMode(engine::Ref<CraftData> data, engine::Ref<Craftable> ghost);
  void LeaveBuildMode();
  bool CanPayForGhost() const;
  /// Fixes the ghost there, if it can be built there.
  bool PlaceGhost(engine::Vec3 pos);
  /// The same if it can also be paid for; after a refusal another spot can be chosen.
  bool ApproveSpot(engine::Vec3 pos);

  engine::Ref<PlayerCharacter> character;
  engine::Ref<Buildable> current_buildable;  ///< The ghost.
  engine::Ref<CraftData> current_build_data;
  engine::Ref<CraftData> current_crafting;
  engine::Ref<engine::SceneObject> craft_progress;
  float build_timer = 0;         ///< Seconds since build mode began.
  float craft_timer = 0;         ///< Seconds since crafting began.
  bool clicked_build = false;    ///< A spot is chosen.
  InventorySlot build_pay_slot;  ///< With no inventory, the recipe's ingredients pay.
};

}  // namespace Thornvale
