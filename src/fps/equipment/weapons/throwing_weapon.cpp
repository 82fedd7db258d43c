/*
 * Throws the equipped item after a timed animation and then takes it from the player. TryUseOnce
 * starts the Throw routine, which hides the model, waits for the moment of release, and calls
 * Release to launch the projectile and GiveUp to remove the item. m_IsThrown blocks a second throw
 * until Equip clears it, and a static flag on Player keeps equipment switching locked while the
 * routine runs.
 */
#include "fps/equipment/weapons/throwing_weapon.h"

#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "fps/core/camera/camera_physics_handler.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/items/inventory.h"
#include "fps/core/pools/pooling_manager.h"
#include "fps/core/projectiles/projectile.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/weapons/throwing_weapon_info.h"
#include "fps/equipment/weapons/weapon_tools.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr Name animHash_LongThrowSpeed = "Long Throw Speed";
constexpr Name animHash_LongThrow = "Long Throw";

constexpr int kFewestPins = 3;
constexpr int kMostPins = 6;
constexpr float kPinLifetime = 10;  ///< Seconds.

}  // namespace

ENGINE_REGISTER(ThrowingWeapon);

void ThrowingWeapon::ThrowingWeaponSettings::Describe(Type<ThrowingWeaponSettings>& type) {
  type.Field("FPObject", &ThrowingWeaponSettings::FPObject);
  type.Field("ModelDisableDelay", &ThrowingWeaponSettings::ModelDisableDelay);
}

void ThrowingWeapon::Describe(Type<ThrowingWeapon>& type) {
  type.Base<EquipmentItem>();
  type.Field("m_ThrowingWeaponSettings", &ThrowingWeapon::m_ThrowingWeaponSettings);
}

void ThrowingWeapon::Initialize(Ref<EquipmentHandler> handler) {
  EquipmentItem::Initialize(handler);
  m_TW = EInfo().As<ThrowingWeaponInfo>();
  CreateEffectPool(m_TW->Throwing.ObjectToSpawn, kFewestPins, kMostPins, kPinLifetime);
}

void ThrowingWeapon::Equip(std::shared_ptr<Items::Item> item) {
  EquipmentItem::Equip(item);
  EHandler()->Animator_SetFloat(animHash_LongThrowSpeed, m_TW->Throwing.AnimThrowSpeed);
  // An earlier throw may have left the model hidden.
  ShowModel(true);
  m_IsThrown = false;
}

void ThrowingWeapon::OnDisabled() {
  // The lock is shared through a static member, so a weapon that has thrown nothing leaves it
  // alone.
  if (m_IsThrown) Brackfell::Player::m_禁用装备切换 = false;
}

bool ThrowingWeapon::TryUseOnce(const std::vector<Ray>& /*rays*/, int /*useType*/) {
  if (m_IsThrown) return false;
  m_GeneralEvents.OnUse.Invoke();
  EHandler()->Animator_SetTrigger(animHash_LongThrow);
  EHandler()->PlayDelayedSounds(m_TW->Throwing.ThrowAudio);
  // The item is picked at the press, so the routine keeps to it even if another is equipped before
  // the release.
  StartRoutine(Throw(EHandler()->Item()));
  return true;
}

// The item is held by value, which keeps it alive while the routine is suspended.
Routine ThrowingWeapon::Throw(std::shared_ptr<Items::Item> thrown) {
  const auto& throwing = m_TW->Throwing;
  Brackfell::Player::m_禁用装备切换 = true;
  m_IsThrown = true;
  Player()->Camera()->Physics()->PlayDelayedCameraForces(throwing.ThrowCamForces);

  // Both waits shrink with the animation speed, which must not be zero. With delays of 0.9 and 1,
  // speed 1 waits 0.9 and then 0.1 seconds; speed 2 waits 0.45 and then 0.05.
  co_await Seconds(throwing.ModelDisableDelay / throwing.AnimThrowSpeed);
  ShowModel(false);
  co_await Seconds((throwing.SpawnDelay - throwing.ModelDisableDelay) / throwing.AnimThrowSpeed);

  // What has been dropped meanwhile cannot be thrown as well.
  if (Player()->Inventory()->GetItemSlot(thrown)) {
    Release();
    GiveUp(thrown);
  }
  Brackfell::Player::m_禁用装备切换 = false;
}

void ThrowingWeapon::Release() {
  const auto& throwing = m_TW->Throwing;
  // Aimed at the moment of release; the rays handed over at the press are not used.
  const Ray aim = FreshAim(*this);
  const auto projectile = SpawnAlong(throwing.Projectile, aim, *Owner(), throwing.SpawnOffset);
  // Used without a check, so the projectile's template must carry a rigid body.
  const auto body = projectile->GetComponent<RigidBody>();
  // The player's motion is added: a throw at 15 while running forward at 5 leaves at 20.
  body->SetVelocity(projectile->Forward() * throwing.ThrowVelocity + Player()->Velocity.Get());
  body->SetAngularVelocity(Random::OnUnitSphere() * throwing.AngularSpeed);
  projectile->Launch(Player());

  if (!throwing.ObjectToSpawn) return;
  const Vec3 position = aim.origin + Owner()->VectorToWorld(throwing.ObjectToSpawnOffset);
  PoolingManager::Instance()->GetObject(throwing.ObjectToSpawn, position, kIdentity);
}

// The player may have chosen another item during the throw, and keeps it.
void ThrowingWeapon::GiveUp(const std::shared_ptr<Items::Item>& thrown) const {
  if (Player()->EquippedItem.Is(thrown)) {
    Player()->DestroyEquippedItem.Try();
  } else {
    Player()->Inventory()->RemoveItem(thrown);
  }
}

void ThrowingWeapon::ShowModel(bool shown) const {
  if (m_ThrowingWeaponSettings.FPObject) m_ThrowingWeaponSettings.FPObject->SetActive(shown);
}

}  // namespace Brackfell
