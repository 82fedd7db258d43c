#pragma once

#include <memory>
#include <vector>

#include "fps/core/entity/player_component.h"

namespace engine {
class Camera;
}

namespace Brackfell {

class EquipmentHandler;

/// Approves the player's requests to change, use, aim and reload the held item, and passes them to the active rig.
class PlayerEquipmentController : public PlayerComponent {
 public:
  engine::Ref<engine::Camera> m_FPCamera;  ///< Draws the held item.
  bool m_AimWhileReloading = false;
  bool m_ReloadWhileProne = false;
  bool m_AutoReloadOnEmpty = true;
  std::vector<engine::Ref<EquipmentHandler>> m_EquipmentHandlers;  ///< In order of preference.

  static void Describe(engine::Type<PlayerEquipmentController>& type);

  engine::Ref<EquipmentHandler> ActiveEHandler() const { return active_handler; }
  /// Whether some rig can show the item.
  bool ContainsEquipmentItem(const std::shared_ptr<Items::Item>& item) const;
  /// Whether what the player is doing allows a use.
  bool CanUseItem(engine::Ref<EquipmentItem> equipmentItem) const;

 private:
  void OnCreated() override;
  void OnFrame() override;

  engine::Ref<EquipmentHandler> HandlerFor(const std::shared_ptr<Items::Item>& item) const;
  bool TryChangeItem(std::shared_ptr<Items::Item> item, bool instantly);
  void ChangeItem(std::shared_ptr<Items::Item> item, bool instantly);
  void Equip(std::shared_ptr<Items::Item> item);
  bool TrySwapItems(std::shared_ptr<Items::Item> item);
  bool TryDestroyHeldItem();
  void StopAimAndReload();

  bool TryUse(bool continuously, int useIndex);
  bool TryStartAim();
  void OnAimStop();
  bool OnReloadStart();
  void OnReloadStop();
  bool TryChangeUseMode();
  void OnGroundedChange(bool grounded);
  void OnChanged_ObjectInProximity(engine::Ref<engine::Collider> collider);
  void OnDeath();

  engine::Ref<EquipmentHandler> active_handler;
  float m_NextTimeCanAutoReload = 0;
  float m_NextTimeToEquip = 0;
  bool m_WaitingToEquip = false;
};

}  // namespace Brackfell
