/*
 * Answers the player's requests to equip, use, aim, reload and swap, and passes the permitted ones
 * to the active handler. Changing items takes two steps: `ChangeItem` puts the old one away and
 * records the new one in `EquippedItem`, then `OnFrame` calls `Equip` once the put-away time is
 * over. `active_handler` changes only in `Equip`, so until then requests still go to the previous
 * handler. Stopping an aim or reload comes back through the stop listeners to that handler.
 */
#include "fps/equipment/player_equipment_controller.h"

#include <algorithm>

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "fps/core/items/inventory.h"
#include "fps/core/items/item.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/equipment_item.h"
#include "fps/equipment/equipment_item_info.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kAutoReloadDelay = 0.35F;  ///< Seconds after the last use.

}  // namespace

ENGINE_REGISTER(PlayerEquipmentController);

void PlayerEquipmentController::Describe(Type<PlayerEquipmentController>& type) {
  type.Field("m_FPCamera", &PlayerEquipmentController::m_FPCamera).Required();
  type.Field("m_AimWhileReloading", &PlayerEquipmentController::m_AimWhileReloading);
  type.Field("m_ReloadWhileProne", &PlayerEquipmentController::m_ReloadWhileProne);
  type.Field("m_AutoReloadOnEmpty", &PlayerEquipmentController::m_AutoReloadOnEmpty);
  type.Field("m_EquipmentHandlers", &PlayerEquipmentController::m_EquipmentHandlers).Required();
}

void PlayerEquipmentController::OnCreated() {
  using Self = PlayerEquipmentController;
  Brackfell::Player& player = *Player();
  player.EquipItem.SetTryer(this, &Self::TryChangeItem);
  player.SwapItem.SetTryer(this, &Self::TrySwapItems);
  player.DestroyEquippedItem.SetTryer(this, &Self::TryDestroyHeldItem);
  player.Death.AddListener(this, &Self::OnDeath);
  player.UseItem.SetTryer(this, &Self::TryUse);
  player.Aim.SetStartTryer(this, &Self::TryStartAim);
  player.Aim.AddStopListener(this, &Self::OnAimStop);
  player.Reload.SetStartTryer(this, &Self::OnReloadStart);
  player.Reload.AddStopListener(this, &Self::OnReloadStop);
  player.ChangeUseMode.SetTryer(this, &Self::TryChangeUseMode);
  player.ObjectInProximity.AddChangeListener(this, &Self::OnChanged_ObjectInProximity);
  player.IsGrounded.AddChangeListener(this, &Self::OnGroundedChange);
  // A handler must be active before anything is equipped. `at` throws if the list is empty.
  active_handler = m_EquipmentHandlers.at(0);
}

void PlayerEquipmentController::OnFrame() {
  // A reload's end is polled from the handler; stopping the activity then runs `OnReloadStop`.
  if (Player()->Reload.Active() && active_handler->IsDoneReloading()) Player()->Reload.ForceStop();
  if (!m_WaitingToEquip || Time::Now() <= m_NextTimeToEquip) return;
  m_WaitingToEquip = false;
  // Reads the item now and not at the time of the request, so after several changes during one
  // wait only the last is shown.
  Equip(Player()->EquippedItem.Get());
}

Ref<EquipmentHandler> PlayerEquipmentController::HandlerFor(const std::shared_ptr<Items::Item>& item) const {
  for (const auto handler : m_EquipmentHandlers) {
    // Null matches no handler. If several know the item, the first in the list wins.
    if (item && handler->ContainsEquipmentItem(item->Id())) return handler;
  }
  return nullptr;
}

bool PlayerEquipmentController::ContainsEquipmentItem(const std::shared_ptr<Items::Item>& item) const {
  return static_cast<bool>(HandlerFor(item));
}

bool PlayerEquipmentController::TryChangeItem(std::shared_ptr<Items::Item> item, bool instantly) {
  // Also refuses null when the hand is already empty.
  if (Player()->EquippedItem.Is(item)) return false;
  ChangeItem(item, instantly);
  return true;
}

void PlayerEquipmentController::ChangeItem(std::shared_ptr<Items::Item> item, bool instantly) {
  m_WaitingToEquip = true;
  if (const auto put_away = active_handler->EquipmentItem()) {
    // Use, aim and reload end while the old item is still attached, since the stop listeners call
    // the handler that holds it.
    active_handler->StopUsingItem();
    StopAimAndReload();
    active_handler->UnequipItem();
    // With a duration of 0.6, a change at 10.0 shows the new item in the first frame after 10.6.
    // An instant change sets no new wait, nor does one from an empty hand.
    if (!instantly) m_NextTimeToEquip = Time::Now() + put_away->EInfo()->Unequipping.Duration;
  }
  // Set last, so that listeners such as `HealsManager` run after the old item is put away.
  Player()->EquippedItem.Set(item);
}

void PlayerEquipmentController::Equip(std::shared_ptr<Items::Item> item) {
  // An empty hand has no handler of its own, so the current one stays and is given the null item.
  if (const auto handler = HandlerFor(item)) active_handler = handler;
  StopAimAndReload();
  active_handler->EquipItem(item);
  const auto shown = active_handler->EquipmentItem();
  Player()->ActiveEquipmentItem.Set(shown);
  m_FPCamera->field_of_view = shown->EModel().TargetFOV();
}

void PlayerEquipmentController::StopAimAndReload() {
  Player()->Aim.ForceStop();
  Player()->Reload.ForceStop();
}

bool PlayerEquipmentController::TrySwapItems(std::shared_ptr<Items::Item> item) {
  Brackfell::Player& player = *Player();
  const auto held = player.EquippedItem.Get();
  if (!held || !ContainsEquipmentItem(item)) return false;
  // The slot must be found before the drop, while the held item can still be looked up in it.
  const auto slot = player.Inventory()->GetItemSlot(held);
  if (!slot || !player.DropItem.Try(held)) return false;

  player.DestroyEquippedItem.Try();
  // Comes before the slot is filled: a new item in a holster slot makes `EquipmentSelection` ask
  // for it without `instantly`. By then the item is already equipped, and that request is refused.
  player.EquipItem.Try(item, true);
  slot->SetItem(item);
  return true;
}

bool PlayerEquipmentController::TryDestroyHeldItem() {
  const auto held = Player()->EquippedItem.Get();
  if (!held) return false;
  Player()->Inventory()->RemoveItem(held);
  Player()->EquipItem.Try(nullptr, true);
  return true;
}

bool PlayerEquipmentController::TryUse(bool continuously, int useIndex) {
  Brackfell::Player& player = *Player();
  const auto item = active_handler->EquipmentItem();
  const EquipmentItemInfo::GeneralSettings& general = item->EInfo()->General;
  // Taken before the use, so the use that empties an item doesn't start a reload by itself; a
  // later press does.
  const bool can_be_used = item->CanBeUsed();
  // Must come before `CanUseItem`, which refuses while a reload is active. A held trigger or an
  // unusable item leaves the reload running.
  if (!continuously && general.CanStopReloading && can_be_used) player.Reload.ForceStop();
  if (!CanUseItem(item)) return false;

  const bool used = active_handler->TryUse(continuously, useIndex);
  if (used) {
    if (general.StaminaTakePerUse > 0)
      player.Stamina.Set(std::max(player.Stamina.Get() - general.StaminaTakePerUse, 0.0F));
    m_NextTimeCanAutoReload = Time::Now() + kAutoReloadDelay;
  }
  // Only a fresh press starts the reload, and only after the delay: with the last use at 10.0, a
  // press must come after 10.35.
  if (!can_be_used && m_AutoReloadOnEmpty && !continuously && m_NextTimeCanAutoReload < Time::Now()) {
    player.Reload.TryStart();
  }
  return used;
}

bool PlayerEquipmentController::CanUseItem(Ref<EquipmentItem> equipmentItem) const {
  if (!equipmentItem) return false;
  const Brackfell::Player& player = *Player();
  const EquipmentItemInfo::GeneralSettings& general = equipmentItem->EInfo()->General;
  const bool has_footing = player.IsGrounded.Get() || general.UseWhileAirborne;
  const bool is_steady = !player.Run.Active() || general.UseWhileRunning;
  // A cost of zero passes even with no stamina left.
  const bool has_breath = general.StaminaTakePerUse == 0 || general.StaminaTakePerUse < player.Stamina.Get();
  return has_footing && is_steady && has_breath && !player.Reload.Active();
}

bool PlayerEquipmentController::TryStartAim() {
  // The handler is asked last, so it starts aiming only if the player is neither running nor
  // reloading.
  return !Player()->Run.Active() && !Player()->Reload.Active() && active_handler->TryStartAim();
}

void PlayerEquipmentController::OnAimStop() { active_handler->OnAimStop(); }

bool PlayerEquipmentController::OnReloadStart() {
  if (Player()->Prone.Active() && !m_ReloadWhileProne) return false;
  if (!active_handler->TryStartReload()) return false;
  // Follows the handler's consent, so a refused reload doesn't interrupt aiming.
  if (!m_AimWhileReloading) Player()->Aim.ForceStop();
  return true;
}

void PlayerEquipmentController::OnReloadStop() { active_handler->OnReloadStop(); }

bool PlayerEquipmentController::TryChangeUseMode() {
  // The check for an attached item guards the call through `EquipmentItem()` below.
  if (Player()->Reload.Active() || Player()->Run.Active() || !active_handler->HasAttachedItem()) return false;
  return active_handler->EquipmentItem()->TryChangeUseMode();
}

void PlayerEquipmentController::OnGroundedChange(bool grounded) { active_handler->OnGroundedChange(grounded); }

void PlayerEquipmentController::OnChanged_ObjectInProximity(Ref<Collider> collider) {
  // Only an object coming near matters. When it goes, the aim isn't resumed.
  if (collider) Player()->Aim.ForceStop();
}

void PlayerEquipmentController::OnDeath() {
  // Cancels a pending change, or `OnFrame` would equip an item after death.
  m_WaitingToEquip = false;
  m_NextTimeCanAutoReload = 0;
  m_NextTimeToEquip = 0;
  // The stop listeners still need the handler's item, so this comes before `Reset`.
  StopAimAndReload();
  active_handler->Reset();
  // Otherwise a revived player's request for the same item would be refused as needless.
  Player()->EquippedItem.Set(nullptr);
}

}  // namespace Brackfell
