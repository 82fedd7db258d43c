#pragma once

#include "world/effects/item_pointer_fx.h"

namespace Thornvale {

/// The icon at the pointer while a slot is dragged.
class ItemDragFX : public ItemPointerFX {
 public:
  static engine::Ref<ItemDragFX> Get() { return _instance; }

 private:
  void OnCreated() override;

  engine::Vec3 PointerPosition() const override;
  engine::Ref<ItemSlot> FindSlot() const override;
  bool Reaches(engine::Ref<PlayerCharacter> player, engine::Ref<Selectable> target) const override;

  static inline engine::Ref<ItemDragFX> _instance;
};

}  // namespace Thornvale
