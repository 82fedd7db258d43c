/*
 * Shows an effect while the character who wears this item plays one particular animation.
 */
#include "world/effects/item_anim_fx.h"

#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "world/objects/equip_item.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(ItemAnimFX);

void ItemAnimFX::Describe(Type<ItemAnimFX>& type) {
  type.Field("anim", &ItemAnimFX::anim);
  type.Field("fx", &ItemAnimFX::fx).Required();
}

void ItemAnimFX::OnFirstFrame() {
  // Switched off first, so that it stays hidden even if there is no wearer to listen to.
  fx->SetActive(false);
  const Ref<PlayerCharacter> wearer = GetComponent<EquipItem>()->GetCharacter();
  if (wearer) wearer->onTriggerAnim.Add(this, &ItemAnimFX::OnAnim);
}

void ItemAnimFX::OnAnim(const std::string& name, float duration) {
  // Other animations, and those during which the item is inactive, are ignored.
  if (name != anim || !Owner()->IsActive()) return;
  fx->SetActive(true);
  After(duration, [this] { fx->SetActive(false); });
}

}  // namespace Thornvale
