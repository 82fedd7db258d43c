/*
 * Turns level curves into lists of attack steps, and finds enemy definitions through a list that
 * is loaded on demand and then shared.
 */
#include "scenes/enemies/npc_manage_asset.h"

#include "engine/prelude.h"
#include "scenes/enemies/npc_asset.h"

using namespace engine;

Ref<NPCAsset> L_进攻组::getRange() const { return Random::Pick(nPC); }

void L_怪物组::Describe(Type<L_怪物组>& type) {
  type.Field("level", &L_怪物组::level);
  type.Field("count", &L_怪物组::count);
  type.Field("time", &L_怪物组::time);
  type.Field("nPC", &L_怪物组::nPC);
}

std::vector<L_进攻组> L_怪物组::f_进攻组(int start, int lenth) const {
  std::vector<L_进攻组> steps;
  // With `start` 5 and `lenth` 3 the curves are read at 5, 6 and 7, and fractions are cut off. A
  // length of 0 or less gives no steps.
  for (int i = 0; i < lenth; ++i) {
    const auto sample = [&](const Curve& curve) {
      return TruncateToInt(curve.Evaluate(static_cast<float>(start + i)));
    };
    steps.push_back({sample(level), sample(count), sample(time), nPC});
  }
  return steps;
}

ENGINE_REGISTER(NPCManageAsset);

void NPCManageAsset::Describe(Type<NPCManageAsset>& type) { type.Field("m_行尸进攻", &NPCManageAsset::m_行尸进攻); }

const std::vector<Ref<NPCAsset>>& NPCManageAsset::GetNPCAsset() {
  // Loads only while the list is empty.
  if (NPCAsset::m_非玩家角色.empty()) NPCAsset::m_非玩家角色 = Content::LoadAll<NPCAsset>();
  return NPCAsset::m_非玩家角色;
}

std::vector<Ref<NPCAsset>> NPCManageAsset::GetNPCAssetsByLevel(int _强度) {
  // A copy, so that erasing leaves the shared list whole.
  std::vector<Ref<NPCAsset>> assets = GetNPCAsset();
  std::erase_if(assets, [&](Ref<NPCAsset> asset) { return asset->m_怪物强度 != _强度; });
  return assets;
}
