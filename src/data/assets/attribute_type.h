#pragma once

#include "engine/reflect/enum_info.h"

namespace Thornvale {

/// A need or statistic of the player. Saves store the numbers, and the interface shows the names.
enum class AttributeType {
  None = 0,
  生命 = 2,         ///< Health.
  心情 = 3,         ///< Mood.
  精神 = 4,         ///< Spirit, spent as energy by crafting.
  饱食 = 6,         ///< Satiety.
  水分 = 8,         ///< Water.
  温度 = 10,        ///< Body temperature.
  碳水化合物 = 50,  ///< Carbohydrate.
  蛋白质 = 60,      ///< Protein.
  维生素 = 70,      ///< Vitamins.
  力量 = 80,        ///< Strength.
  耐力 = 90,        ///< Endurance.
  敏捷 = 100,       ///< Agility.
  头部防御 = 110,   ///< Head defence.
  肩部防御 = 120,   ///< Shoulder defence.
  身体防御 = 130,   ///< Body defence.
  腿部防御 = 140,   ///< Leg defence.
  严寒抵抗 = 150,   ///< Cold resistance.
};
ENGINE_ENUM(AttributeType, None, 生命, 心情, 精神, 饱食, 水分, 温度, 碳水化合物, 蛋白质, 维生素, 力量, 耐力, 敏捷,
            头部防御, 肩部防御, 身体防御, 腿部防御, 严寒抵抗);

}  // namespace Thornvale
