/*
 * Drops one pickup from a list of templates when the prop breaks, then leaves the rest of the
 * break to the base class. SpawnLoot is a separate route that the break does not take: it draws
 * from the generator list instead, as many times as m_LootSpawnAmount says.
 */
#include "fps/core/props/loot_container.h"

#include "engine/prelude.h"
#include "fps/core/interaction/item_pickup.h"
#include "fps/core/items/item_info.h"
#include "fps/core/util/item_selection.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(LootContainer);

void LootContainer::Describe(Type<LootContainer>& type) {
  type.Base<DestructibleObject>();
  type.Field("m_PossibleLoot", &LootContainer::m_PossibleLoot);
  type.Field("m_暴击物品列表", &LootContainer::m_暴击物品列表);
  type.Field("m_LootSpawnAmount", &LootContainer::m_LootSpawnAmount);
  type.Field("m_LootSpawnOffset", &LootContainer::m_LootSpawnOffset);
  type.Method("f_暴击物品", &LootContainer::f_暴击物品);
  type.Method("SpawnLoot", &LootContainer::SpawnLoot);
}

// The drop comes first because the base class destroys the owner, whose position the drop needs.
void LootContainer::DestroyObject(const DamageInfo& info) {
  f_暴击物品();
  DestructibleObject::DestroyObject(info);
}

// The offset is added along the world axes, whereas SpawnLoot turns it with the prop.
void LootContainer::f_暴击物品() {
  if (const auto pickup = Random::Pick(m_暴击物品列表)) Instantiate(pickup, Position() + m_LootSpawnOffset, kIdentity);
}

void LootContainer::SpawnLoot() {
  // Declared outside the loop so that the draws of one call share it; a new call starts from -1
  // again.
  int last = -1;
  for (int i = 0; i < m_LootSpawnAmount; ++i) {
    const auto info = ItemSelection::Select(m_PossibleLoot, last, ItemSelection::Method::RandomExcludeLast).DrawItem();
    // A draw without a pickup is skipped and not repeated, so fewer pickups than m_LootSpawnAmount
    // may appear.
    if (info && info->Pickup()) Instantiate(info->Pickup(), Owner()->PointToWorld(m_LootSpawnOffset), kIdentity);
  }
}

}  // namespace Brackfell
