#pragma once

#include <optional>
#include <string>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "scenes/enemies/body/hit.h"
#include "scenes/enemies/listeners.h"
#include "scenes/enemies/weapons/weapon_listeners.h"
#include "scenes/enemies/weapons/weapon_type.h"

namespace Brackfell {
class EquipmentPickup;
class GunInfo;
class ProjectileWeaponVFXInfo;
}  // namespace Brackfell

namespace Mirelock {

class CharacterMotor;

/// Degrees by which a shot knocks the aim aside.
struct GunRecoilSettings {
  float Vertical = 1.5F;
  float Horizontal = 0.25F;
  float RecoveryRate = 1;

  static void Describe(engine::Type<GunRecoilSettings>& type);
};

/// An enemy's firearm, apart from how it holds its bullets. The motor that holds it says in each frame whether it may
/// fire, and from where to where.
class BaseGun : public engine::Component {
 public:
  engine::Ref<Brackfell::EquipmentPickup> equipmentPickup;    ///< What the gun is to the player, who may loot it.
  engine::Ref<Brackfell::GunInfo> gunInfo;                    ///< The player's gun whose report it has.
  engine::Ref<Brackfell::ProjectileWeaponVFXInfo> m_VFXInfo;  ///< Gives the tracer.
  WeaponType Type = WeaponType::Pistol;
  std::string Name = "Gun";
  float Rate = 7;  ///< Shots a second.
  int BulletsPerShot = 1;
  bool ConsumeSingleBulletPerShot = true;
  float Distance = 50;  ///< Range in metres.
  float m_伤害 = 10;    ///< Damage of each ray.
  int m_穿透 = 0;       ///< Penetration.
  float Error = 0;      ///< Degrees of spread.
  bool AutoReload = false;
  bool ReloadWithMagazines = true;
  bool CanInterruptBulletLoad = true;
  bool PumpAfterFinalLoad = false;
  bool PumpAfterBulletLoad = false;
  bool PumpAfterFire = false;
  engine::Ref<engine::SceneObject> Aim;     ///< The muzzle.
  engine::Ref<engine::SceneObject> Bullet;  ///< With a `Projectile`, it is what delivers the hit.
  float DamageResponseWaitTime = 1;         ///< The `ReactionDelay` of its hits.
  GunRecoilSettings Recoil;
  engine::Ref<CharacterMotor> Character;  ///< The holder.

  engine::Event<> MagazineLoadStarted, FullyLoaded, BulletLoadStarted, BulletLoaded, PumpStarted, Pumped;
  engine::Event<> Fired, EmptyFire, FireStarted, FireStopped;
  engine::Event<const Hit&> SuccessfulyHit;

  static void Describe(engine::Type<BaseGun>& type);

  virtual bool CanLoad() const = 0;
  virtual int LoadedBulletsLeft() const = 0;
  virtual bool IsFullyLoaded() const = 0;
  virtual float LoadPercentage() const = 0;
  /// These answer whether anything was loaded.
  virtual bool LoadMagazine() = 0;
  virtual bool LoadBullet() = 0;
  virtual void Consume() = 0;

  /// Holds the trigger.
  void FireWhenReady() { _isGoingToFire = true; }
  void CancelFire() { _isGoingToFire = false; }
  /// One shot in this frame, if the gun may fire then.
  void TryFireNow() { _isFiringOnNextUpdate = true; }
  void ToUse() { TryFireNow(); }
  void Allow(bool value) { _isAllowed = value; }
  void IgnoreSelf(bool value) { _isIgnoringSelf = value; }
  /// Never fires at a character of that side.
  void SetFireCondition(int side) { _fireConditionSide = side; }
  void CancelFireCondition() { _fireConditionSide.reset(); }

  /// Traces this frame's shots along this line rather than along the barrel.
  void SetupRaycastThisFrame(engine::Vec3 origin, engine::Vec3 target) { _customRay = {origin, target - origin}; }
  void AddErrorThisFrame(float degrees) { _additionalError += degrees; }
  void SetBaseErrorMultiplierThisFrame(float factor) { _errorMultiplier = factor; }
  /// Runs this frame's step now rather than in the late hook.
  void UpdateManually();

  void NotifyMagazineLoadStart();
  void NotifyBulletLoadStart();
  void NotifyPumpStart();
  void NotifyPump();

  bool IsAllowed() const { return _isAllowed; }
  bool HasJustFired() const { return _hasJustFired; }
  engine::Vec3 Origin() const { return Aim ? Aim->Position() : Position(); }
  engine::Vec3 Direction() const { return Aim ? Aim->Forward() : Forward(); }
  /// What a shot without spread would strike, if that is on one of the layers.
  engine::Ref<engine::SceneObject> FindCurrentAimedTarget(engine::LayerMask layers = engine::kAllLayers) const;
  /// The same, if it is a character that can be hurt.
  engine::Ref<engine::SceneObject> FindCurrentAimedHealthTarget() const;

 protected:
  void NotifyMagazineLoad();
  void NotifyBulletLoad();

 private:
  void OnCreated() override;
  void OnLateFrame() override { UpdateManually(); }

  void Frame();
  void AnnounceFiring();
  void FireShot(float delay);
  bool FireRay();
  engine::Ray SightLine() const { return _customRay.value_or(engine::Ray(Origin(), Direction())); }
  std::optional<engine::RaycastHit> Trace(const engine::Ray& ray) const;
  bool IsFriend(engine::Ref<engine::SceneObject> struck) const;
  void Deliver(const Hit& hit, const std::optional<engine::RaycastHit>& contact);
  void NotifyFullyLoaded();

  Listeners<IGunListener> _listeners;
  std::optional<engine::Ray> _customRay;
  std::optional<int> _fireConditionSide;
  float _fireWait = 0;
  float _additionalError = 0;
  float _errorMultiplier = 1;
  int64_t _lastUpdatedFrame = -1;
  bool _hasJustFired = false;
  bool _isGoingToFire = false;
  bool _isFiringOnNextUpdate = false;
  bool _isAllowed = false;
  bool _wasAllowedAndFiring = false;
  bool _isIgnoringSelf = true;
};

}  // namespace Mirelock
