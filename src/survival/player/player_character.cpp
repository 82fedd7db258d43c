/*
 * Sets up the player, answers questions about its state and drives its per-frame work. On creation
 * the player joins the shared list and collects its sibling components; on the first frame it
 * subscribes to pointer and pause events. Each unpaused frame then writes its position and
 * rotation to the save record before ending walks, ending actions and reading input. The state
 * queries combine this class's own switches with what the siblings report, so a mount, water or a
 * climb can change the answers.
 */
#include "survival/player/player_character.h"

#include "data/items/inventory_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character_anim.h"
#include "survival/player/player_character_attribute.h"
#include "survival/player/player_character_climb.h"
#include "survival/player/player_character_combat.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_character_inventory.h"
#include "survival/player/player_character_jump.h"
#include "survival/player/player_character_ride.h"
#include "survival/player/player_character_swim.h"
#include "survival_ui/the_ui.h"
#include "world/creatures/animal_ride.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(PlayerCharacter);

void PlayerCharacter::Describe(Type<PlayerCharacter>& type) {
  type.Field("m_点击地板移动", &PlayerCharacter::m_点击地板移动);
  type.Field("player_id", &PlayerCharacter::player_id);
  type.Field("move_enabled", &PlayerCharacter::move_enabled);
  type.Field("move_speed", &PlayerCharacter::move_speed);
  type.Field("move_accel", &PlayerCharacter::move_accel);
  type.Field("rotate_speed", &PlayerCharacter::rotate_speed);
  type.Field("fall_speed", &PlayerCharacter::fall_speed);
  type.Field("fall_gravity", &PlayerCharacter::fall_gravity);
  type.Field("slope_angle_max", &PlayerCharacter::slope_angle_max);
  type.Field("moving_threshold", &PlayerCharacter::moving_threshold);
  type.Field("ground_detect_dist", &PlayerCharacter::ground_detect_dist);
  type.Field("ground_layer", &PlayerCharacter::ground_layer);
  type.Field("use_navmesh", &PlayerCharacter::use_navmesh);
  type.Field("interact_type", &PlayerCharacter::interact_type);
  type.Field("interact_range", &PlayerCharacter::interact_range);
  type.Field("interact_offset", &PlayerCharacter::interact_offset);
  type.Field("action_ui", &PlayerCharacter::action_ui);
}

Ref<PlayerCharacter> PlayerCharacter::Get(int player_id) {
  return players_list.First([player_id](Ref<PlayerCharacter> player) { return player->player_id == player_id; });
}

Ref<PlayerCharacter> PlayerCharacter::GetNearest(Vec3 pos, float range) { return players_list.Nearest(pos, range); }

void PlayerCharacter::OnCreated() {
  if (const auto saved = PlayerData::Get()->player_characters.Get(0)) Owner()->SetEulerAngles(saved->rotation);

  // The lowest id wins whatever order players are created in; on a tie the earlier one stays.
  if (!player_first || player_id < player_first->player_id) player_first = this;
  players_list.Add(this);

  rigid = GetComponent<RigidBody>();
  collide = GetComponentInChildren<CapsuleCollider>();
  character_attr = GetComponent<PlayerCharacterAttribute>();
  character_combat = GetComponent<PlayerCharacterCombat>();
  character_craft = GetComponent<PlayerCharacterCraft>();
  character_inventory = GetComponent<PlayerCharacterInventory>();
  character_jump = GetComponent<PlayerCharacterJump>();
  character_swim = GetComponent<PlayerCharacterSwim>();
  character_climb = GetComponent<PlayerCharacterClimb>();
  character_ride = GetComponent<PlayerCharacterRide>();
  character_anim = GetComponent<PlayerCharacterAnim>();

  facing = Forward();
  prev_pos = Position();
  // The fall vector starts at full fall speed, pointing down.
  fall_vect = kDown * fall_speed;
}

void PlayerCharacter::OnFirstFrame() {
  // Subscribing waits for the first frame because the game's Get answers only once that component
  // has been created.
  const Ref<PlayerControlsMouse> pointer = PlayerControlsMouse::Get();
  pointer->onClickFloor.Add(this, &PlayerCharacter::OnClickFloor);
  pointer->onClickObject.Add(this, &PlayerCharacter::OnClickObject);
  pointer->onClick.Add(this, &PlayerCharacter::OnClick);
  pointer->onRelease.Add(this, &PlayerCharacter::OnMouseRelease);
  TheGame::Get()->onPause.Add(this, &PlayerCharacter::OnPause);

  // This only logs: the player keeps its negative id and goes on running.
  if (player_id < 0) Log::Error("Player ID should be 0 or more: -1 is reserved to indicate neutral (no player)");
}

void PlayerCharacter::OnFrame() {
  if (TheGame::Get()->IsPaused()) return;

  // The record is written before the check below, so it stays current for a player who is dead or
  // has movement switched off. While riding, the position saved is the mount's but the rotation is
  // the player's own.
  const auto record = SaveData();
  record->position = GetPosition();
  record->rotation = Owner()->EulerAngles();
  if (IsDead() || !move_enabled) return;

  UpdateEndAutoMove();
  UpdateEndActions();
  UpdateControls();
}

void PlayerCharacter::OnDestroyed() { players_list.Remove(this); }

// Unpausing restores no velocity here; the body stays at rest until something sets it again.
void PlayerCharacter::OnPause(bool paused) {
  if (paused) rigid->SetVelocity(kZero);
}

std::shared_ptr<PlayerCharacterData> PlayerCharacter::SaveData() const { return PlayerCharacterData::Get(player_id); }

std::shared_ptr<InventoryData> PlayerCharacter::InventoryData() const {
  return InventoryData::Get(InventoryType::Inventory, player_id);
}

std::shared_ptr<InventoryData> PlayerCharacter::EquipData() const {
  return InventoryData::GetEquip(InventoryType::Equipment, player_id);
}

Vec3 PlayerCharacter::GetPosition() const {
  // If the ride reports no animal, the player's own position is used.
  const Ref<AnimalRide> mount = IsRiding() ? character_ride->GetAnimal() : nullptr;
  return mount ? mount->Position() : Position();
}

// The offset runs along the player's own forward direction, even when the position is the mount's.
// With the default offset of 0 the centre is the position itself.
Vec3 PlayerCharacter::GetInteractCenter() const { return GetPosition() + Forward() * interact_offset; }

Vec3 PlayerCharacter::GetColliderCenter() const {
  return collide->Position() + collide->Center() * Owner()->WorldScale();
}

float PlayerCharacter::GetColliderRadius() const {
  const Vec3 scale = Owner()->WorldScale();
  return (scale.x + scale.y) / 2 * collide->Radius();
}

float PlayerCharacter::GetColliderHeightRadius() const {
  // For example, scale 1, height 1.8 and a probe of 0.1 give 0.9 + 0.1 = 1 metre.
  return Owner()->WorldScale().y * collide->Height() / 2 + ground_detect_dist;
}

// Bonuses add to 1 before multiplying: a move speed of 4 with a bonus of 0.25 and a multiplier of
// 1 gives 5. Swimming swaps the base speed but keeps both factors.
float PlayerCharacter::GetMoveSpeed() const {
  const float boost = 1 + character_attr->GetBonusEffectTotalSingle(BonusType::速度提升);
  return boost * (IsSwimming() ? character_swim->swim_speed : move_speed) * character_attr->GetSpeedMult();
}

Vec3 PlayerCharacter::GetMoveNormalized() const {
  const float speed = GetMoveSpeed();
  // The check avoids dividing by zero when the speed has been brought down to nothing. At speed 4,
  // a velocity 2 long gives length 0.5, and one 6 long is held to 1.
  return speed > 0 ? Normalized(move) * Clamp01(Length(move) / speed) : kZero;
}

// A mount answers first, then a climb, since the player's own velocity does not describe either.
// Otherwise the flattened velocity must exceed a share of the present speed: at speed 4 and
// threshold 0.15, more than 0.6 metres a second.
bool PlayerCharacter::IsMoving() const {
  if (IsRiding() && character_ride->GetAnimal()) return character_ride->GetAnimal()->IsMoving();
  if (IsClimbing()) return character_climb->IsMoving();
  return Length(Flat(move)) > GetMoveSpeed() * moving_threshold;
}

// Both switches must be on: move_enabled is the master, while movement_enabled is the one that
// EnableMovement and DisableMovement flip. Riding and climbing block plain movement too.
bool PlayerCharacter::IsMovementEnabled() const {
  return move_enabled && movement_enabled && !IsDead() && !IsRiding() && !IsClimbing();
}

// Unlike movement, controls stay on while riding or climbing, so input can still reach those
// states. Without an interface, no panel counts as open.
bool PlayerCharacter::IsControlsEnabled() const {
  const Ref<TheUI> ui = TheUI::Instance();
  return move_enabled && controls_enabled && !IsDead() && !(ui && ui->IsFullPanelOpened());
}

// The combat component must be present on the player; the queries below instead answer false when
// their optional sibling is missing.
bool PlayerCharacter::IsDead() const { return character_combat->IsDead(); }

bool PlayerCharacter::IsRiding() const { return character_ride && character_ride->IsRiding(); }

bool PlayerCharacter::IsSwimming() const { return character_swim && character_swim->IsSwimming(); }

bool PlayerCharacter::IsClimbing() const { return character_climb && character_climb->IsClimbing(); }

bool PlayerCharacter::IsJumping() const { return character_jump && character_jump->IsJumping(); }

// A walk already under way is ended as well, with its targets forgotten, so enabling controls
// again does not resume it.
void PlayerCharacter::DisableControls() {
  controls_enabled = false;
  StopAutoMove();
}

void PlayerCharacter::DisableMovement() {
  movement_enabled = false;
  StopAutoMove();
}

void PlayerCharacter::EnableCollider() { collide->SetEnabled(true); }

void PlayerCharacter::DisableCollider() { collide->SetEnabled(false); }

void PlayerCharacter::Kill() { character_combat->Kill(); }

}  // namespace Thornvale
