/*
 * Runs a gun's trigger, shots and hits, while derived classes supply the ammunition through the
 * virtual methods. Callers set the permission, the sight line and the spread, then `Frame` runs
 * once in that frame, from `UpdateManually` or the late hook. It passes through `FireShot`, which
 * handles ammunition and announcements, to `FireRay`, which traces one ray, and `Deliver`, which
 * hands the hit to a projectile or straight to the target. Gun listeners are told before the
 * matching public event is invoked.
 */
#include "scenes/enemies/weapons/base_gun.h"

#include <algorithm>

#include "data/settings/asset_manager.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/effects/trail_renderer.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/interaction/equipment_pickup.h"
#include "fps/core/pools/pooling_manager.h"
#include "fps/core/surfaces/surface_manager.h"
#include "fps/equipment/weapons/gun_info.h"
#include "fps/equipment/weapons/projectile_weapon_vfx_info.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/body_part_health.h"
#include "scenes/enemies/body/character_health.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/feedback/light_fire.h"
#include "scenes/enemies/weapons/bullet_shield.h"
#include "scenes/enemies/weapons/projectile.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kSlowestRate = 0.01F;  ///< Shots a second.
constexpr float kPumpDelay = 0.1F;     ///< Seconds.
constexpr float kBehindMuzzle = 0.5F;  ///< Metres behind the muzzle from which a traced shot can strike.
constexpr float kPointBlank = 2;       ///< Metres from the player within which no bullet is shown.
constexpr float kFlashIntensity = 1;
constexpr float kFlashTime = 1;  ///< Seconds.

// Picks a random pitch and yaw inside a circle of `halfAngle` degrees and applies them in the
// frame of the direction, so the spread is the same whichever way the gun points.
Vec3 Scatter(Vec3 direction, float halfAngle) {
  const Vec2 angles = Random::InsideUnitCircle() * halfAngle;
  return LookRotation(direction) * Euler(angles.x, angles.y, 0) * kForward;
}

// A solid collider stops the bullet unless it belongs to a character that isn't registering hits
// at the moment. A trigger lets it through, except for a body part or a shield that faces the
// shot.
bool StopsBullets(const RaycastHit& hit, Vec3 direction) {
  if (!hit.collider->IsTrigger()) {
    const Ref<CharacterHealth> health = CharacterHealth::Get(hit.object);
    return !health || health->IsRegisteringHits;
  }
  const Ref<BulletShield> shield = hit.object->GetComponent<BulletShield>();
  return BodyPartHealth::Contains(hit.object) || (shield && shield->Faces(direction));
}

HitType BulletOf(WeaponType type) {
  switch (type) {
    case WeaponType::Rifle: return HitType::Rifle;
    case WeaponType::Shotgun: return HitType::Shotgun;
    case WeaponType::Sniper: return HitType::Sniper;
    // Weapon types without a case of their own hit as pistols.
    default: return HitType::Pistol;
  }
}

bool IsPointBlank(Vec3 position) {
  const Ref<FPS_Player> player = FPS_Player::Instance();
  return player && Distance(player->Position(), position) <= kPointBlank;
}

}  // namespace

void GunRecoilSettings::Describe(engine::Type<GunRecoilSettings>& type) {
  type.Field("Vertical", &GunRecoilSettings::Vertical);
  type.Field("Horizontal", &GunRecoilSettings::Horizontal);
  type.Field("RecoveryRate", &GunRecoilSettings::RecoveryRate);
}

void BaseGun::Describe(engine::Type<BaseGun>& type) {
  type.Order(1);  // After the motor, which aims it.
  type.Field("equipmentPickup", &BaseGun::equipmentPickup);
  type.Field("Type", &BaseGun::Type);
  type.Field("Name", &BaseGun::Name);
  type.Field("Rate", &BaseGun::Rate);
  type.Field("BulletsPerShot", &BaseGun::BulletsPerShot);
  type.Field("ConsumeSingleBulletPerShot", &BaseGun::ConsumeSingleBulletPerShot);
  type.Field("Distance", &BaseGun::Distance);
  type.Field("m_伤害", &BaseGun::m_伤害);
  type.Field("m_穿透", &BaseGun::m_穿透);
  type.Field("Error", &BaseGun::Error);
  type.Field("AutoReload", &BaseGun::AutoReload);
  type.Field("ReloadWithMagazines", &BaseGun::ReloadWithMagazines);
  type.Field("CanInterruptBulletLoad", &BaseGun::CanInterruptBulletLoad);
  type.Field("PumpAfterFinalLoad", &BaseGun::PumpAfterFinalLoad);
  type.Field("PumpAfterBulletLoad", &BaseGun::PumpAfterBulletLoad);
  type.Field("PumpAfterFire", &BaseGun::PumpAfterFire);
  type.Field("Aim", &BaseGun::Aim);
  type.Field("gunInfo", &BaseGun::gunInfo);
  type.Field("m_VFXInfo", &BaseGun::m_VFXInfo);
  type.Field("Bullet", &BaseGun::Bullet);
  type.Field("DamageResponseWaitTime", &BaseGun::DamageResponseWaitTime);
  type.Field("Recoil", &BaseGun::Recoil);
}

void BaseGun::UpdateManually() {
  // The exchange stores this frame's number and yields the previous one, so a second call in the
  // same frame does nothing. This lets the holder run the step early without the late hook firing
  // again.
  if (std::exchange(_lastUpdatedFrame, Time::FrameCount()) != Time::FrameCount()) Frame();
}

void BaseGun::NotifyMagazineLoadStart() {
  _listeners.Tell(&IGunListener::OnMagazineLoadStart);
  _listeners.Tell(&IGunListener::OnEject);
  MagazineLoadStarted.Invoke();
}

void BaseGun::NotifyBulletLoadStart() {
  _listeners.Tell(&IGunListener::OnBulletLoadStart);
  BulletLoadStarted.Invoke();
}

void BaseGun::NotifyPumpStart() {
  _listeners.Tell(&IGunListener::OnPumpStart);
  PumpStarted.Invoke();
}

void BaseGun::NotifyPump() {
  _listeners.Tell(&IGunListener::OnPump);
  Pumped.Invoke();
}

Ref<SceneObject> BaseGun::FindCurrentAimedTarget(LayerMask layers) const {
  // The layers are checked after the trace: something nearer on another layer hides a target
  // behind it and gives an empty result.
  const std::optional<RaycastHit> contact = Trace(SightLine());
  return contact && layers.Contains(contact->object->Layer()) ? contact->object : nullptr;
}

Ref<SceneObject> BaseGun::FindCurrentAimedHealthTarget() const {
  // A struck body part is first mapped to the character it belongs to.
  const Ref<SceneObject> target = BodyPartHealth::OwnerOf(FindCurrentAimedTarget());
  return CharacterHealth::Contains(target) ? target : nullptr;
}

// A magazine counts as a full load at once, whereas `NotifyBulletLoad` has to ask `IsFullyLoaded`
// after each bullet.
void BaseGun::NotifyMagazineLoad() {
  _listeners.Tell(&IGunListener::OnRechamber);
  NotifyFullyLoaded();
}

void BaseGun::NotifyBulletLoad() {
  _listeners.Tell(&IGunListener::OnBulletLoad);
  BulletLoaded.Invoke();
  if (IsFullyLoaded()) NotifyFullyLoaded();
}

void BaseGun::OnCreated() { _listeners.Collect(*this); }

void BaseGun::Frame() {
  _hasJustFired = false;
  // Comes before the shots, so that `FireStarted` precedes the first `Fired`.
  AnnounceFiring();

  // The floor on the rate avoids a division by zero and limits the interval to 100 seconds.
  const float interval = 1 / std::max(Rate, kSlowestRate);
  _fireWait -= Time::Delta();
  // Catches up on the shots that fall within a long frame, each with its own delay for the
  // listeners. At 20 shots a second, a frame of 0.12 s with the trigger held takes the wait from 0
  // to -0.12; shots with delays 0, 0.05 and 0.1 follow, and 0.03 s of waiting remains.
  for (float delay = 0; (_isFiringOnNextUpdate || _isGoingToFire) && _isAllowed && _fireWait < 0; delay += interval) {
    FireShot(delay);
    // Cleared after the first shot, so that `TryFireNow` adds no more than one, however long the
    // frame was.
    _isFiringOnNextUpdate = false;
    _fireWait += interval;
  }
  if (AutoReload && Character && LoadedBulletsLeft() < 1) Character->InputReload();

  // The sight line and spread settings hold for one frame, so callers must set them again before
  // each step. A `TryFireNow` that couldn't be met is dropped too, not kept for later.
  _customRay.reset();
  _isFiringOnNextUpdate = false;
  // Time spent idle must not build up as credit, or the next pull of the trigger would release a
  // burst.
  _fireWait = std::max(_fireWait, 0.0F);
  _additionalError = 0;
  _errorMultiplier = 1;
}

void BaseGun::AnnounceFiring() {
  const bool isFiring = _isGoingToFire && _isAllowed;
  // Only a change of state is announced. The new state is stored even without a holder, in which
  // case nothing is sent.
  if (std::exchange(_wasAllowedAndFiring, isFiring) == isFiring || !Character) return;
  if (isFiring) {
    Character->NotifyStartGunFire();
    FireStarted.Invoke();
  } else {
    Character->NotifyStopGunFire();
    FireStopped.Invoke();
  }
}

void BaseGun::FireShot(float delay) {
  bool hasFired = false;
  // When each ray consumes ammunition, the check on the bullets left can cut the shot short. With
  // `ConsumeSingleBulletPerShot`, all the rays share the single `Consume` below.
  for (int ray = 0; ray < BulletsPerShot && LoadedBulletsLeft() > 0; ++ray) {
    if (!FireRay()) continue;
    hasFired = true;
    if (!ConsumeSingleBulletPerShot) Consume();
  }
  if (!hasFired) {
    _listeners.Tell(&IGunListener::OnEmptyFire);
    EmptyFire.Invoke();
    return;
  }

  _hasJustFired = true;
  if (ConsumeSingleBulletPerShot) Consume();
  LightFire::Play(Origin(), kFlashIntensity, kFlashTime);
  _listeners.Tell(&IGunListener::OnFire, delay);
  Fired.Invoke();
  // A gun without a holder still fires, but has no one to pump it or take the recoil.
  if (!Character) return;
  Character->KeepAiming();
  if (PumpAfterFire) Character->InputPump(kPumpDelay);
  Character->InputRecoil(Recoil.Vertical, Recoil.Horizontal);
}

bool BaseGun::FireRay() {
  Ray ray = SightLine();
  // `Error` is the full width of the cone: 4 degrees, with a multiplier of 1 and nothing added,
  // strays at most 2 from the line.
  ray.direction = Scatter(ray.direction, (_additionalError + Error * _errorMultiplier) / 2);
  const std::optional<RaycastHit> contact = Trace(ray);
  // Checked for each ray after its scatter. A ray that would strike a friend is held back: it does
  // no damage and uses no ammunition.
  if (contact && IsFriend(contact->object)) return false;

  const float damage = m_伤害 * (Character ? Character->DamageMultiplier : 1);
  // A miss is delivered as well, with no target and ending at full range, so that a bullet can
  // still be seen flying there.
  Deliver({contact ? contact->point : ray.PointAt(Distance), -ray.direction, damage,
           Character ? Character->Owner() : nullptr, contact ? contact->object : nullptr, BulletOf(Type),
           DamageResponseWaitTime, m_穿透},
          contact);
  return true;
}

std::optional<RaycastHit> BaseGun::Trace(const Ray& ray) const {
  // A custom line may begin well behind the gun. If it starts 3 m from the muzzle, hits closer
  // than 2.5 m are skipped; along the barrel the limit is -0.5 and excludes nothing.
  const float nearest = engine::Distance(ray.origin, Origin()) - kBehindMuzzle;
  for (const RaycastHit& hit : Physics::RaycastAll(ray, Distance)) {
    if (hit.distance < nearest || (Character && hit.object->IsWithin(Character->Owner()))) continue;
    // Returning the first match relies on the hits coming nearest first.
    if (StopsBullets(hit, ray.direction)) return hit;
  }
  return std::nullopt;
}

bool BaseGun::IsFriend(Ref<SceneObject> struck) const {
  const Ref<SceneObject> character = BodyPartHealth::OwnerOf(struck);
  if (_isIgnoringSelf && Character && character == Character->Owner()) return true;
  const Ref<Actor> actor = Actors::Get(character);
  // With no fire condition set, the empty optional equals no side, so nobody is spared on this
  // ground.
  return actor && _fireConditionSide == actor->Side;
}

// A bullet with a `Projectile` takes the hit along and becomes responsible for delivering it. In
// the other cases the target receives "OnHit" at once: at point blank, with no bullet set, or with
// a bullet that is there just for show.
void BaseGun::Deliver(const Hit& hit, const std::optional<RaycastHit>& contact) {
  const Vec3 path = hit.Position - Origin();
  const bool isShown = Bullet && !IsPointBlank(Character ? Character->Position() : Position());
  const Ref<SceneObject> bullet = isShown ? Instantiate(Bullet, Origin(), LookRotation(path)) : nullptr;
  const Ref<Projectile> projectile = bullet ? bullet->GetComponent<Projectile>() : nullptr;
  if (projectile) {
    // Creatures' layers get no surface impact effect.
    if (contact && !AssetManager::Instance()->m_生物碰撞层.Contains(contact->object->Layer()))
      Brackfell::SurfaceManager::SpawnEffect(*contact, Brackfell::SurfaceEffects::BulletHit, 1);
    if (const auto pools = Brackfell::PoolingManager::Instance(); pools && m_VFXInfo && Aim)
      pools->GetObject(m_VFXInfo->ParticleEffects.TracerTemplate, Aim->Position(), Aim->Rotation());
    projectile->Launch(this, hit, path);
  } else if (hit.Target) {
    hit.Target->Send("OnHit", hit);
  }
  if (!bullet) return;
  // Clearing comes before activation, so that no trail is drawn from an earlier position. The
  // bullet is activated last, once `Launch` has given it its hit and path.
  for (const Ref<TrailRenderer> trail : bullet->GetComponentsInChildren<TrailRenderer>()) trail->Clear();
  bullet->SetActive(true);
}

void BaseGun::NotifyFullyLoaded() {
  _listeners.Tell(&IGunListener::OnFullyLoaded);
  FullyLoaded.Invoke();
}

}  // namespace Mirelock
