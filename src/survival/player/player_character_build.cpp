// Build mode: a ghost follows the pointer, a tap fixes it, the player walks up and works, and the ghost becomes real.

#include "data/assets/character_data.h"
#include "data/assets/construction_data.h"
#include "data/assets/plant_data.h"
#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_craft.h"
#include "world/creatures/character.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/plants/plant.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kGhostDistance = 1;  // Metres in front of the player.
constexpr float kSecondsBeforePlacing = 0.5f;
constexpr float kRestSeconds = 1;  // After a build.

}  // namespace

// Data without a plant, construction or creature starts nothing. A plant begins at stage 0.
void PlayerCharacterCraft::CraftBuildMode(Ref<CraftData> data) {
  if (!data) return;
  if (const Ref<PlantData> plant = data->GetPlant()) CraftPlantBuildMode(plant, 0);
  if (const Ref<ConstructionData> construction = data->GetConstruction()) CraftConstructionBuildMode(construction);
  if (const Ref<CharacterData> creature = data->GetCharacter()) CraftCharacterBuildMode(creature);
}

void PlayerCharacterCraft::CraftConstructionBuildMode(Ref<ConstructionData> construction) {
  EnterBuildMode(construction, Construction::CreateBuildMode(construction, Ahead(kGhostDistance)));
}

// Unlike the other ghosts, this one first appears at the player's own position and not a step
// ahead.
void PlayerCharacterCraft::CraftPlantBuildMode(Ref<PlantData> plant, int stage) {
  EnterBuildMode(plant, Plant::CreateBuildMode(plant, Position(), stage));
}

void PlayerCharacterCraft::CraftCharacterBuildMode(Ref<CharacterData> creature) {
  EnterBuildMode(creature, Character::CreateBuildMode(creature, Ahead(kGhostDistance)));
}

void PlayerCharacterCraft::BuildItemBuildMode(std::shared_ptr<InventoryData> inventory, int slot) {
  const Ref<ItemData> item = inventory ? inventory->GetItem(slot) : nullptr;
  if (!item || !item->CanBeBuilt()) return;
  CraftBuildMode(item->GetBuildData());
  // Must follow CraftBuildMode, because EnterBuildMode clears the pay slot on its way.
  build_pay_slot = {std::move(inventory), slot};
}

void PlayerCharacterCraft::EnterBuildMode(Ref<CraftData> data, Ref<Craftable> ghost) {
  CancelCrafting();
  current_buildable = ghost->GetComponent<Buildable>();
  if (!current_buildable) {
    // It could never be placed, and must not stay in the world unpaid.
    Destroy(ghost->Owner());
    return;
  }
  current_buildable->StartBuild(character);
  current_build_data = data;
  build_pay_slot = {};
  // CanBuild stays false until the timer has passed half a second again.
  build_timer = 0;
}

// Only forgets the ghost and leaves the object in the world. CancelBuilding destroys it
// beforehand, while CompleteBuilding keeps it as the finished building.
void PlayerCharacterCraft::LeaveBuildMode() {
  current_buildable = nullptr;
  current_build_data = nullptr;
  build_pay_slot = {};
  clicked_build = false;
}

void PlayerCharacterCraft::CancelBuilding() {
  // Tests the data and not the ghost, so the mode can still be ended after the ghost itself has
  // gone.
  if (!current_build_data) return;
  if (current_buildable) Destroy(current_buildable->Owner());
  EndCrafting();
  LeaveBuildMode();
}

bool PlayerCharacterCraft::IsBuildMode() const { return current_buildable && current_buildable->IsBuilding(); }

bool PlayerCharacterCraft::CanBuild() const { return IsBuildMode() && build_timer > kSecondsBeforePlacing; }

bool PlayerCharacterCraft::IsInBuildRange() const {
  // Measured from a point ahead of the player: with an offset of 0.5 and a range of 3, a ghost
  // straight ahead is in reach up to 3.5 metres away.
  return current_buildable && Distance(current_buildable->Position(), Ahead(character->interact_offset)) <
                                  current_buildable->GetBuildRange(character);
}

bool PlayerCharacterCraft::CanPayForGhost() const {
  const Ref<CraftData> data = current_build_data;
  // A seed's plant has no ingredients of its own, so moving the seed away must not make it free.
  const bool is_unpaid = build_pay_slot.inventory && !HasCraftPaySlot(data, build_pay_slot) &&
                         data->craft_items.empty() && data->craft_fillers.empty();
  // With ingredients of its own, a build may still go ahead after its slot has changed, if
  // CanCraft agrees. The nearness requirement is skipped.
  return !is_unpaid && CanCraft(data, build_pay_slot, /*skip_near=*/true);
}

bool PlayerCharacterCraft::PlaceGhost(Vec3 pos) {
  // The ghost is moved first because the check judges it where it stands; only a spot that passes
  // is fixed.
  current_buildable->SetBuildPositionTemporary(pos);
  if (!current_buildable->CheckIfCanBuild()) return false;
  current_buildable->SetBuildPosition(pos);
  return true;
}

bool PlayerCharacterCraft::ApproveSpot(Vec3 pos) {
  // Payment is tested first, so a ghost that cannot be paid for is not moved.
  if (CanPayForGhost() && PlaceGhost(pos)) {
    character->FaceTorward(pos);
    return true;
  }
  // A refusal undoes the tap and frees the ghost, so that TryBuildAt accepts another spot.
  clicked_build = false;
  current_buildable->ReleaseBuildPosition();
  return false;
}

void PlayerCharacterCraft::TryBuildAt(Vec3 pos) {
  // Once a spot is taken, further taps are ignored until the tap is released by a refusal or by
  // leaving the mode.
  if (!current_buildable || clicked_build) return;
  if (character->interact_type == PlayerInteractBehavior::InteractOnly && !IsInBuildRange()) return;
  // Nothing is paid at this point; the tap only fixes the spot and sends the player there.
  if (!PlaceGhost(pos)) return;
  clicked_build = true;
  character->MoveTo(pos);
}

void PlayerCharacterCraft::StartCraftBuilding() {
  if (current_buildable) StartCraftBuilding(current_buildable->Position());
}

void PlayerCharacterCraft::StartCraftBuilding(Vec3 pos) {
  // The spot and the payment are approved again, since either may have changed during the walk.
  if (current_buildable && !IsCrafting() && ApproveSpot(pos)) StartCrafting(current_build_data);
}

bool PlayerCharacterCraft::CompleteBuilding() {
  return current_buildable && CompleteBuilding(current_buildable->Position());
}

bool PlayerCharacterCraft::CompleteBuilding(Vec3 pos) {
  // Approved once more, because materials can be spent or the spot blocked while the work runs. On
  // failure nothing has been paid yet.
  if (!current_buildable || !IsCrafting() || !ApproveSpot(pos)) return false;
  // Kept separately because LeaveBuildMode clears current_buildable, which the sound and the event
  // still need.
  const Ref<Buildable> built = current_buildable;
  PayCraftingCost(current_crafting, build_pay_slot);
  built->FinishBuild();
  Reward(current_crafting);

  // Comes after the payment, which reads the pay slot, and before onBuild, so that listeners find
  // build mode already over.
  LeaveBuildMode();
  character->StopAutoMove();
  character->CancelSelection();
  TheAudio::SFX(kSoundChannel, built->build_audio);
  onBuild.Invoke(built);
  character->TriggerBusy(kRestSeconds);
  return true;
}

}  // namespace Thornvale
