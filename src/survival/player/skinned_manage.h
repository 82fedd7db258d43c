#pragma once

#include <string>
#include <unordered_map>

#include "data/items/skine_enum.h"
#include "engine/core/object.h"
#include "engine/reflect/describable.h"

namespace engine {
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace engine

/// The body parts and garments of the player's model, each a renderer on an object of its own. Any may be missing.
struct SkinnedManage {
  using SkineEnum = ::SkineEnum;
  using Renderer = engine::Ref<engine::SkinnedMeshRenderer>;

  Renderer m_旅行帽;    ///< Travel hat.
  Renderer m_兜帽;      ///< Hood.
  Renderer m_头巾;      ///< Headscarf.
  Renderer m_头带;      ///< Headband.
  Renderer m_耳机;      ///< Headphones.
  Renderer m_防毒面具;  ///< Gas mask.
  Renderer m_太阳镜;    ///< Sunglasses.
  Renderer m_防水镜;    ///< Goggles.
  Renderer m_军用头盔;  ///< Army helmet.
  Renderer m_防弹头盔;  ///< Ballistic helmet.
  Renderer m_安全帽;    ///< Hard hat.
  Renderer m_骑行头盔;  ///< Cycling helmet.
  Renderer m_头;        ///< Head, for when the upper body is hidden.
  Renderer m_头套;      ///< Balaclava.
  Renderer m_上半身;    ///< Bare upper body, with head and arms.
  Renderer m_小防弹衣;  ///< Light body armour.
  Renderer m_大防弹衣;  ///< Heavy body armour.
  Renderer m_腰带;      ///< Belt.
  Renderer m_护膝;      ///< Knee pads.
  Renderer m_护肩;      ///< Shoulder pads.
  Renderer m_空手枪套;  ///< Empty holster.
  Renderer m_实手枪套;  ///< Holster with a pistol.
  Renderer m_长袖;      ///< Long-sleeved shirt.
  Renderer m_短袖;      ///< Short-sleeved shirt.
  Renderer m_短袖手;    ///< Arms below short sleeves.
  Renderer m_卷袖;      ///< Rolled sleeves.
  Renderer m_短手;      ///< Hands below long sleeves.
  Renderer m_短手套;    ///< Short gloves.
  Renderer m_下半身;    ///< Bare lower body, with feet.
  Renderer m_丛彩裤;    ///< Jungle trousers.
  Renderer m_沙漠裤;    ///< Desert trousers.
  Renderer m_牛仔裤;    ///< Jeans.
  Renderer m_脚;        ///< Feet below trousers.
  Renderer m_皮鞋;      ///< Leather shoes.
  Renderer m_靴子;      ///< Boots.
  Renderer m_小背包;    ///< Small backpack.
  Renderer m_大背包;    ///< Large backpack.

  static void Describe(engine::Type<SkinnedManage>& type);

  /// The renderer of that garment, or nothing.
  Renderer getSkinnedMeshRenderer(SkineEnum skin) const;
  /// The object of every renderer that is set, by the name of its field.
  std::unordered_map<std::string, engine::Ref<engine::SceneObject>> ObjectsByName() const;
};
