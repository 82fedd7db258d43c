#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "fps/core/events/message.h"
#include "fps/core/events/value.h"
#include "fps/equipment/equipment_item.h"
#include "fps/equipment/weapons/projectile_weapon_info.h"

namespace Brackfell::Items {
class ItemProperty;
}

namespace Brackfell {

/// A weapon with a magazine, fire modes and reloads. What a shot does is left to its subclasses.
class ProjectileWeapon : public EquipmentItem {
 public:
  /// The rounds that the weapon holds, and those of its kind in the inventory.
  struct AmmoInfo {
    int CurrentInMagazine = 0;
    int CurrentInStorage = 0;

    std::string ToString() const;
    bool operator==(const AmmoInfo&) const = default;
  };

  Message<const std::vector<engine::Vec3>&> FireHitPoints;  ///< Once a shot, with the point where each ray ended.
  Message<> DryFire;
  Value<AmmoInfo> CurrentAmmoInfo;

  /// The value of one `ProjectileWeaponInfo::FireMode`.
  int SelectedFireMode() const { return static_cast<int>(fire_mode); }
  void SetSelectedFireMode(int mode) { fire_mode = static_cast<FireMode>(mode); }
  int MagazineSize() const { return m_PW->Shooting.MagazineSize; }
  bool AmmoEnabled() const { return m_PW->Shooting.EnableAmmo; }
  /// The uses of the running sequence, in magazines.
  float SequenceProgress() const;

  void Initialize(engine::Ref<EquipmentHandler> handler) override;
  void Equip(std::shared_ptr<Items::Item> item) override;
  bool TryUseOnce(const std::vector<engine::Ray>& rays, int useType) override;
  bool TryUseContinuously(const std::vector<engine::Ray>& rays, int useType) override;
  void OnUseEnd() override;
  float GetTimeBetweenUses() const override;
  bool CanBeUsed() const override;
  bool TryStartReload() override;
  bool IsDoneReloading() override;
  void OnReloadStop() override;
  void OnAimStart() override;

  void UpdateAmmoInfo();
  int GetAmmoCount() const;
  /// These two answer how many rounds were moved.
  int AddAmmoToInventory(int amount);
  int GetAmmoFromInventory(int amount);
  /// Update ranged weapon durability: the wear of one shot.
  void f_更新远程武器耐久();

 protected:
  using FireMode = ProjectileWeaponInfo::FireMode;

  /// The feedback of every shot; spends a round.
  virtual void Shoot(const std::vector<engine::Ray>& rays);
  virtual void UpdateFireModeSettings(int mode);

  engine::Ref<ProjectileWeaponInfo> m_PW;
  /// The item that was last equipped. The player's own already names the next one while this is being put away.
  std::shared_ptr<Items::Item> wielded;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnInventoryChanged() { UpdateAmmoInfo(); }
  void ReturnExcessAmmo();
  int RoundsLoaded() const { return CurrentAmmoInfo.Get().CurrentInMagazine; }

  // Firing
  void FireDry();
  engine::Routine FireBurst();
  void PlayFireAnimation(int index);

  // Reloading
  bool IsProgressive() const { return m_PW->Reloading.ReloadType == ProjectileWeaponInfo::ReloadType::Progressive; }
  bool IsEmptyReload() const { return RoundsLoaded() == 0 && m_PW->Reloading.HasEmptyReload; }
  void PlayReloadStep(engine::Name trigger, const std::vector<DelayedCameraForce>& forces,
                      std::vector<DelayedSound>& sounds);
  void PlayReloadStart();
  void BeginInsertion();
  /// Answers whether that already completes the reload.
  bool LeaveStartPhase();
  void AdvanceProgressiveReload();
  void LoadRounds(int count);

  static constexpr engine::Name animHash_Fire = "Fire";
  static constexpr engine::Name animHash_FireSpeed = "Fire Speed";
  static constexpr engine::Name animHash_FireIndex = "Fire Index";
  static constexpr engine::Name animHash_Reload = "Reload";
  static constexpr engine::Name animHash_EmptyReload = "Empty Reload";
  static constexpr engine::Name animHash_StartReload = "Start Reload";
  static constexpr engine::Name animHash_EndReload = "End Reload";
  static constexpr engine::Name animHash_ReloadSpeed = "Reload Speed";
  static constexpr engine::Name animHash_EmptyReloadSpeed = "Empty Reload Speed";

  FireMode fire_mode = FireMode::SemiAuto;
  int m_CurrentFireAnimIndex = 0;
  int m_AmmoToAdd = 0;
  bool m_ReloadLoopStarted = false;
  float m_ReloadLoopEndTime = 0;  ///< Game time at which the running step ends.
  float m_ReloadStartTime = 0;    ///< Game time at which the start phase ends.
  bool m_EndReload = false;
  engine::Ref<Items::ItemProperty> m_AmmoTypeProperty;
  engine::Ref<Items::ItemProperty> m_AmmoProperty;
  float m_BurstWait = 0;  ///< Seconds.
};

}  // namespace Brackfell
