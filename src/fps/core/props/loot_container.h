#pragma once

#include <vector>

#include "fps/core/damage/damage_info.h"
#include "fps/core/items/item_generator.h"
#include "fps/core/props/destructible_object.h"

namespace Brackfell {

class ItemPickup;

/// A destructible prop that drops a pickup when it breaks.
class LootContainer : public DestructibleObject {
 public:
  Items::ItemGeneratorList m_PossibleLoot;              ///< For `SpawnLoot`.
  std::vector<engine::Ref<ItemPickup>> m_暴击物品列表;  ///< Critical items: the templates of which one is dropped.
  int m_LootSpawnAmount = 1;
  engine::Vec3 m_LootSpawnOffset;

  static void Describe(engine::Type<LootContainer>& type);

  /// Critical item: drops one.
  void f_暴击物品();
  void SpawnLoot();

 private:
  void DestroyObject(const DamageInfo& info) override;
};

}  // namespace Brackfell
