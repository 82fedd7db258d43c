// PlayerCharacter: walking up to things to use or attack them.

#include <utility>

#include "engine/prelude.h"
#include "survival/camera/the_camera.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_combat.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_character_inventory.h"
#include "world/objects/buildable.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kNearestRange = 5;        ///< Metres within which the action and attack keys find their object.
constexpr float kFreelookRange = 10;      ///< Metres from the camera.
constexpr float kGroupSearchRange = 999;  ///< Metres.

}  // namespace

// Only the nearest member of the group is tested, against its own use range. The wide search
// radius merely finds it and does not make it count as near.
bool PlayerCharacter::IsNearGroup(Ref<GroupData> group) const {
  const Ref<Selectable> nearest = Selectable::GetNearestGroup(group, Position(), kGroupSearchRange);
  return nearest && nearest->IsInUseRange(this);
}

void PlayerCharacter::InteractWithNearest() {
  // Free look picks what the camera points at; otherwise the closest object around the interact
  // centre is taken. Finding nothing is fine, since Interact ignores null.
  Interact(TheCamera::Get()->IsFreelook() ? Selectable::GetNearestRaycast(kFreelookRange)
                                          : Selectable::GetNearestAutoInteract(GetInteractCenter(), kNearestRange));
}

void PlayerCharacter::Interact(Ref<Selectable> selectable) {
  if (selectable) Interact(selectable, selectable->GetClosestInteractPoint(GetInteractCenter()));
}

void PlayerCharacter::Interact(Ref<Selectable> selectable, Vec3 pos) {
  if (!selectable) return;
  if (interact_type == PlayerInteractBehavior::MoveAndInteract) {
    InteractMove(selectable, pos);
  } else {
    InteractDirect(selectable, pos);
  }
}

void PlayerCharacter::InteractMove(Ref<Selectable> selectable, Vec3 pos) {
  // Something that cannot be interacted with is only a place to walk to: no target is kept, and
  // the walk goes to the tapped point.
  auto_move_target = selectable->CanBeInteracted() ? selectable : nullptr;
  auto_move_attack = nullptr;
  StartWalk(auto_move_target ? selectable->GetClosestInteractPoint(GetInteractCenter(), pos) : pos);
  // What is already within reach is used now rather than on arrival next frame: a movement key held in this frame
  // ends the walk before then, and the press would do nothing.
  if (!is_busy) UseTargetInReach();
}

void PlayerCharacter::InteractDirect(Ref<Selectable> selectable, Vec3 pos) {
  Log::Info("InteractDirect");
  // No walk is started in this mode, so an object out of range is simply not used.
  if (selectable->IsInUseRange(this)) selectable->Use(this, pos);
}

void PlayerCharacter::Attack() {
  if (character_combat->attack_type == PlayerAttackBehavior::ClickToHit) {
    AttackFront();
  } else {
    AttackNearest();
  }
}

void PlayerCharacter::Attack(Ref<Destructible> target) {
  // The movement style is tested before the attack style, so with MoveAndInteract the player walks
  // to the target whatever attack_type says.
  if (interact_type == PlayerInteractBehavior::MoveAndInteract) {
    AttackMove(target);
  } else if (character_combat->attack_type == PlayerAttackBehavior::AutoAttack) {
    AttackTarget(target);
  } else {
    AttackDirect(target);
  }
}

void PlayerCharacter::AttackFront() {
  if (TheCamera::Get()->IsFreelook()) FaceFront();
  character_combat->Attack();
}

void PlayerCharacter::AttackNearest() {
  Attack(Destructible::GetNearestAutoAttack(this, GetInteractCenter(), kNearestRange));
}

void PlayerCharacter::AttackMove(Ref<Destructible> target) {
  if (!character_combat->CanAttack(target)) return;
  auto_move_target = nullptr;
  auto_move_attack = target;
  // Aims for where the target stands at this moment; auto_move_attack keeps the reference to the
  // target itself.
  StartWalk(target->Position());
}

void PlayerCharacter::AttackTarget(Ref<Destructible> target) {
  if (!character_combat->CanAttack(target)) return;
  // Aims the walk at the player's own position and then stops it, so the target is taken up
  // without walking to it. The target is stored after StopAutoMove, once the old walk has ended.
  AimWalk(Position());
  StopAutoMove();
  auto_move_attack = target;
  auto_move_timer = 0;
}

void PlayerCharacter::AttackDirect(Ref<Destructible> target) {
  if (character_combat->IsAttackTargetInRange(target)) character_combat->Attack(target);
}

void PlayerCharacter::UpdateEndAutoMove() {
  if (!auto_move || is_busy) return;

  const float distance = Distance(GetInteractCenter(), auto_move_pos);
  const Ref<Buildable> ghost = character_craft->GetCurrentBuildable();
  // The goals exclude each other in this order: an object to use, a ghost to build, a plain spot.
  // While a target is set, reaching the spot alone does not end the walk here.
  if (auto_move_target) {
    UseTargetInReach();
  } else if (ghost && character_craft->ClickedBuild()) {
    // Building starts as soon as the ghost's own range is reached, which can be well before the
    // player stands on the spot.
    if (distance >= ghost->GetBuildRange(this)) return;
    auto_move = false;
    character_craft->StartCraftBuilding(auto_move_pos);
  } else if (distance < 2 * moving_threshold) {
    auto_move = false;
    character_inventory->DropItem(auto_move_drop_inventory, auto_move_drop);
  }
}

// Shared by InteractMove, for things already close, and UpdateEndAutoMove, for arrival. It does
// nothing without a target or outside the target's use range.
void PlayerCharacter::UseTargetInReach() {
  if (!auto_move_target || Distance(GetInteractCenter(), auto_move_pos) >= auto_move_target->GetUseRange(this)) return;
  auto_move = false;
  // The target is cleared before Use runs. Clearing it afterwards would wipe out a new target that
  // the use itself had set.
  std::exchange(auto_move_target, nullptr)->Use(this, auto_move_pos);
}

void PlayerCharacter::UpdateEndActions() {
  if (!character_combat->CanAttack(auto_move_attack)) auto_move_attack = nullptr;
  // Separates a bed that has disappeared from sleep that never involved one: a missing bed matters
  // only if sleeps_in_bed is set.
  const bool bed_gone = sleeps_in_bed && !m_最近睡眠的床;
  // Work, movement or the loss of the sleep target or bed wakes the player.
  if (is_sleep && (is_busy || IsMoving() || !sleep_target || bed_gone)) StopSleep();
}

}  // namespace Thornvale
