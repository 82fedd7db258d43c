/*
 * Runs a weapon's reload as timed phases: a start, one or more insertions and, for a progressive
 * weapon, an end. TryStartReload fixes how many rounds are wanted and begins the first phase;
 * IsDoneReloading must then be polled, since a poll moves on only once the current phase's time is
 * up. The phases share m_AmmoToAdd, the rounds still to go in, and OnReloadStop resets the flags
 * for the next reload.
 */
#include "fps/equipment/weapons/projectile_weapon.h"

#include "engine/prelude.h"
#include "fps/core/camera/camera_physics_handler.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/items/item_property.h"
#include "fps/equipment/equipment_handler.h"

using namespace engine;

namespace Brackfell {

bool ProjectileWeapon::TryStartReload() {
  const float now = Time::Now();
  if (m_ReloadLoopEndTime >= now || !AmmoEnabled() || !m_AmmoProperty) return false;
  // Limited by both the free space and the stored rounds: with 12 of 30 loaded and 10 in storage,
  // min(18, 10) gives 10.
  m_AmmoToAdd = std::min(MagazineSize() - RoundsLoaded(), CurrentAmmoInfo.Get().CurrentInStorage);
  if (m_AmmoToAdd < 1) return false;

  EHandler()->ClearDelayedSounds();
  auto& reloading = m_PW->Reloading;
  if (IsEmptyReload()) {
    (IsProgressive() ? m_ReloadStartTime : m_ReloadLoopEndTime) = now + reloading.EmptyReloadDuration;
    PlayReloadStep(animHash_EmptyReload, reloading.EmptyReloadLoopCamForces, reloading.EmptyReloadSounds);
  } else if (IsProgressive()) {
    m_ReloadStartTime = now + reloading.ReloadStartDuration;
    PlayReloadStart();
  } else {
    BeginInsertion();
  }
  if (!IsProgressive()) UpdateAmmoInfo();
  m_GeneralEvents.OnReload.Invoke(true);
  return true;
}

bool ProjectileWeapon::IsDoneReloading() {
  if (!m_ReloadLoopStarted) return Time::Now() > m_ReloadStartTime && LeaveStartPhase();
  if (Time::Now() < m_ReloadLoopEndTime) return false;

  // A progressive weapon that is still empty and lacks ProgressiveEmptyReload takes all its rounds
  // in one go, as a weapon that is not progressive does.
  if (!IsProgressive() || (RoundsLoaded() == 0 && !m_PW->Reloading.ProgressiveEmptyReload)) {
    LoadRounds(m_AmmoToAdd);
  } else {
    AdvanceProgressiveReload();
  }
  UpdateAmmoInfo();
  return !m_EndReload && m_AmmoToAdd == 0;
}

bool ProjectileWeapon::LeaveStartPhase() {
  m_ReloadLoopStarted = true;
  if (!IsEmptyReload()) {
    BeginInsertion();
    return false;
  }
  if (!IsProgressive() || !m_PW->Reloading.ProgressiveEmptyReload) return false;
  if (m_AmmoToAdd < 2) {
    LoadRounds(1);
    return true;
  }
  m_ReloadLoopEndTime = Time::Now() + m_PW->Reloading.ReloadStartDuration;
  PlayReloadStart();
  return false;
}

// With 3 rounds to add, the first two calls load one each and begin another insertion; the third
// loads the last and starts the end phase. A fourth call, after ReloadEndDuration, only clears
// m_EndReload, which lets IsDoneReloading return true.
void ProjectileWeapon::AdvanceProgressiveReload() {
  if (m_AmmoToAdd > 0) LoadRounds(1);
  if (m_AmmoToAdd > 0) return BeginInsertion();

  m_EndReload = !m_EndReload;
  if (!m_EndReload) return;
  auto& reloading = m_PW->Reloading;
  m_ReloadLoopEndTime = Time::Now() + reloading.ReloadEndDuration;
  PlayReloadStep(animHash_EndReload, reloading.ReloadEndCamForces, reloading.ReloadEndSounds);
}

void ProjectileWeapon::OnReloadStop() {
  m_EndReload = false;
  m_ReloadLoopEndTime = Time::Now();
  m_ReloadLoopStarted = false;
  EHandler()->ClearDelayedSounds();
  m_GeneralEvents.OnReload.Invoke(false);
}

// Only what the inventory still holds goes in: rounds may have been dropped since the reload began.
void ProjectileWeapon::LoadRounds(int count) {
  // Falls by the number asked for, not the number taken, so the reload still comes to an end when
  // the inventory runs short.
  m_AmmoToAdd -= count;
  const int taken = GetAmmoFromInventory(count);
  m_AmmoProperty->SetInteger(m_AmmoProperty->Integer() + taken);
}

void ProjectileWeapon::PlayReloadStart() {
  PlayReloadStep(animHash_StartReload, m_PW->Reloading.ReloadStartCamForces, m_PW->Reloading.ReloadStartSounds);
}

void ProjectileWeapon::BeginInsertion() {
  m_ReloadLoopEndTime = Time::Now() + m_PW->Reloading.ReloadDuration;
  PlayReloadStep(animHash_Reload, m_PW->Reloading.ReloadLoopCamForces, m_PW->Reloading.ReloadSounds);
}

void ProjectileWeapon::PlayReloadStep(Name trigger, const std::vector<DelayedCameraForce>& forces,
                                      std::vector<DelayedSound>& sounds) {
  EHandler()->Animator_SetTrigger(trigger);
  Player()->Camera()->Physics()->PlayDelayedCameraForces(forces);
  EHandler()->PlayDelayedSounds(sounds);
}

}  // namespace Brackfell
