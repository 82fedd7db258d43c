#pragma once

#include <string>

#include "data/assets/attribute_type.h"
#include "data/assets/bonus_type.h"
#include "engine/content/asset.h"

namespace Thornvale {

class GroupData;

/// A bonus that equipment, food or an aura gives. An asset named "生命上限 25" has the value 25.
class BonusEffectData : public engine::Asset {
 public:
  std::string effect_id;  ///< The asset's name.
  BonusType type = BonusType::None;
  engine::Ref<GroupData> target;  ///< If set, it counts only against this group.
  float value = 0;

  static void Describe(engine::Type<BonusEffectData>& type);

  /// The bonus that regenerates the attribute, or `None`.
  static BonusType GetAttributeBonusType(AttributeType attribute);
  /// The bonus that raises the attribute's maximum, or `None`.
  static BonusType GetAttributeMaxBonusType(AttributeType attribute);

 private:
  void OnLoaded() override;
};

}  // namespace Thornvale
