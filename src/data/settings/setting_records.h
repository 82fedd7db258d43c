#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/save/pose_data.h"
#include "engine/core/object.h"
#include "engine/math/color.h"

// The small tables of which the settings asset is made.

namespace engine::ui {
class Sprite;
}

namespace Thornvale {
class GroupData;
class Item;
class ItemData;
}  // namespace Thornvale

class AdNetworkScript;
class AudioPlayObject;
class HitImpactEffect;
class IEnumeratorSingleObject;
class LightFire;

/// Quality tier: how the items of one level are shown.
struct L_品阶设置 {
  std::string m_名称;                      ///< Name.
  engine::Color m_颜色;                    ///< Colour of the items' titles.
  engine::Ref<engine::ui::Sprite> m_图标;  ///< Icon: the background of their slots.

  static void Describe(engine::Type<L_品阶设置>& type);
};

/// The groups that code knows.
struct GroupType {
  engine::Ref<Thornvale::GroupData> m_水;    ///< Water: drunk, not eaten.
  engine::Ref<Thornvale::GroupData> m_食物;  ///< Food.

  static void Describe(engine::Type<GroupType>& type);
};

/// Settings of the shelter as a whole.
struct SystemSettings {
  Thornvale::Vector3Data m_堡垒起始点;  ///< Shelter start point: where the player returns from a fight.

  static void Describe(engine::Type<SystemSettings>& type);
};

/// Colour board: the colours of summaries and prices.
struct L_颜色板 {
  engine::Color m_金币颜色;  ///< Gold.
  engine::Color m_蔚蓝色;    ///< Azure.

  static void Describe(engine::Type<L_颜色板>& type);

  /// Colour: the text in a rich-text tag of that colour, without its alpha.
  static std::string f_颜色(std::string_view text, engine::Color color);
};

/// Template list: the templates that code instantiates.
struct L_预制件列表 {
  engine::Ref<HitImpactEffect> 远程冲击反馈;        ///< Impact of a ranged hit.
  engine::Ref<HitImpactEffect> 近程打击效果;        ///< Impact of a melee hit.
  engine::Ref<LightFire> m_枪火光预制;              ///< Muzzle-flash light.
  engine::Ref<AdNetworkScript> m_广告组件预制;      ///< Advertising component.
  engine::Ref<Thornvale::Item> m_通用掉落物;        ///< Generic dropped item, for items with no template of their own.
  engine::Ref<IEnumeratorSingleObject> m_独立协程;  ///< Stand-alone routine runner.
  engine::Ref<AudioPlayObject> m_音频播放器预制件;  ///< One-shot sound player.

  static void Describe(engine::Type<L_预制件列表>& type);
};

/// Item and count: one line of a processing formula.
struct L_成品数类 {
  engine::Ref<Thornvale::ItemData> m_物品信息;  ///< Item.
  int m_单位 = 1;                               ///< Units.

  static void Describe(engine::Type<L_成品数类>& type);
};

/// Processing formula: what goes in, what comes out, and how long that takes.
struct L_加工公式 {
  std::vector<L_成品数类> m_被加工品列表;  ///< Inputs.
  std::vector<L_成品数类> m_获得物;        ///< Outputs.
  float m_加工时间 = 1;                    ///< Processing time.

  static void Describe(engine::Type<L_加工公式>& type);
};
