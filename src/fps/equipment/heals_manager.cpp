/*
 * Runs a heal as a change of equipment. Starting the `Healing` activity picks a dose, remembers
 * the held item and asks for the dose to be equipped; the healing item then reports the effect
 * through `OnDoseGiven` and stops the activity. The stop listener settles the outcome, whether the
 * heal ran its course or was broken off.
 */
#include "fps/equipment/heals_manager.h"

#include <utility>

#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/items/inventory.h"
#include "fps/core/items/item_container.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(HealsManager);

void HealsManager::Describe(Type<HealsManager>& type) {
  type.Field("m_HealsContainerName", &HealsManager::m_HealsContainerName);
  type.Field("m_HealWhileRunning", &HealsManager::m_HealWhileRunning);
  type.Field("m_HealWithMaxHealth", &HealsManager::m_HealWithMaxHealth);
}

void HealsManager::OnFirstFrame() {
  Player()->Healing.SetStartTryer(this, &HealsManager::TryStart_Healing);
  Player()->Healing.AddStopListener(this, &HealsManager::OnStop_Healing);
  Player()->EquippedItem.AddChangeListener(this, &HealsManager::OnEquippedItemChanged);
  m_HealsContainer = Player()->Inventory()->GetContainerWithName(m_HealsContainerName);
}

std::shared_ptr<Items::Item> HealsManager::TryGetHealingItem() const {
  if (!m_HealsContainer) return nullptr;
  for (const auto slot : m_HealsContainer->Slots()) {
    if (slot->HasItem()) return slot->Item();
  }
  return nullptr;
}

bool HealsManager::TryStart_Healing() {
  Brackfell::Player& player = *Player();
  if (player.Healing.Active() || player.Health.Is(0) || (player.Run.Active() && !m_HealWhileRunning)) return false;
  if (player.Health.Get() >= FPS_Player::HealthMax() && !m_HealWithMaxHealth) return false;
  // `dose` and `held_before` must be set before the equip request, since that request changes
  // `EquippedItem`, and the listener stops the heal for any item other than `dose`.
  dose = TryGetHealingItem();
  if (!dose) return false;

  held_before = player.EquippedItem.Get();
  dose_given = false;
  player.Reload.ForceStop();
  player.Aim.ForceStop();
  player.EquipItem.Try(dose, false);
  return true;
}

void HealsManager::OnEquippedItemChanged(std::shared_ptr<Items::Item> item) {
  if (item != dose) Player()->Healing.ForceStop();
}

void HealsManager::OnStop_Healing() {
  // Both are cleared first, because equipping below fires `OnEquippedItemChanged`, which asks for
  // a stop again. A nested call then finds no dose and returns, so nothing is spent twice.
  const auto used = std::exchange(dose, nullptr);
  const auto former = std::exchange(held_before, nullptr);
  if (!used) return;
  const auto inventory = Player()->Inventory();
  // A heal broken off before its effect costs nothing.
  if (dose_given) inventory->RemoveItemsWithName(used->Name(), 1, Inventory::Flags::Storage);

  // If the player switched items in mid-heal, that choice stands and the former item stays away.
  const bool chose_another = !Player()->EquippedItem.Is(used);
  if (chose_another) return;
  // The former item may have left the inventory meanwhile; then the hand is emptied.
  Player()->EquipItem.Try(former && inventory->GetItemSlot(former) ? former : nullptr, false);
}

}  // namespace Brackfell
