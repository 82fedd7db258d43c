#pragma once

#include "engine/reflect/enum_info.h"

/// The piece of clothing that the player's model shows while an item is worn. Each is named after its renderer in
/// `SkinnedManage`.
enum class SkineEnum {
  none = 0,
  m_旅行帽 = 0,      ///< Travel hat. It shares its number with `none`, so no item shows it.
  m_兜帽 = 10,       ///< Hood.
  m_头巾 = 20,       ///< Headscarf.
  m_头带 = 30,       ///< Headband.
  m_耳机 = 40,       ///< Headphones.
  m_防毒面具 = 50,   ///< Gas mask.
  m_太阳镜 = 60,     ///< Sunglasses.
  m_防水镜 = 70,     ///< Goggles.
  m_军用头盔 = 80,   ///< Army helmet.
  m_防弹头盔 = 90,   ///< Ballistic helmet.
  m_安全帽 = 100,    ///< Hard hat.
  m_骑行头盔 = 110,  ///< Cycling helmet.
  m_头套 = 120,      ///< Balaclava.
  m_小防弹衣 = 130,  ///< Light body armour.
  m_大防弹衣 = 140,  ///< Heavy body armour.
  m_实手枪套 = 150,  ///< Holster with a pistol.
  m_长袖 = 160,      ///< Long-sleeved shirt.
  m_短袖 = 170,      ///< Short-sleeved shirt.
  m_卷袖 = 180,      ///< Rolled sleeves.
  m_短手套 = 190,    ///< Short gloves.
  m_下半身 = 200,    ///< Lower body.
  m_丛彩裤 = 210,    ///< Jungle trousers.
  m_沙漠裤 = 220,    ///< Desert trousers.
  m_牛仔裤 = 230,    ///< Jeans.
  m_皮鞋 = 240,      ///< Leather shoes.
  m_靴子 = 250,      ///< Boots.
  m_小背包 = 260,    ///< Small backpack.
  m_大背包 = 270,    ///< Large backpack.
};
ENGINE_ENUM(SkineEnum, none, m_旅行帽, m_兜帽, m_头巾, m_头带, m_耳机, m_防毒面具, m_太阳镜, m_防水镜, m_军用头盔,
            m_防弹头盔, m_安全帽, m_骑行头盔, m_头套, m_小防弹衣, m_大防弹衣, m_实手枪套, m_长袖, m_短袖, m_卷袖,
            m_短手套, m_下半身, m_丛彩裤, m_沙漠裤, m_牛仔裤, m_皮鞋, m_靴子, m_小背包, m_大背包);
