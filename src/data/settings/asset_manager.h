#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/settings/audio_setting.h"
#include "data/settings/scene_field.h"
#include "data/settings/setting_records.h"
#include "data/tools/asset_single_get.h"
#include "engine/core/layers.h"

namespace Thornvale {
class CraftData;
}

class GameInfoAsset;

/// The control scheme of the first-person scenes: keyboard and mouse, or touch.
enum class ControlPystem { Windows = 0, Android = 10 };
ENGINE_ENUM(ControlPystem, Windows, Android);

/// The kind of build.
enum class VersionEnum {
  发布 = 0,  ///< Release.
  测试 = 1,  ///< Test: always downloads the remote configuration.
  其他 = 2,  ///< Other.
};
ENGINE_ENUM(VersionEnum, 发布, 测试, 其他);

/// The game's one settings asset: scenes, tuning, quality tiers, and the sounds and templates that code asks for.
class AssetManager : public AssetSingleGet<AssetManager> {
 public:
  Brackfell::SceneField m_主要生存场景;    ///< The shelter scene.
  Brackfell::SceneField m_主要袭击场景;    ///< The scene of an attack on the shelter.
  Brackfell::SceneField m_主要阻击场景;    ///< The ambush scene.
  Brackfell::SceneField m_创建新游戏场景;  ///< The new-game scene.
  Brackfell::SceneField m_主菜单场景;      ///< The main-menu scene.

  bool m_开发者模式 = false;       ///< Developer mode: the test mode, except on a phone.
  float m_不兼容版本 = -1;         ///< Incompatible version: saves up to this one give way to a new game.
  float m_未破防伤害系数 = 0.3f;   ///< Damage factor of a hit that does not pierce the defence.
  float m_视角平滑度 = 10;         ///< Look smoothing; follows the player's preference.
  float m_视角灵敏度 = 1;          ///< Look sensitivity; follows the player's preference.
  bool m_角色独立测试 = false;     ///< Stand-alone character test.
  engine::LayerMask m_敌方搜索层;  ///< Layers in which enemies look for targets.
  engine::LayerMask m_生物碰撞层;  ///< Layers of creatures' colliders.

  std::string m_云端资源地址;                         ///< Address of the remote configuration.
  std::string cdn_url;                                ///< Address of the content-delivery service.
  engine::Ref<GameInfoAsset> m_游戏版本信息;          ///< The build's own copy of that configuration.
  ControlPystem m_控制系统 = ControlPystem::Windows;  ///< Control scheme.
  VersionEnum m_包体 = VersionEnum::发布;             ///< Build kind.
  std::string m_测试码 = "860913";                    ///< Test code, to be typed into the main menu's hidden window.

  std::vector<std::string> m_统计字符;                       ///< Texts gathered by the developers' text collector.
  std::vector<L_品阶设置> m_品阶设置列表;                    ///< Quality tiers, from level 1.
  std::vector<engine::Ref<Thornvale::ItemData>> m_所有物品;  ///< All items, once `测试` has run.
  GroupType m_类别组;                                        ///< Well-known groups.
  AudioSetting m_音乐音效设置;                               ///< Music and sounds.
  SystemSettings m_系统设置;                                 ///< System settings.
  L_预制件列表 m_预制件列表;                                 ///< Templates.
  L_颜色板 m_颜色板;                                         ///< Colour board.
  std::string m_隐私协议;                                    ///< Privacy agreement.

  static void Describe(engine::Type<AssetManager>& type);

  /// Invincible, unlimited-resources mode: the test mode, in which crafting is free.
  static bool m_无敌无限资源_模式();
  /// Android control scheme: touch.
  static bool m_安卓控制系统();
  /// Windows control scheme: keyboard and mouse.
  static bool m_窗口控制系统();
  /// Sounds.
  static const AudioSetting& m_音效();
  /// Colour board.
  static const L_颜色板& f_颜色板();
  /// The quality tier of an item level; the nearest one if there is no such level.
  static const L_品阶设置& GetTier(int level);

  /// Item name: the title in the colour of its tier.
  static std::string f_物品名称(const Thornvale::CraftData& item);
  /// Colour: the text in a rich-text tag of that colour, without its alpha.
  static std::string f_颜色(std::string_view text, engine::Color color);

  /// Experience bar: the level that this much experience has reached, at least 1.
  static int f_经验条(int ex);
  /// Experience from level: the total at which that level begins.
  static int f_等级反推经验值(int level);
  /// Game time in whole hours.
  static int 游戏时间小时();

  /// Test: fills `m_所有物品` from the resources.
  void 测试();
};
