/*
 * Declares the component that answers a humanoid's drop requests and its death, with the settings
 * for placing and throwing the item.
 */
#pragma once

#include <memory>

#include "engine/core/layers.h"
#include "fps/core/effects/sound_player.h"
#include "fps/core/entity/humanoid_component.h"

namespace engine {
class RigidBody;
}

namespace Brackfell::Items {
class Item;
}

namespace Brackfell {

class Inventory;

/// Turns the items that a humanoid drops into pickups.
class InventoryHumanoidControl : public HumanoidComponent {
 public:
  engine::LayerMask m_WallsLayer;
  bool m_DropItemsOnDeath = true;
  // In the humanoid's own space; z is also how far ahead a wall is looked for.
  engine::Vec3 m_DropOffset{0, 0, 0.8F};
  // Scales the height alone, so it has no effect while m_DropOffset.y is 0.
  float m_CrouchHeightDropMod = 0.5F;
  float m_DropAngularFactor = 150;
  float m_DropSpeed = 8;  ///< Metres a second.
  SoundPlayer m_DropSounds;

  static void Describe(engine::Type<InventoryHumanoidControl>& type);

  void OnEntityStart() override;

 private:
  bool TryDropItem(std::shared_ptr<Items::Item> item);
  bool IsTooSoonToDrop() const;
  void C_Drop(std::shared_ptr<Items::Item> item, float heightDropMultiplier);
  void Throw(engine::Ref<engine::RigidBody> body) const;
  void OnEntityDeath();

  engine::Ref<Inventory> m_Inventory;
  // Minus infinity keeps the interval from holding back the first drop.
  float last_drop_time = -engine::kInfinity;
};

}  // namespace Brackfell
