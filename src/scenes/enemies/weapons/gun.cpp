/*
 * Keeps the count of a gun's loaded and spare bullets, and replaces its starting figures with
 * those of the lootable item. Both ways of loading ask CanLoad first, change the counts and only
 * then notify, so listeners find the new numbers.
 */
#include "scenes/enemies/weapons/gun.h"

#include <algorithm>

#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "fps/core/interaction/equipment_pickup.h"
#include "fps/equipment/weapons/gun_info.h"
#include "scenes/enemies/feedback/weapon_sounds.h"

using namespace engine;

namespace Mirelock {

ENGINE_REGISTER(Gun);

void Gun::Describe(engine::Type<Gun>& type) {
  type.Base<BaseGun>();
  type.Field("MagazineSize", &Gun::MagazineSize);
  type.Field("LoadedBullets", &Gun::LoadedBullets);
  type.Field("BulletInventory", &Gun::BulletInventory);
}

// A fraction, not a percentage: 5 bullets in a magazine of 10 give 0.5.
float Gun::LoadPercentage() const {
  return MagazineSize > 0 ? static_cast<float>(LoadedBullets) / static_cast<float>(MagazineSize) : 0;
}

bool Gun::LoadMagazine() {
  if (!CanLoad()) return false;
  // With a magazine of 10 and a reserve of 4, the gun ends with 4 loaded and none spare.
  LoadedBullets = std::min(MagazineSize, BulletInventory);
  BulletInventory -= LoadedBullets;
  NotifyMagazineLoad();
  return true;
}

bool Gun::LoadBullet() {
  if (!CanLoad()) return false;
  --BulletInventory;
  ++LoadedBullets;
  NotifyBulletLoad();
  return true;
}

void Gun::OnFirstFrame() { StartRoutine(AdoptItem()); }

// It waits, so that the item's figures replace those that the enemy gives its weapon in its first frame.
Routine Gun::AdoptItem() {
  co_await NextFrame();
  co_await NextFrame();
  if (const auto sounds = GetComponent<GunSounds>(); sounds && gunInfo)
    sounds->Fire = gunInfo->Shooting.ShootAudio.m_Clips;
  const Ref<Thornvale::ItemData> item = equipmentPickup ? equipmentPickup->itemData : nullptr;
  if (!item) co_return;
  m_伤害 = static_cast<float>(item->m_伤害);
  m_穿透 = item->m_伤害穿透;
  // An item without ammunition leaves the gun's own magazine as it was.
  if (item->m_弹药 > 0) MagazineSize = LoadedBullets = item->m_弹药;
}

}  // namespace Mirelock
