/*
 * Carries the attack settings of an equipped item while its own object is hidden late in the
 * frame. For the torch it also sets a flag on the player's animator, from the first frame until
 * the item is destroyed.
 */
#include "world/objects/equip_item.h"

#include "data/items/item_data.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "world/objects/equip_attach.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr char kTorch[] = "火把";  // Both the item's name and the animator's parameter.

}  // namespace

ENGINE_REGISTER(EquipItem);

void EquipItem::Describe(Type<EquipItem>& type) {
  type.Field("data", &EquipItem::data);
  type.Field("attack_melee_anim", &EquipItem::attack_melee_anim);
  type.Field("attack_ranged_anim", &EquipItem::attack_ranged_anim);
  type.Field("override_timing", &EquipItem::override_timing);
  type.Field("attack_windup", &EquipItem::attack_windup);
  type.Field("attack_windout", &EquipItem::attack_windout);
  type.Field("child_left", &EquipItem::child_left);
  type.Field("child_right", &EquipItem::child_right);
}

void EquipItem::OnFirstFrame() {
  start_scale = Owner()->LocalScale();
  SetTorchPose(true);
}

void EquipItem::OnLateFrame() { Owner()->SetActive(false); }

void EquipItem::OnDestroyed() { SetTorchPose(false); }

void EquipItem::SetTorchPose(bool raised) const {
  // The parameter belongs to the torch alone, so other items leave the animator untouched.
  if (!data || data->GetName() != kTorch) return;
  const Ref<PlayerCharacter> player = PlayerCharacter::GetFirst();
  // This also runs from OnDestroyed, when the player may already be gone, so each step is tested.
  const Ref<Animator> animator = player ? player->GetComponentInChildren<Animator>() : nullptr;
  if (animator) animator->SetBool(kTorch, raised);
}

Ref<PlayerCharacter> EquipItem::GetCharacter() const { return target ? target->GetCharacter() : nullptr; }

}  // namespace Thornvale
