#pragma once

#include "data/items/item_enums.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Image;
}

namespace Thornvale {

class ItemData;

/// The icon that flies from where an item was taken into its inventory slot.
class ItemTakeFX : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> icon;
  float fx_speed = 10;  ///< Metres a second.

  static void Describe(engine::Type<ItemTakeFX>& type);

  static void DoTakeFX(engine::Vec3 pos, engine::Ref<ItemData> item, InventoryType inventory, int target_slot);
  void SetItem(engine::Ref<ItemData> item, InventoryType inventory, int slot);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void FlyTowards(engine::Vec3 target);

  engine::Vec3 start_pos;
  engine::Vec3 start_scale;
  InventoryType inventory_target = InventoryType::None;
  int slot_target = -1;
  float timer = 0;
};

}  // namespace Thornvale
