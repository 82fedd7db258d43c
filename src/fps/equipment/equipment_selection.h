#pragma once

#include <memory>
#include <string>

#include "fps/core/entity/player_component.h"

namespace Brackfell::Items {
class ItemContainer;
class ItemSlot;
}  // namespace Brackfell::Items

namespace Brackfell {

/// Equips whatever is in the holster's selected slot, and moves that selection by digit keys, scrolling and pickups.
class EquipmentSelection : public PlayerComponent {
 public:
  std::string m_HolsterContainerName;
  int m_FirstSelected = 1;  ///< Counted from 1.
  bool m_EnableScrolling = true;
  bool m_InvertScrollDirection = false;
  float m_ScrollThreshold = 0.3F;  ///< The scrolling that makes one step.
  float m_ScrollPause = 0.3F;      ///< Seconds after a step.
  bool m_ScrollThroughEmptySlots = false;
  bool m_SelectByDigits = true;
  float m_SelectThreshold = 0.3F;  ///< Seconds after a key.

  static void Describe(engine::Type<EquipmentSelection>& type);

  /// An index outside the holster gives its nearest end.
  void TrySelectSlot(int index);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void SelectByDigit();
  void SelectByScrolling();
  void Scroll(int step);
  void OnPlayerRespawn();
  void OnPlayerDropItem(std::shared_ptr<Items::Item> item);
  void WatchHolster();
  void OnHolsterContainerUpdate(engine::Ref<Items::ItemSlot> slot);

  engine::Ref<Items::ItemContainer> m_HolsterContainer;
  int m_CurrentScrollIndex = 0;
  float m_CurScrollValue = 0;
  float m_NextTimeCanSelect = 0;
  float m_CanSelectTime = 0;  ///< Until then the holster is still being filled.
};

}  // namespace Brackfell
