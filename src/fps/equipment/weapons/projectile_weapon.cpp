/*
 * Turns requests to use a weapon into shots, dry clicks or refusals, and keeps its round count in
 * step with the item and the inventory. Initialize has to come first, because the other steps read
 * the settings it stores, and Equip then binds the item's ammo properties. TryUseOnce holds the
 * time gate and leads to Shoot, directly or through a burst routine. The true count lives in the
 * item's ammo property, while CanBeUsed reads the copy in CurrentAmmoInfo, so a change of the
 * property needs UpdateAmmoInfo after it.
 */
#include "fps/equipment/weapons/projectile_weapon.h"

#include "engine/prelude.h"
#include "fps/core/camera/camera_physics_handler.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/items/inventory.h"
#include "fps/core/items/item.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/weapons/weapon_tools.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kLeastIntervalFactor = 0.1F;
constexpr float kMostIntervalFactor = 10;
constexpr float kDryFireInterval = 0.1F;  ///< Seconds.
constexpr float kSecondsPerMinute = 60;

// "Fire Index" is 0 for a shot from the hip.
constexpr int kAimedFireOffset = 1;
// Added up with the aim offset, the alternative animation gives 2 from the hip and 3 when aimed,
// which leaves 4 free for the dry fire.
constexpr int kAlternativeFireOffset = 2;
constexpr int kDryFireIndex = 4;

}  // namespace

std::string ProjectileWeapon::AmmoInfo::ToString() const {
  return fmt::format("Ammo In Mag: {0}. Total Ammo: {1}", CurrentInMagazine, CurrentInStorage);
}

void ProjectileWeapon::Initialize(Ref<EquipmentHandler> handler) {
  EquipmentItem::Initialize(handler);
  m_PW = EInfo().As<ProjectileWeaponInfo>();
  // Spreads the burst evenly: 3 shots in 0.3 seconds wait 0.1 each. The floor of 1 keeps a length
  // of zero from dividing by zero.
  m_BurstWait = m_PW->Shooting.BurstDuration / static_cast<float>(std::max(m_PW->Shooting.BurstLength, 1));
  UpdateFireModeSettings(SelectedFireMode());
}

void ProjectileWeapon::OnEnabled() {
  Player()->Inventory()->ContainerChanged.AddListener(this, &ProjectileWeapon::OnInventoryChanged);
}

void ProjectileWeapon::OnDisabled() {
  if (Player() && Player()->Inventory()) Player()->Inventory()->ContainerChanged.RemoveListener(this);
}

void ProjectileWeapon::Equip(std::shared_ptr<Items::Item> item) {
  EquipmentItem::Equip(item);
  wielded = item;
  m_AmmoProperty = item->GetProperty(EHandler()->ItemProperties().AmmoProperty());
  m_AmmoTypeProperty = item->GetProperty(EHandler()->ItemProperties().AmmoTypeProperty());
  if (AmmoEnabled() && m_AmmoProperty) {
    // Trims before publishing, so that listeners of CurrentAmmoInfo don't see more rounds than the
    // magazine takes.
    ReturnExcessAmmo();
    UpdateAmmoInfo();
  } else if (AmmoEnabled()) {
    Log::Error("Equipment item with name '{}' has ammo enabled but no ammo property found on the item.",
               Owner()->GetName());
  }
  EHandler()->Animator_SetFloat(animHash_FireSpeed, m_PW->Shooting.FireAnimationSpeed);
  EHandler()->Animator_SetFloat(animHash_EmptyReloadSpeed, m_PW->Reloading.EmptyReloadAnimationSpeed);
  EHandler()->Animator_SetFloat(animHash_ReloadSpeed, m_PW->Reloading.ReloadAnimationSpeed);
}

void ProjectileWeapon::OnAimStart() {
  EquipmentItem::OnAimStart();
  EHandler()->PlaySound(m_PW->Aiming.AimSounds);
}

// Ammunition

void ProjectileWeapon::ReturnExcessAmmo() {
  const int rounds = m_AmmoProperty->Integer();
  // With a magazine of 30, an item that holds 40 keeps 30 and hands 10 to the storage. The
  // property is cut first, so an update set off by the inventory change already reads the trimmed
  // count.
  m_AmmoProperty->SetInteger(ClampInt(rounds, 0, MagazineSize()));
  if (rounds > MagazineSize()) AddAmmoToInventory(rounds - MagazineSize());
}

void ProjectileWeapon::UpdateAmmoInfo() {
  if (m_AmmoProperty && AmmoEnabled()) CurrentAmmoInfo.Set({m_AmmoProperty->Integer(), GetAmmoCount()});
}

int ProjectileWeapon::GetAmmoCount() const {
  return m_AmmoTypeProperty ? Player()->Inventory()->GetItemCount(m_AmmoTypeProperty->ItemId()) : 0;
}

int ProjectileWeapon::AddAmmoToInventory(int amount) {
  const auto storage = Player()->Inventory()->GetContainerWithFlags(Inventory::Flags::Storage);
  if (!storage || !m_AmmoTypeProperty) return 0;
  const int added = storage->AddItem(m_AmmoTypeProperty->ItemId(), amount);
  // AddItem answers a number and not which slots took the rounds, so all filled slots are gone
  // through.
  for (const auto slot : storage->Slots()) {
    if (slot->HasItem()) slot->Item()->EnsureSurvivalEntry();
  }
  return added;
}

int ProjectileWeapon::GetAmmoFromInventory(int amount) {
  if (!m_AmmoTypeProperty) return 0;
  return Player()->Inventory()->RemoveItemsWithID(m_AmmoTypeProperty->ItemId(), amount, Inventory::Flags::Storage);
}

// Firing

void ProjectileWeapon::UpdateFireModeSettings(int mode) {
  const auto& shooting = m_PW->Shooting;
  // The threshold is the plain wait between two uses, before the fire rate curve. A burst counts
  // as one use, so its wait covers the shots and the pause: 0.3 + 0.35 = 0.65 seconds. At 450
  // rounds a minute, full auto waits 60 / 450, about 0.13 seconds. Other values, such as None or a
  // mix of flags, leave the last threshold in place.
  switch (static_cast<FireMode>(mode)) {
    case FireMode::Safety:
    case FireMode::SemiAuto: m_UseThreshold = shooting.FireDuration; break;
    case FireMode::Burst: m_UseThreshold = shooting.BurstDuration + shooting.BurstPause; break;
    case FireMode::FullAuto: m_UseThreshold = kSecondsPerMinute / static_cast<float>(shooting.RoundsPerMinute); break;
    default: break;
  }
}

float ProjectileWeapon::SequenceProgress() const {
  return static_cast<float>(EHandler()->ContinuouslyUsedTimes()) / static_cast<float>(std::max(MagazineSize(), 1));
}

float ProjectileWeapon::GetTimeBetweenUses() const {
  const float rate = m_PW->Shooting.FireRateOverTime.Evaluate(SequenceProgress());
  // The curve gives a rate, so the wait is divided by it: 2 halves the wait. The clamp holds the
  // factor between 0.1 and 10, so a rate near zero slows the weapon tenfold at most instead of
  // stopping it.
  return m_UseThreshold * Clamp(1 / rate, kLeastIntervalFactor, kMostIntervalFactor);
}

bool ProjectileWeapon::CanBeUsed() const { return RoundsLoaded() > 0 || !AmmoEnabled(); }

bool ProjectileWeapon::TryUseOnce(const std::vector<Ray>& rays, int /*useType*/) {
  if (Time::Now() <= m_NextTimeCanUse) return false;
  // Safety clicks like an empty magazine, even when rounds are loaded. FireDry sets its own short
  // wait, and the answer is false because no use took place.
  if (!CanBeUsed() || fire_mode == FireMode::Safety) {
    FireDry();
    return false;
  }
  if (fire_mode == FireMode::Burst) {
    // The burst makes new rays for each of its shots, so the ones passed in are not used here.
    StartRoutine(FireBurst());
  } else {
    Shoot(rays);
  }
  m_NextTimeCanUse = Time::Now() + GetTimeBetweenUses();
  m_GeneralEvents.OnUse.Invoke();
  return true;
}

bool ProjectileWeapon::TryUseContinuously(const std::vector<Ray>& rays, int useType) {
  // CanBeUsed is asked before TryUseOnce so that a trigger held on an empty magazine doesn't
  // repeat the dry click.
  return CanBeUsed() && fire_mode == FireMode::FullAuto && TryUseOnce(rays, useType);
}

void ProjectileWeapon::FireDry() {
  // During a reload the click is left out entirely, and the time gate is not moved either.
  if (Player()->Reload.Active()) return;
  EHandler()->PlaySound(m_PW->Shooting.DryShootAudio);
  if (m_PW->Shooting.HasDryFireAnim) PlayFireAnimation(kDryFireIndex);
  DryFire.Send();
  m_NextTimeCanUse = Time::Now() + kDryFireInterval;
}

Routine ProjectileWeapon::FireBurst() {
  // Asks again before each shot, so a burst of 3 begun with 2 rounds ends after the second.
  for (int shot = 0; shot < m_PW->Shooting.BurstLength && CanBeUsed(); ++shot) {
    Shoot(EHandler()->GenerateItemUseRays(Player(), EHandler()->ItemUseTransform(), GetUseRaysAmount(),
                                          GetUseRaySpreadMod()));
    co_await Seconds(m_BurstWait);
  }
}

void ProjectileWeapon::Shoot(const std::vector<Ray>& /*rays*/) {
  auto& shooting = m_PW->Shooting;
  EHandler()->PlaySound(shooting.ShootAudio);
  EHandler()->PlayDelayedSounds(shooting.HandlingAudio);
  if (Player()->IsGrounded.Get()) EHandler()->PlayDelayedSounds(shooting.CasingDropAudio);

  PlayFireAnimation(m_CurrentFireAnimIndex * kAlternativeFireOffset + (Player()->Aim.Active() ? kAimedFireOffset : 0));
  // Flips between 0 and 1. Without an alternative animation it stays 0, and only the aim offset
  // changes the index.
  if (shooting.HasAlternativeFireAnim) m_CurrentFireAnimIndex = 1 - m_CurrentFireAnimIndex;
  Player()->Camera()->Physics()->PlayDelayedCameraForces(shooting.HandlingCamForces);

  if (!AmmoEnabled() || !m_AmmoProperty) return;
  // The copy must be renewed right after this, or CanBeUsed would still count the spent round.
  m_AmmoProperty->SetInteger(m_AmmoProperty->Integer() - 1);
  // The inventory says nothing of a gun that was dropped in mid burst.
  UpdateAmmoInfo();
}

void ProjectileWeapon::PlayFireAnimation(int index) {
  // The index is set before the trigger, so the animator already has it when the trigger arrives.
  EHandler()->Animator_SetFloat(animHash_FireIndex, static_cast<float>(index));
  EHandler()->Animator_SetTrigger(animHash_Fire);
}

void ProjectileWeapon::OnUseEnd() { EHandler()->PlayPersistentAudio(m_PW->Shooting.ShootTailAudio); }

// Shoot doesn't call this, so wear is a separate step for whoever handles the shot.
void ProjectileWeapon::f_更新远程武器耐久() { WearDown(wielded); }

}  // namespace Brackfell
