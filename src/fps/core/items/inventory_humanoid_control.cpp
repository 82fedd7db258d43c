/*
 * Takes items out of the inventory and places them in the scene as pickups. A drop request reaches
 * TryDropItem, which checks it, removes the item and lets C_Drop create the pickup and, with no
 * wall ahead, throw it. Death sends the content of the slots down the same path. The pickup is
 * given the same Item object that was removed, so its properties and survival entry go with it.
 */
#include "fps/core/items/inventory_humanoid_control.h"

#include <algorithm>

#include "engine/math/geometry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "fps/core/entity/humanoid.h"
#include "fps/core/interaction/item_pickup.h"
#include "fps/core/items/inventory.h"
#include "fps/core/items/item.h"
#include "fps/core/items/item_info.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kDropInterval = 0.5F;       ///< Seconds after a drop or an equip.
constexpr float kBlockedDropDepth = -0.2F;  ///< Metres ahead, when facing a wall.

}  // namespace

ENGINE_REGISTER(InventoryHumanoidControl);

void InventoryHumanoidControl::Describe(Type<InventoryHumanoidControl>& type) {
  type.Field("m_WallsLayer", &InventoryHumanoidControl::m_WallsLayer);
  type.Field("m_DropItemsOnDeath", &InventoryHumanoidControl::m_DropItemsOnDeath);
  type.Field("m_DropOffset", &InventoryHumanoidControl::m_DropOffset);
  type.Field("m_CrouchHeightDropMod", &InventoryHumanoidControl::m_CrouchHeightDropMod);
  type.Field("m_DropAngularFactor", &InventoryHumanoidControl::m_DropAngularFactor);
  type.Field("m_DropSpeed", &InventoryHumanoidControl::m_DropSpeed);
  type.Field("m_DropSounds", &InventoryHumanoidControl::m_DropSounds);
}

void InventoryHumanoidControl::OnEntityStart() {
  m_Inventory = GetComponent<Inventory>();
  Humanoid()->DropItem.SetTryer(this, &InventoryHumanoidControl::TryDropItem);
  Humanoid()->Death.AddListener(this, &InventoryHumanoidControl::OnEntityDeath);
}

bool InventoryHumanoidControl::TryDropItem(std::shared_ptr<Items::Item> item) {
  // RemoveItem stands last because it changes the inventory: a drop refused by an earlier check
  // must leave the item where it is.
  if (!item || !item->Info()->Pickup() || IsTooSoonToDrop() || !m_Inventory->RemoveItem(item)) return false;
  last_drop_time = Time::Now();
  C_Drop(item, Humanoid()->Crouch.Active() ? m_CrouchHeightDropMod : 1);
  return true;
}

bool InventoryHumanoidControl::IsTooSoonToDrop() const {
  // At zero health there is no wait; otherwise the loop in OnEntityDeath would drop one item and
  // have the next ones refused.
  if (Humanoid()->Health.Is(0)) return false;
  // The later of the two times counts: after a drop at 9.8 and an equip at 10, drops are refused
  // until 10.5.
  return Time::Now() - std::max(last_drop_time, Humanoid()->EquipItem.LastExecutionTime()) < kDropInterval;
}

void InventoryHumanoidControl::C_Drop(std::shared_ptr<Items::Item> item, float heightDropMultiplier) {
  const float height = m_DropOffset.y * heightDropMultiplier;
  // The ray starts at drop height and is as long as the drop offset is deep, so it finds a wall
  // standing before the drop point.
  const Ray ahead(Position() + kUp * height, Forward());
  const bool blocked = Physics::Raycast(ahead, m_DropOffset.z, m_WallsLayer, Triggers::kIgnore).has_value();
  // Facing a wall, the item appears 0.2 m behind the humanoid's position and is not thrown.
  const Vec3 offset = blocked ? Vec3(0, height, kBlockedDropDepth) : Vec3(m_DropOffset.x, height, m_DropOffset.z);
  const Quat rotation = blocked ? LookRotation(Humanoid()->LookDirection.Get()) : Random::Rotation();
  const auto dropped = Instantiate(item->Info()->Pickup(), Owner()->PointToWorld(offset), rotation);

  if (const auto body = dropped->GetComponent<RigidBody>()) {
    const auto own = Humanoid()->GetComponent<Collider>();
    const auto other = dropped->GetComponent<Collider>();
    // Set before the body is released to physics, so that the item does not collide with the
    // humanoid it appears beside.
    if (own && other) Physics::IgnoreCollision(own, other);
    body->SetKinematic(false);
    if (!blocked) Throw(body);
  }
  m_DropSounds.Play2D();
  if (const auto pickup = dropped->GetComponent<ItemPickup>()) pickup->SetItem(item);
}

void InventoryHumanoidControl::Throw(Ref<RigidBody> body) const {
  body->AddTorque(EulerAngles(Random::Rotation()) * m_DropAngularFactor);
  body->AddForce(Humanoid()->LookDirection.Get() * m_DropSpeed, ForceMode::kVelocityChange);
}

void InventoryHumanoidControl::OnEntityDeath() {
  if (!m_DropItemsOnDeath) return;
  for (const auto container : m_Inventory->Containers()) {
    for (const auto slot : container->Slots()) {
      TryDropItem(slot->Item());
      // The slot is emptied even if the drop was refused, so an item whose definition has no
      // pickup is lost on death.
      slot->SetItem(nullptr);
    }
  }
}

}  // namespace Brackfell
