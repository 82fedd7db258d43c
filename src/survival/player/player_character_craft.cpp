/*
 * Turns recipes into items, constructions, plants or creatures, taking ingredients and energy for
 * them. StartCraftingOrBuilding checks the recipe and sends constructions and plants to build mode
 * and the rest to StartCrafting, whose timer OnFrame advances until CompleteCrafting. That either
 * finishes the building in hand or calls CraftCraftable, which picks a method by the kind of
 * product. Those methods share one order: Afford checks and pays, the product is made, FinishCraft
 * counts it and tells listeners. A timed craft is on while current_crafting is set, and
 * current_build_data marks a building being placed.
 */
#include "survival/player/player_character_craft.h"

#include <algorithm>

#include "data/assets/character_data.h"
#include "data/assets/construction_data.h"
#include "data/assets/plant_data.h"
#include "data/items/group_data.h"
#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "data/settings/asset_data.h"
#include "data/settings/asset_manager.h"
#include "engine/prelude.h"
#include "frontend/messages/message.h"
#include "survival/controls/player_controls.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_attribute.h"
#include "survival/player/player_character_inventory.h"
#include "survival/player/player_sur.h"
#include "survival_ui/hud/player_ui.h"
#include "survival_ui/world/action_progress.h"
#include "world/creatures/character.h"
#include "world/objects/construction.h"
#include "world/objects/item.h"
#include "world/objects/world_helpers.h"
#include "world/plants/plant.h"
#include "world/stations/craft_station.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kInstantSeconds = 0.01f;  // Anything shorter takes no time at all.
// A craft of this length or less shows no progress bar, though from 0.01 seconds up it still takes
// its time.
constexpr float kShortestBarSeconds = 0.1f;

// Metres in front of the player.
constexpr float kConstructionDistance = 1;
constexpr float kPlantDistance = 0.4f;
constexpr float kCreatureDistance = 0.8f;

// A list of learnt recipes names no more than this many, so that it stays on one line of the message box, which
// shows two.
constexpr size_t kLearntNamed = 2;
constexpr float kLearntMessageSeconds = 6;

// Leaves the energy alone while the unlimited mode is on. It does not stop at zero by itself, so
// callers make sure beforehand that there is enough.
void ChargeEnergy(int energy) {
  if (AssetManager::m_无敌无限资源_模式()) return;
  const float left = PlayerSur::f_角色属性值(AttributeType::精神) - static_cast<float>(energy);
  PlayerSur::f_设置角色属性值(AttributeType::精神, left);
}

}  // namespace

ENGINE_REGISTER(PlayerCharacterCraft);

void PlayerCharacterCraft::Describe(Type<PlayerCharacterCraft>& type) {
  type.Field("craft_groups", &PlayerCharacterCraft::craft_groups);
}

void PlayerCharacterCraft::OnCreated() { character = GetComponent<PlayerCharacter>(); }

void PlayerCharacterCraft::OnFirstFrame() {
  // A player may have no HUD, in which case there is nothing to listen to.
  if (const Ref<PlayerUI> hud = PlayerUI::Get(character->player_id)) {
    hud->onCancelSelection.Add(this, &PlayerCharacterCraft::CancelBuilding);
  }
}

// Both timers stand still during a pause and after death.
void PlayerCharacterCraft::OnFrame() {
  if (IsGamePaused() || character->IsDead()) return;
  build_timer += Time::Delta();
  craft_timer += Time::Delta();

  const Ref<PlayerControls> controls = PlayerControls::Get(character->player_id);
  if (controls && (controls->IsPressUICancel() || controls->IsPressPause())) CancelBuilding();
  // Movement is tested before completion, so a player who moves on the very frame the time runs
  // out loses the craft. StartCrafting halts the player for this reason.
  if (IsCrafting() && character->IsMoving()) CancelCrafting();
  if (IsCrafting() && craft_timer > current_crafting->craft_duration) CompleteCrafting();
}

// Having exactly the energy needed is enough. The null test here also protects CanCraft, whose
// later checks read the recipe directly.
bool PlayerCharacterCraft::IsFitToCraft(Ref<CraftData> item) const {
  return item && !character->IsDead() &&
         PlayerSur::f_角色属性值(AttributeType::精神) >= static_cast<float>(item->m_打造消耗精力);
}

// The two flags waive ingredients and nearness; being alive and having the energy cannot be
// waived.
bool PlayerCharacterCraft::CanCraft(Ref<CraftData> item, bool skip_cost, bool skip_near) const {
  return IsFitToCraft(item) && (skip_cost || HasCraftCost(item)) && (skip_near || HasCraftNear(item));
}

// A slot holding the ready-made item for this recipe stands in for the ingredients.
bool PlayerCharacterCraft::CanCraft(Ref<CraftData> item, const InventorySlot& pay_slot, bool skip_near) const {
  return CanCraft(item, HasCraftPaySlot(item, pay_slot), skip_near);
}

// Checks without taking anything. Requirements are merely counted, so PayCraftingCost leaves them
// untouched.
bool PlayerCharacterCraft::HasCraftCost(Ref<CraftData> item) const {
  const Ref<PlayerCharacterInventory> inventory = character->Inventory();
  const CraftCostData cost = item->GetCraftCost();
  GroupTally spoken_for;  // Named ingredients cannot serve as fillers as well.
  for (const auto& [ingredient, quantity] : cost.craft_items) {
    if (!inventory->HasItem(ingredient, quantity)) return false;
    AddCraftCostItemsGroups(spoken_for, ingredient, quantity);
  }
  for (const auto& [group, quantity] : cost.craft_fillers) {
    // Say a recipe names 2 logs that belong to a wood group and also wants 3 fillers of wood. The
    // tally for wood is 2, so the inventory must hold 5 of that group.
    if (!inventory->HasItemInGroup(group, quantity + CountCraftCostGroup(spoken_for, group))) return false;
  }
  for (const auto& [requirement, number] : cost.craft_requirements) {
    if (CountRequirements(requirement) < number) return false;
  }
  return true;
}

// A recipe without a group can be made anywhere. Wearing or holding an item of the group counts as
// being near it.
bool PlayerCharacterCraft::HasCraftNear(Ref<CraftData> item) const {
  const Ref<GroupData> group = item->GetCraftCost().craft_near;
  return !group || character->IsNearGroup(group) || character->EquipData()->HasItemInGroup(group);
}

bool PlayerCharacterCraft::HasCraftPaySlot(Ref<CraftData> item, const InventorySlot& pay_slot) const {
  const Ref<ItemData> payment = pay_slot.GetItem();
  return item && payment && payment->GetBuildData() == item;
}

// Items are counted in the inventory, anything else by how many stand in the scene.
int PlayerCharacterCraft::CountRequirements(Ref<CraftData> requirement) const {
  if (const Ref<ItemData> item = requirement->GetItem()) return character->Inventory()->CountItem(item);
  return CraftData::CountSceneObjects(requirement);
}

// An item in several groups adds its full quantity to each, as it is used up for all of them: 2
// pieces in two groups add 2 to both.
void PlayerCharacterCraft::AddCraftCostItemsGroups(GroupTally& item_groups, Ref<ItemData> item, int quantity) {
  for (const Ref<GroupData> group : item->groups) item_groups[group] += quantity;
}

int PlayerCharacterCraft::CountCraftCostGroup(const GroupTally& item_groups, Ref<GroupData> group) {
  return item_groups.Get(group);
}

void PlayerCharacterCraft::PayCraftingCost(Ref<CraftData> item) {
  const CraftCostData cost = item->GetCraftCost();
  // Named ingredients go first. Fillers taken before them could use up the very items that the
  // recipe names.
  for (const auto& [ingredient, quantity] : cost.craft_items) character->Inventory()->UseItem(ingredient, quantity);
  for (const auto& [group, quantity] : cost.craft_fillers) character->Inventory()->UseItemInGroup(group, quantity);
}

// Takes one item from the slot if it matches the recipe, and the ordinary ingredients otherwise.
void PlayerCharacterCraft::PayCraftingCost(Ref<CraftData> item, const InventorySlot& pay_slot) {
  if (HasCraftPaySlot(item, pay_slot)) {
    pay_slot.inventory->RemoveItemAt(pay_slot.slot, 1);
  } else {
    PayCraftingCost(item);
  }
}

// Null if no facility was clicked or if the clicked one is no crafting station.
Ref<CraftStation> PlayerCharacterCraft::GetCraftStation() const {
  return character->m_点击设施 ? character->m_点击设施->GetComponent<CraftStation>() : nullptr;
}

// A station within its range replaces the player's own groups and does not add to them. At exactly
// its range it still counts; farther off, the player's own groups apply even though the station is
// still the clicked one.
std::vector<Ref<GroupData>> PlayerCharacterCraft::GetCraftGroups() const {
  const Ref<CraftStation> station = GetCraftStation();
  return station && Distance(Position(), station->Position()) <= station->range ? station->craft_groups : craft_groups;
}

void PlayerCharacterCraft::LearnCraft(const std::string& craft_id) { character->SaveData()->UnlockID(craft_id); }

bool PlayerCharacterCraft::HasLearnt(const std::string& craft_id) const {
  return character->SaveData()->IsIDUnlocked(craft_id);
}

void PlayerCharacterCraft::AnnounceLearnt(const std::vector<Ref<CraftData>>& recipes) {
  if (recipes.empty()) return;
  const size_t named = std::min(recipes.size(), kLearntNamed);
  std::vector<std::string> names;
  for (size_t index = 0; index < named; ++index) names.push_back(AssetManager::f_物品名称(*recipes[index]));
  std::string text = fmt::format("学会了制作：{}", fmt::join(names, "、"));
  // The number is the total, not the remainder: five recipes give two names followed by 等5种.
  if (named < recipes.size()) text += fmt::format("等{}种", recipes.size());
  Message::LogOfSystem(text, kLearntMessageSeconds);
}

// Crafts are counted under the recipe's id; null gives 0.
int PlayerCharacterCraft::CountTotalCrafted(Ref<CraftData> craft) const {
  return craft ? character->SaveData()->GetCraftCount(craft->id) : 0;
}

void PlayerCharacterCraft::ResetCraftCount(Ref<CraftData> craft) {
  if (craft) character->SaveData()->ResetCraftCount(craft->id);
}

void PlayerCharacterCraft::ResetCraftCount() { character->SaveData()->ResetCraftCount(); }

// Nothing starts, and no sound plays, unless ingredients, energy and nearness are all in order.
// Nothing is paid yet.
void PlayerCharacterCraft::StartCraftingOrBuilding(Ref<CraftData> data) {
  if (!CanCraft(data)) return;
  if (data->GetConstruction() || data->GetPlant()) {
    CraftBuildMode(data);
  } else {
    StartCrafting(data);
  }
  TheAudio::SFX(kSoundChannel, data->craft_sound);
}

void PlayerCharacterCraft::StartCrafting(Ref<CraftData> data) {
  // A craft under way is not replaced; the new order is dropped.
  if (!data || IsCrafting()) return;
  // Otherwise the ghost of another recipe would be built, and paid for with this one.
  if (data != current_build_data) CancelBuilding();
  current_crafting = data;
  craft_timer = 0;
  character->StopMove();

  const Ref<SceneObject> bar = AssetData::Get()->action_progress;
  if (bar && data->craft_duration > kShortestBarSeconds) {
    craft_progress = Instantiate(bar, Owner());
    craft_progress->GetComponent<ActionProgress>()->duration = data->craft_duration;
  }
  // An instant recipe is finished within this call, so current_crafting is already cleared when
  // the method returns. Longer ones wait for OnFrame.
  if (data->craft_duration < kInstantSeconds) CompleteCrafting();
}

// Ends the craft whether or not it succeeded; a failed one costs no energy and logs no message.
void PlayerCharacterCraft::CompleteCrafting() {
  // Kept in a local variable because the recipe is still needed for the message after the building
  // or crafting calls.
  const Ref<CraftData> data = current_crafting;
  if (!data) return;
  const int energy = data->m_打造消耗精力;
  if (current_build_data) {
    if (CompleteBuilding()) {
      ChargeEnergy(energy);
      Message::LogOfSystem(
          fmt::format("消耗{}点 <color=#57A600>精力</color>建造了{}", energy, AssetManager::f_物品名称(*data)));
    }
  } else if (CanCraft(data)) {
    CraftCraftable(data);
    ChargeEnergy(energy);
    Message::LogOfSystem(fmt::format("消耗{}点 <color=#57A600>精力</color>制作了{}", energy, data->title()));
  }
  EndCrafting();
}

void PlayerCharacterCraft::CancelCrafting() {
  EndCrafting();
  CancelBuilding();
}

// Leaves a building in hand alone, which is why CancelCrafting calls CancelBuilding as well.
void PlayerCharacterCraft::EndCrafting() {
  current_crafting = nullptr;
  Destroy(craft_progress);
}

// Runs from 0 toward 1: 1.5 seconds into a craft of 6 gives 0.25. Instant recipes give 0, which
// also avoids dividing by a zero duration.
float PlayerCharacterCraft::GetCraftProgress() const {
  const bool takes_time = current_crafting && current_crafting->craft_duration > kInstantSeconds;
  return takes_time ? craft_timer / current_crafting->craft_duration : 0;
}

// Energy is not charged here; CompleteCrafting does that for timed crafts. A recipe of none of the
// four kinds ends in CraftCharacter with null, which Afford turns down.
Ref<Craftable> PlayerCharacterCraft::CraftCraftable(Ref<CraftData> data, bool skip_cost) {
  if (!data) return nullptr;
  if (const Ref<ItemData> item = data->GetItem()) return CraftItem(item, skip_cost);
  if (const auto construction = data->GetConstruction()) return CraftConstruction(construction, skip_cost);
  if (const Ref<PlantData> plant = data->GetPlant()) return CraftPlant(plant, 0, skip_cost);
  return CraftCharacter(data->GetCharacter(), skip_cost);
}

// Returns an object only if the item had to be dropped at the player's feet. Null can mean that it
// went into the inventory or that the craft was refused.
Ref<Item> PlayerCharacterCraft::CraftItem(Ref<ItemData> item, bool skip_cost) {
  if (!Afford(item, skip_cost)) return nullptr;
  Ref<Item> dropped;
  // Asked after payment, so room freed by the spent ingredients can already be used.
  if (character->Inventory()->CanTakeItem(item, item->craft_quantity)) {
    character->Inventory()->GainItem(item, item->m_弹药, item->craft_quantity);
  } else {
    dropped = Item::Create(item, Position(), item->craft_quantity);
  }
  FinishCraft(item);
  return dropped;
}

Ref<Construction> PlayerCharacterCraft::CraftConstruction(Ref<ConstructionData> construction, bool skip_cost) {
  if (!Afford(construction, skip_cost)) return nullptr;
  const Ref<Construction> built = Construction::Create(construction, Ahead(kConstructionDistance));
  FinishCraft(construction);
  return built;
}

Ref<Plant> PlayerCharacterCraft::CraftPlant(Ref<PlantData> plant, int stage, bool skip_cost) {
  if (!Afford(plant, skip_cost)) return nullptr;
  const Ref<Plant> sown = Plant::Create(plant, Ahead(kPlantDistance), stage);
  FinishCraft(plant);
  return sown;
}

Ref<Character> PlayerCharacterCraft::CraftCharacter(Ref<CharacterData> creature, bool skip_cost) {
  if (!Afford(creature, skip_cost)) return nullptr;
  const Ref<Character> released = Character::Create(creature, Ahead(kCreatureDistance));
  FinishCraft(creature);
  return released;
}

// The item itself is the payment, so the ingredients are skipped, but energy and nearness are
// still required. An empty slot or an item with nothing to build is ignored.
void PlayerCharacterCraft::BuildItem(std::shared_ptr<InventoryData> inventory, int slot) {
  Log::Info("BuildItem");
  const Ref<ItemData> item = inventory ? inventory->GetItem(slot) : nullptr;
  // The same conditions are tested again in Afford. Asking them here first keeps the item from
  // being taken for a building that would then be refused.
  if (!item || !CanCraft(item->GetBuildData(), /*skip_cost=*/true)) return;

  // Read before the removal, since the slot may be empty afterwards.
  const float durability = inventory->GetInventoryItem(slot)->durability;
  inventory->RemoveItemAt(slot, 1);
  const Ref<Construction> built = CraftCraftable(item->GetBuildData(), /*skip_cost=*/true).As<Construction>();
  // Carries the item's wear over to the building, so that putting it up does not renew it. Items
  // without durability, and products that are not constructions, are passed over.
  if (const auto record = built && item->HasDurability() ? built->SaveData() : nullptr) record->durability = durability;
  TheAudio::SFX(kSoundChannel, item->craft_sound);
  character->CancelSelection();
}

// Checks everything before taking anything, so a refused craft leaves the inventory as it was.
bool PlayerCharacterCraft::Afford(Ref<CraftData> data, bool skip_cost) {
  if (!CanCraft(data, skip_cost)) return false;
  if (!skip_cost) PayCraftingCost(data);
  return true;
}

void PlayerCharacterCraft::Reward(Ref<CraftData> data) {
  character->SaveData()->AddCraftCount(data->id);
  if (data->craft_xp > 0) character->Attributes()->GainXP(data->craft_xp_type, data->craft_xp);
}

// Called once the product exists. The count and experience are updated first, so listeners to
// onCraft see the new totals.
void PlayerCharacterCraft::FinishCraft(Ref<CraftData> data) {
  Reward(data);
  onCraft.Invoke(data);
}

}  // namespace Thornvale
