#pragma once

#include <string>

#include "data/assets/attribute_type.h"
#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"

namespace Thornvale {

/// The rules of one attribute of the player.
class AttributeData : public engine::Asset {
 public:
  AttributeType type = AttributeType::None;
  std::string title;  ///< The asset's name.
  engine::Color titleColor;
  float start_value = 100;
  float max_value = 100;
  engine::Curve m_升级加成;      ///< Level-up bonus to the maximum, by level.
  float value_per_hour = -100;   ///< Change per game hour.
  float deplete_hp_loss = -100;  ///< Change of health per game hour while this one is empty.
  float deplete_move_mult = 1;
  float deplete_attack_mult = 1;

  static void Describe(engine::Type<AttributeData>& type);

  /// Level bonus: `m_升级加成` at that level, cut to a whole number.
  float f_等级加成(int level) const;

 private:
  void OnLoaded() override;
};

}  // namespace Thornvale
