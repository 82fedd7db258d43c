/*
 * Plays out one heal as soon as the item is equipped, with no use request. `Equip` starts a
 * routine that waits, gives the dose, waits out the rest and then stops the player's `Healing`
 * activity, which leads `HealsManager` to spend the dose and restore the former item.
 * `m_IsHealing` tells a running routine from a finished one.
 */
#include "fps/equipment/items/healing_item.h"

#include <utility>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/tools/bug.h"
#include "engine/prelude.h"
#include "fps/core/camera/camera_physics_handler.h"
#include "fps/core/camera/player_camera.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/heals_manager.h"
#include "survival/player/player_sur.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(HealingItemInfo);
ENGINE_REGISTER(HealingItem);

void HealingItemInfo::Healing::Describe(Type<Healing>& type) {
  type.Field("HealTime", &Healing::HealTime);
  type.Field("UpdateHealthDelay", &Healing::UpdateHealthDelay);
  type.Field("HealAmount", &Healing::HealAmount);
  type.Field("HealAnimSpeed", &Healing::HealAnimSpeed);
  type.Field("HealingAudio", &Healing::HealingAudio);
  type.Field("HealingCameraForces", &Healing::HealingCameraForces);
}

void HealingItemInfo::Describe(Type<HealingItemInfo>& type) {
  type.Base<EquipmentItemInfo>();
  type.Field("HealingSettings", &HealingItemInfo::HealingSettings);
}

void HealingItem::Initialize(Ref<EquipmentHandler> eHandler) {
  EquipmentItem::Initialize(eHandler);
  m_H = EInfo().As<HealingItemInfo>();
}

void HealingItem::Equip(std::shared_ptr<Items::Item> item) {
  // A second call during a heal changes nothing, so two routines can't give two doses.
  if (std::exchange(m_IsHealing, true)) return;
  AssignArmAnimations();
  EHandler()->Animator_SetFloat(animHash_UseSpeed, m_H->HealingSettings.HealAnimSpeed);
  Present(item);
  StartRoutine(C_StartHealing());
}

void HealingItem::Unequip() {
  // Putting the item away early cancels the routine, and with it a dose not yet given.
  if (std::exchange(m_IsHealing, false)) StopAllRoutines();
  m_GeneralEvents.OnEquipped.Invoke(false);
}

Routine HealingItem::C_StartHealing() {
  HealingItemInfo::Healing& settings = m_H->HealingSettings;
  // With a delay of 1 and a speed of 2, the dose comes after 0.5 seconds and the wait below fills
  // the other 0.5. At speed 1 nothing remains to wait.
  const float until_dose = settings.UpdateHealthDelay / settings.HealAnimSpeed;
  Player()->Camera()->Physics()->PlayDelayedCameraForces(settings.HealingCameraForces);
  EHandler()->PlayDelayedSounds(settings.HealingAudio);
  EHandler()->Animator_SetTrigger(animHash_Use);
  co_await Seconds(until_dose);

  m_GeneralEvents.OnUse.Invoke();
  if (GiveDose()) co_await Seconds(settings.UpdateHealthDelay - until_dose);
  // Cleared before the stop, because stopping makes `HealsManager` change the equipment. An
  // `Unequip` that results would otherwise stop this routine while it is still running.
  m_IsHealing = false;
  Player()->Healing.ForceStop();
}

bool HealingItem::GiveDose() {
  const auto kit = PlayerSur::f_装备数据(Thornvale::EquipSlot::急救包);
  if (!kit || !kit->GetItem()) {
    // Without a kit no dose is reported, so the heal ends at once and the item isn't spent.
    BUG::Log("急救包数据异常！");
    return false;
  }
  Player()->ChangeHealth.Try({.Delta = static_cast<float>(kit->GetItem()->生命)});
  // Reported before the remaining wait, so a heal broken off after its effect still costs the
  // dose.
  if (const auto heals = Player()->GetComponentInChildren<HealsManager>()) heals->OnDoseGiven();
  return true;
}

}  // namespace Brackfell
