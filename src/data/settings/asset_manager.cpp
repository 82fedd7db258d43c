/*
 * Describes the settings asset and answers questions that rest on it: test mode, control scheme,
 * tier colours, and the conversion between experience and level. The static methods reach the
 * asset through `Instance()`, so callers need no reference of their own. Both experience methods
 * use `XpToReach`, which keeps them consistent with each other.
 */
#include "data/settings/asset_manager.h"

#include <algorithm>
#include <limits>

#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "engine/platform/platform.h"
#include "engine/prelude.h"
#include "frontend/configuration/cdn.h"
#include "frontend/configuration/game_info_asset.h"
#include "frontend/menu/main_menu.h"

using namespace engine;

namespace {

constexpr int64_t kXpPerSquaredLevel = 100;

/// 100 x (1² + 2² + ... + (level - 1)²).
int64_t XpToReach(int level) {
  // Levels below 1 count as 1 and need 0. For level 3, `below` is 2 and the result is 100 * 2 * 3
  // * 5 / 6 = 500, which is 100 * (1 + 4). The division comes last, where it leaves no remainder.
  const int64_t below = std::max(level, 1) - 1;
  return kXpPerSquaredLevel * below * (below + 1) * (2 * below + 1) / 6;
}

}  // namespace

ENGINE_REGISTER(AssetManager);

void AssetManager::Describe(Type<AssetManager>& type) {
  type.Field("m_主要生存场景", &AssetManager::m_主要生存场景);
  type.Field("m_主要袭击场景", &AssetManager::m_主要袭击场景);
  type.Field("m_主要阻击场景", &AssetManager::m_主要阻击场景);
  type.Field("m_创建新游戏场景", &AssetManager::m_创建新游戏场景);
  type.Field("m_主菜单场景", &AssetManager::m_主菜单场景);
  type.Field("m_开发者模式", &AssetManager::m_开发者模式);
  type.Field("m_不兼容版本", &AssetManager::m_不兼容版本);
  type.Field("m_未破防伤害系数", &AssetManager::m_未破防伤害系数);
  type.Field("m_视角平滑度", &AssetManager::m_视角平滑度);
  type.Field("m_视角灵敏度", &AssetManager::m_视角灵敏度);
  type.Field("m_角色独立测试", &AssetManager::m_角色独立测试);
  type.Field("m_敌方搜索层", &AssetManager::m_敌方搜索层);
  type.Field("m_生物碰撞层", &AssetManager::m_生物碰撞层);
  type.Field("m_云端资源地址", &AssetManager::m_云端资源地址);
  type.Field("cdn_url", &AssetManager::cdn_url);
  type.Field("m_游戏版本信息", &AssetManager::m_游戏版本信息);
  type.Field("m_控制系统", &AssetManager::m_控制系统);
  type.Field("m_包体", &AssetManager::m_包体);
  type.Field("m_测试码", &AssetManager::m_测试码);
  type.Field("m_统计字符", &AssetManager::m_统计字符);
  type.Field("m_品阶设置列表", &AssetManager::m_品阶设置列表).Required();
  type.Field("m_所有物品", &AssetManager::m_所有物品);
  type.Field("m_类别组", &AssetManager::m_类别组);
  type.Field("m_音乐音效设置", &AssetManager::m_音乐音效设置);
  type.Field("m_系统设置", &AssetManager::m_系统设置);
  type.Field("m_预制件列表", &AssetManager::m_预制件列表);
  type.Field("m_颜色板", &AssetManager::m_颜色板);
  type.Field("m_隐私协议", &AssetManager::m_隐私协议);
}

// There are two ways in. The developer flag is enough except on Android. Otherwise the code
// entered in the menu must equal the asset's, and the configuration must be present with its test
// flag set; its presence is tested before the flag is read.
bool AssetManager::m_无敌无限资源_模式() {
  if (Instance()->m_开发者模式 && Platform::Kind() != PlatformKind::Android) return true;
  return !MainMenu::GMCode.empty() && MainMenu::GMCode == Instance()->m_测试码 && CDN::bate() &&
         CDN::bate()->m_测试模式;
}

bool AssetManager::m_安卓控制系统() { return Instance()->m_控制系统 == ControlPystem::Android; }

bool AssetManager::m_窗口控制系统() { return Instance()->m_控制系统 == ControlPystem::Windows; }

const AudioSetting& AssetManager::m_音效() { return Instance()->m_音乐音效设置; }

const L_颜色板& AssetManager::f_颜色板() { return Instance()->m_颜色板; }

const L_品阶设置& AssetManager::GetTier(int level) {
  const std::vector<L_品阶设置>& tiers = Instance()->m_品阶设置列表;
  // Levels start at 1 and indexes at 0. With five tiers, level 0 gives index 0 and level 9 gives
  // index 4. The list needs at least one tier, or `at` throws.
  return tiers.at(ClampInt(level, 1, static_cast<int>(tiers.size())) - 1);
}

std::string AssetManager::f_物品名称(const Thornvale::CraftData& item) {
  return f_颜色(item.title(), GetTier(item.level).m_颜色);
}

std::string AssetManager::f_颜色(std::string_view text, Color color) { return L_颜色板::f_颜色(text, color); }

// Climbs until the next level costs more than `ex`: 499 gives level 2, 500 gives level 3, and a
// negative value gives 1. The 64-bit totals let the loop end for the largest `int` too, at level
// 401.
int AssetManager::f_经验条(int ex) {
  int level = 1;
  while (XpToReach(level + 1) <= ex) ++level;
  return level;
}

int AssetManager::f_等级反推经验值(int level) {
  // From level 402 on, the total no longer fits an `int` and the largest `int` is returned
  // instead.
  return static_cast<int>(std::min<int64_t>(XpToReach(level), std::numeric_limits<int>::max()));
}

int AssetManager::游戏时间小时() {
  const auto save = Thornvale::PlayerData::Get();
  // The day number goes in as it stands, so day 1 at hour 0 gives `kHoursPerDay` and not 0.
  return save->day * Thornvale::PlayerData::kHoursPerDay + save->getHours();
}

// The loaded list replaces the old one, so a second run adds no duplicates.
void AssetManager::测试() { m_所有物品 = Content::LoadAll<Thornvale::ItemData>(); }
