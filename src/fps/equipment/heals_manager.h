#pragma once

#include <memory>
#include <string>

#include "fps/core/entity/player_component.h"

namespace Brackfell::Items {
class ItemContainer;
}

namespace Brackfell {

/// Heals by changing equipment: it puts a dose in the player's hand, and afterwards spends it and brings back what was
/// held before.
class HealsManager : public PlayerComponent {
 public:
  std::string m_HealsContainerName = "Backpack";
  bool m_HealWhileRunning = false;
  bool m_HealWithMaxHealth = false;

  static void Describe(engine::Type<HealsManager>& type);

  /// The first dose in the container, if any.
  std::shared_ptr<Items::Item> TryGetHealingItem() const;
  /// Told by the healing item when the dose has taken effect. Only then is it spent.
  void OnDoseGiven() { dose_given = true; }

 private:
  void OnFirstFrame() override;
  bool TryStart_Healing();
  void OnStop_Healing();
  void OnEquippedItemChanged(std::shared_ptr<Items::Item> item);

  engine::Ref<Items::ItemContainer> m_HealsContainer;
  std::shared_ptr<Items::Item> dose;
  std::shared_ptr<Items::Item> held_before;
  bool dose_given = false;
};

}  // namespace Brackfell
