#pragma once

#include "fps/core/entity/humanoid.h"
#include "fps/core/interaction/item_pickup.h"

namespace Brackfell {

/// A weapon or tool on the ground: a long press swaps it for the one in hand. Too many of them push out the oldest.
class EquipmentPickup : public ItemPickup {
 public:
  void TryPickUp(engine::Ref<Humanoid> humanoid, float interactProgress) override;

 private:
  void OnCreated() override;
  bool TryStow(Humanoid& humanoid) const;
};

}  // namespace Brackfell
