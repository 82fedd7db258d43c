#pragma once

#include <memory>

#include "fps/core/entity/entity.h"
#include "fps/core/events/activity.h"
#include "fps/core/events/attempt.h"
#include "fps/core/events/value.h"

namespace Brackfell::Items {
class Item;
}

namespace Brackfell {

class EquipmentItem;

/// An entity that walks and handles items.
class Humanoid : public Entity {
 public:
  Value<float> MovementSpeedFactor{1};
  Value<std::shared_ptr<Items::Item>> EquippedItem;  ///< Empty with bare hands.
  Value<engine::Ref<EquipmentItem>> ActiveEquipmentItem;
  Value<bool> Interact;  ///< The interact input is held.

  Attempt<std::shared_ptr<Items::Item>, bool> EquipItem;  ///< The item, and whether instantly.
  Attempt<std::shared_ptr<Items::Item>> SwapItem;
  Attempt<std::shared_ptr<Items::Item>> DropItem;
  Attempt<bool, int> UseItem;  ///< Whether continuously, and which of the item's uses.

  Activity Walk;
  Activity Run;
  Activity Crouch;
  Activity Prone;
  Activity Jump;
  Activity Aim;
  Activity Reload;
  Activity Healing;
};

}  // namespace Brackfell
