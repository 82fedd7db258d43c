#pragma once

#include "world/effects/item_pointer_fx.h"

namespace Thornvale {

/// The icon on the floor under the pointer while a slot is selected.
class ItemSelectedFX : public ItemPointerFX {
 public:
  static engine::Ref<ItemSelectedFX> Get() { return _instance; }

 private:
  void OnCreated() override;

  engine::Vec3 PointerPosition() const override;
  engine::Ref<ItemSlot> FindSlot() const override;
  bool Reaches(engine::Ref<PlayerCharacter> player, engine::Ref<Selectable> target) const override;

  static inline engine::Ref<ItemSelectedFX> _instance;
};

}  // namespace Thornvale
