#pragma once

#include <memory>
#include <string>

#include "fps/ui/user_interface_behaviour.h"

namespace engine {
class Animator;
}

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Brackfell {
class ItemPickup;
class RaycastInfo;
}  // namespace Brackfell

namespace Brackfell::Items {
class ItemContainer;
}

namespace Brackfell::UserInterface {

/// The prompt for what the player looks at: its text, or the swap that holding the input would make.
class UI_PlayerInteraction : public UserInterfaceBehaviour {
 public:
  engine::Ref<engine::Animator> m_GenericInteractionAnimator;
  engine::Ref<engine::ui::Text> m_GenericText;
  std::string m_HolsterContainerName = "Holster";
  engine::Ref<engine::Animator> m_EquipmentInteractionAnimator;
  engine::Ref<engine::ui::Image> m_SwapIcon;  ///< Fills while the input is held.
  engine::Ref<engine::ui::Image> m_EquippedItemImg;
  engine::Ref<engine::ui::Image> m_GroundItemImg;

  static void Describe(engine::Type<UI_PlayerInteraction>& type);

  void OnPostAttachment() override;

 private:
  static inline const engine::Name animHash_Show{"Show"};

  void OnPlayerRaycastChanged(std::shared_ptr<RaycastInfo> raycastData);
  bool IsSwappable(const ItemPickup& pickup) const;
  void PrepareSwap(ItemPickup& pickup);
  void ShowProgress(float seconds);

  engine::Ref<Items::ItemContainer> m_HolsterContainer;
  std::shared_ptr<RaycastInfo> m_RaycastData;
  bool m_SwapUIEnabled = false;
};

}  // namespace Brackfell::UserInterface
