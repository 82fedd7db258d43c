#pragma once

#include "world/effects/item_hint_fx.h"

namespace Thornvale {

class ItemSlot;
class PlayerCharacter;
class Selectable;

/// Base of the icons that follow the pointer with the item of a slot.
class ItemPointerFX : public ItemHintFX {
 public:
  float refresh_rate = 0.1f;  ///< Seconds between two searches for the slot and the hovered object.

  static void Describe(engine::Type<ItemPointerFX>& type);

 protected:
  void OnCreated() override;

 private:
  void OnFrame() override;

  virtual engine::Vec3 PointerPosition() const = 0;
  virtual engine::Ref<ItemSlot> FindSlot() const = 0;
  /// Whether the title is shown for a merge with this object.
  virtual bool Reaches(engine::Ref<PlayerCharacter> player, engine::Ref<Selectable> target) const = 0;

  void ShowItem();

  engine::Ref<ItemSlot> current_slot;
  engine::Ref<Selectable> current_select;
  float timer = 0;
};

}  // namespace Thornvale
