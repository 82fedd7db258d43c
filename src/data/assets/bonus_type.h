#pragma once

#include "engine/reflect/enum_info.h"

namespace Thornvale {

/// What a bonus from a level, equipment, an aura or food improves. Saves store the numbers, and the interface shows
/// the names.
enum class BonusType {
  None = 0,
  速度提升 = 5,   ///< Movement speed.
  攻击提升 = 7,   ///< Attack damage.
  护甲提升 = 8,   ///< Armour.
  生命恢复 = 10,  ///< Health per game hour.
  饱食恢复 = 11,  ///< Satiety per game hour.
  水分恢复 = 12,  ///< Water per game hour.
  精神恢复 = 13,  ///< Spirit per game hour.
  能量恢复 = 14,  ///< "Energy": mood per game hour.
  生命上限 = 20,  ///< Maximum health.
  饱食上限 = 21,  ///< Maximum satiety.
  水分上限 = 22,  ///< Maximum water.
  精神上限 = 23,  ///< Maximum spirit.
  力量上限 = 24,  ///< "Maximum strength": raises the maximum mood.
  抗寒 = 30,      ///< Cold resistance.
  无敌 = 40,      ///< Invulnerability.
  头部防御 = 42,  ///< Head defence.
  肩膀防御 = 44,  ///< Shoulder defence.
  身体防御 = 46,  ///< Body defence.
  腿部防御 = 48,  ///< Leg defence.
  耐力 = 50,      ///< Endurance.
  敏捷 = 52,      ///< Agility.
  力量 = 54,      ///< Strength.
};
ENGINE_ENUM(BonusType, None, 速度提升, 攻击提升, 护甲提升, 生命恢复, 饱食恢复, 水分恢复, 精神恢复, 能量恢复, 生命上限,
            饱食上限, 水分上限, 精神上限, 力量上限, 抗寒, 无敌, 头部防御, 肩膀防御, 身体防御, 腿部防御, 耐力, 敏捷,
            力量);

}  // namespace Thornvale
