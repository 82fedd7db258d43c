#pragma once

#include <string>
#include <vector>

#include "data/tools/asset_single_get.h"
#include "engine/math/curve.h"
#include "engine/reflect/enum_info.h"

namespace engine::ui {
class Sprite;
}
class NPC;

/// The kind of an enemy.
enum class NPCType {
  畸变体 = 10,  ///< Mutant.
  骷髅 = 20,    ///< Skeleton.
  哥布林 = 30,  ///< Goblin.
  幸存者 = 40,  ///< Survivor.
};
ENGINE_ENUM(NPCType, 畸变体, 骷髅, 哥布林, 幸存者);

/// An enemy's attributes at one level.
struct NPCAttribute {
  int m_生命 = 0;      ///< Life.
  int m_攻击 = 0;      ///< Attack.
  int m_穿透 = 0;      ///< Penetration.
  int m_头部防御 = 0;  ///< Head defence.
  int m_身体防御 = 0;  ///< Body defence.
  int m_肩部防御 = 0;  ///< Shoulder defence.
  int m_腿部防御 = 0;  ///< Leg defence.
  int m_敏捷 = 0;      ///< Agility: extra speed, in per cent.

  static void Describe(engine::Type<NPCAttribute>& type);
};

/// Monster growth: what a level adds to each attribute.
struct L_怪物升级属性 {
  engine::Curve m_生命;      ///< Life.
  engine::Curve m_攻击;      ///< Attack.
  engine::Curve m_穿透;      ///< Penetration.
  engine::Curve m_头部防御;  ///< Head defence.
  engine::Curve m_身体防御;  ///< Body defence.
  engine::Curve m_肩部防御;  ///< Shoulder defence.
  engine::Curve m_腿部防御;  ///< Leg defence.
  engine::Curve m_敏捷;      ///< Agility.

  static void Describe(engine::Type<L_怪物升级属性>& type);
};

/// The definition of an enemy: its kind, its template, and how its attributes grow.
class NPCAsset : public AssetSingleGet<NPCAsset> {
 public:
  std::string id;                    ///< The asset's name.
  NPCType m_类型 = NPCType::畸变体;  ///< Kind.
  engine::Ref<engine::ui::Sprite> icon;
  std::string title;
  int levelMax = 99;
  engine::Ref<NPC> nPC_Template;
  int m_怪物强度 = 1;             ///< Strength class, 1 to 5.
  NPCAttribute m_初始属性;        ///< Attributes at level 0.
  L_怪物升级属性 m_怪物升级属性;  ///< Level curves.

  /// Non-player characters: every definition, once `NPCManageAsset::GetNPCAsset` has been asked.
  static inline std::vector<engine::Ref<NPCAsset>> m_非玩家角色;

  static void Describe(engine::Type<NPCAsset>& type);

  const std::string& titlePro() const { return title.empty() ? id : title; }
  /// Combined attributes: those of an enemy of this level.
  NPCAttribute f_综合属性(int level) const;

 private:
  void OnLoaded() override;
};
