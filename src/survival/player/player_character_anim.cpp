/*
 * Turns the player's state and events into animator parameters. One-off actions such as attacks,
 * damage and death arrive as events and fire triggers, while lasting states and the walking
 * direction are written again each frame. Parameter names are fields, and an empty name switches
 * that parameter off. The two kinds of pause differ: a player's pause stops the animator itself,
 * while a script's pause leaves it running but reports no moving or crafting.
 */
#include "survival/player/player_character_anim.h"

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_combat.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_character_inventory.h"
#include "world/objects/equip_item.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(PlayerCharacterAnim);

void PlayerCharacterAnim::Describe(Type<PlayerCharacterAnim>& type) {
  type.Field("move_anim", &PlayerCharacterAnim::move_anim);
  type.Field("move_side_x", &PlayerCharacterAnim::move_side_x);
  type.Field("move_side_z", &PlayerCharacterAnim::move_side_z);
  type.Field("attack_anim", &PlayerCharacterAnim::attack_anim);
  type.Field("attack_speed", &PlayerCharacterAnim::attack_speed);
  type.Field("take_anim", &PlayerCharacterAnim::take_anim);
  type.Field("craft_anim", &PlayerCharacterAnim::craft_anim);
  type.Field("build_anim", &PlayerCharacterAnim::build_anim);
  type.Field("use_anim", &PlayerCharacterAnim::use_anim);
  type.Field("damaged_anim", &PlayerCharacterAnim::damaged_anim);
  type.Field("death_anim", &PlayerCharacterAnim::death_anim);
  type.Field("sleep_anim", &PlayerCharacterAnim::sleep_anim);
  type.Field("fish_anim", &PlayerCharacterAnim::fish_anim);
  type.Field("dig_anim", &PlayerCharacterAnim::dig_anim);
  type.Field("water_anim", &PlayerCharacterAnim::water_anim);
  type.Field("hoe_anim", &PlayerCharacterAnim::hoe_anim);
  type.Field("ride_anim", &PlayerCharacterAnim::ride_anim);
  type.Field("swim_anim", &PlayerCharacterAnim::swim_anim);
  type.Field("climb_anim", &PlayerCharacterAnim::climb_anim);
}

void PlayerCharacterAnim::OnCreated() {
  character = GetComponent<PlayerCharacter>();
  animator = GetComponentInChildren<Animator>();
  // OnFrame uses the animator without checking it, so it relies on the component being disabled
  // here.
  if (!animator) SetEnabled(false);
}

void PlayerCharacterAnim::OnFirstFrame() {
  // The handlers read the name fields when the event fires, not when they subscribe, so a name
  // changed later takes effect.
  character->Inventory()->onTakeItem.Add(this, [this](auto&&...) { SetAnimTrigger(take_anim); });
  character->Crafting()->onBuild.Add(this, [this](auto&&...) { SetAnimTrigger(build_anim); });
  character->Combat()->onAttack.Add(this, &PlayerCharacterAnim::OnAttack);
  character->Combat()->onDamaged.Add(this, [this] { SetAnimTrigger(damaged_anim); });
  character->Combat()->onDeath.Add(this, [this] { SetAnimTrigger(death_anim); });
  character->onTriggerAnim.Add(this, [this](const std::string& anim, float /*duration*/) { SetAnimTrigger(anim); });
}

void PlayerCharacterAnim::OnFrame() {
  animator->SetEnabled(!TheGame::Get()->IsPausedByPlayer());
  if (!animator->IsEnabled()) return;
  ShowStates();
  ShowDirection();
}

void PlayerCharacterAnim::ShowStates() {
  // Only moving and crafting are held back; fishing, riding, swimming and climbing still show, so
  // a script's pause does not drop the player out of those poses.
  const bool held = TheGame::Get()->IsPausedByScript();
  SetAnimBool(move_anim, !held && character->IsMoving());
  SetAnimBool(craft_anim, !held && character->Crafting()->IsCrafting());
  SetAnimBool(fish_anim, character->IsFishing());
  SetAnimBool(ride_anim, character->IsRiding());
  SetAnimBool(swim_anim, character->IsSwimming());
  SetAnimBool(climb_anim, character->IsClimbing());
}

// Splits the velocity into parts across and along the facing. Straight ahead at half speed the
// angle is 0, giving x = 0 and z = 0.5; at a right angle z is 0 and x has size 0.5. Standing still
// gives 0 for both, whatever the angle.
void PlayerCharacterAnim::ShowDirection() {
  const Vec3 move = character->GetMoveNormalized();
  const float radians = SignedAngle(character->GetFacing(), move, kUp) * kDegToRad;
  SetAnimFloat(move_side_x, Length(move) * std::sin(radians));
  SetAnimFloat(move_side_z, Length(move) * std::cos(radians));
}

void PlayerCharacterAnim::OnAttack(Ref<Destructible> /*target*/, bool ranged) {
  std::string own_anim;
  // A weapon may bring its own animation; with no weapon mesh, or a blank name on it, the general
  // attack animation plays.
  if (const Ref<EquipItem> weapon = character->Inventory()->GetEquippedWeaponMesh()) {
    own_anim = ranged ? weapon->attack_ranged_anim : weapon->attack_melee_anim;
  }
  // The speed is set before the trigger so that the attack starts at the right pace.
  SetAnimFloat(attack_speed, character->Combat()->GetAttackAnimSpeed());
  SetAnimTrigger(own_anim.empty() ? attack_anim : own_anim);
}

void PlayerCharacterAnim::SetAnimBool(const std::string& name, bool value) {
  if (animator && !name.empty()) animator->SetBool(name, value);
}

void PlayerCharacterAnim::SetAnimFloat(const std::string& name, float value) {
  if (animator && !name.empty()) animator->SetFloat(name, value);
}

// The animator check matters here because events can call this outside OnFrame, where the animator
// is known to exist.
void PlayerCharacterAnim::SetAnimTrigger(const std::string& name) {
  if (animator && !name.empty()) animator->SetTrigger(name);
}

}  // namespace Thornvale
