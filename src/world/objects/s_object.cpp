/*
 * Creates and counts world objects by casting their data row to the kind it belongs to and handing
 * the work to that kind's class.
 */
#include "world/objects/s_object.h"

#include <limits>

#include "data/assets/loot_data.h"
#include "data/assets/spawn_data.h"
#include "data/items/item_data.h"
#include "world/objects/item.h"
#include "world/objects/spawnable.h"

using namespace engine;

namespace Thornvale {

Ref<SceneObject> SObject::Create(Ref<SData> data, Vec3 pos) {
  if (const auto craft = data.As<CraftData>()) return Craftable::Create(craft, pos);
  if (const auto spawn = data.As<SpawnData>()) return Spawnable::Create(spawn, pos);
  // The roll is made at each call, so the same loot row may give an item once and nothing the next
  // time.
  if (const auto loot = data.As<LootData>(); loot && loot->Roll()) {
    return Item::Create(loot->item, pos, loot->quantity)->Owner();
  }
  return nullptr;
}

int SObject::CountSceneObjects(Ref<IdData> data) {
  // The largest float as range makes the centre irrelevant.
  return CountSceneObjects(data, kZero, std::numeric_limits<float>::max());
}

int SObject::CountSceneObjects(Ref<IdData> data, Vec3 pos, float range) {
  if (const auto spawn = data.As<SpawnData>()) return Spawnable::CountInRange(spawn, pos, range);
  return Craftable::CountSceneObjects(data.As<CraftData>(), pos, range);
}

}  // namespace Thornvale
