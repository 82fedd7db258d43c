#pragma once

#include <optional>

#include "scenes/enemies/mind/ai_base.h"
#include "scenes/enemies/weapons/weapon_type.h"

namespace Mirelock {

class BaseGun;
struct WeaponDescription;

/// Where a gun is taken from: found in the inventory, at a given place there, or as the motor has it.
enum class InventoryUsage { autoFind = 0, index = 1, none = 2 };
ENGINE_ENUM(InventoryUsage, autoFind, index, none);

/// The rhythm of fire, in seconds: wait, rise, fire, lower.
struct Bursts {
  float Wait = 0.25F;
  float Duration = 1;
  float IntroDuration = 0;
  float OutroDuration = 0;

  static void Describe(engine::Type<Bursts>& type);

  float Cycle() const { return Wait + IntroDuration + Duration + OutroDuration; }
  bool IsFiringAt(float time) const { return time > Wait + IntroDuration && time < Cycle() - OutroDuration; }
};

/// Draws a gun, keeps it loaded, and fires it in bursts.
class AIFire : public AIBase {
 public:
  Mirelock::InventoryUsage InventoryUsage = InventoryUsage::autoFind;
  int InventoryIndex = 0;
  WeaponType AutoFindType = WeaponType::Pistol;
  bool AlwaysAim = false;  ///< Out of cover.
  Mirelock::Bursts Bursts;
  Mirelock::Bursts CoverBursts{1, 0.9F, 0.35F, 0.35F};

  static void Describe(engine::Type<AIFire>& type);

  bool IsFiring() const { return _isFiring; }

 private:
  void OnFrame() override;

  void ToArm();
  /// As it arms to keep its gun raised: with the first gun that it carries.
  void ArmWithFirstGun();
  void Equip(const WeaponDescription& weapon);
  void ToDisarm();
  void ToOpenFire();
  void ToCloseFire() { _isFiring = false; }
  void ToStartAiming() { _isAiming = true; }
  void ToStopAiming() { _isFiring = _isAiming = false; }
  void ToAimAt(engine::Vec3 point) { _aim = point; }
  void ToTarget(const ActorTarget& target) { _aim = target.Position + target.RelativeTopPosition; }
  void ToAimTo() { _aim.reset(); }

  /// Null when there is no gun.
  const WeaponDescription* FindWeapon();
  void KeepLoaded(const BaseGun& gun);
  bool IsLineOfFireBlocked() const;
  void RunCycle(engine::Ref<BaseGun> gun);
  void EndCycle(engine::Ref<BaseGun> gun);

  bool _isFiring = false;
  bool _isAiming = false;
  bool _isReloading = false;
  float _fireCycle = 0;
  std::optional<int> _bulletCountAtStart;  ///< While a burst is under way.
  int _burstBulletCount = 0;
  engine::Ref<BaseGun> _gunBurstsWereCalculatedFor;
  std::optional<engine::Vec3> _aim;  ///< Nothing while aiming along a direction.
};

}  // namespace Mirelock
