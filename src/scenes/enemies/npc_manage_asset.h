#pragma once

#include <vector>

#include "data/tools/asset_single_get.h"
#include "engine/math/curve.h"

class NPCAsset;

/// Attack group: one step of an attack plan.
struct L_进攻组 {
  int level = 0;
  int count = 0;
  int time = 0;
  std::vector<engine::Ref<NPCAsset>> nPC;

  /// One of `nPC`, at random.
  engine::Ref<NPCAsset> getRange() const;
};

/// Monster group: an attack plan, as curves over the index of the step.
struct L_怪物组 {
  engine::Curve level;
  engine::Curve count;
  engine::Curve time;
  std::vector<engine::Ref<NPCAsset>> nPC;

  static void Describe(engine::Type<L_怪物组>& type);

  /// Attack groups: `lenth` steps from `start` on.
  std::vector<L_进攻组> f_进攻组(int start, int lenth) const;
};

/// The table of all enemies.
class NPCManageAsset : public AssetSingleGet<NPCManageAsset> {
 public:
  L_怪物组 m_行尸进攻;  ///< The attack plan of the walking dead.

  static void Describe(engine::Type<NPCManageAsset>& type);

  static const std::vector<engine::Ref<NPCAsset>>& GetNPCAsset();
  /// The definitions of one strength class (`_强度`).
  static std::vector<engine::Ref<NPCAsset>> GetNPCAssetsByLevel(int _强度);
};
