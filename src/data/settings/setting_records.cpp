/*
 * Ties the members of the settings tables to the names under which content gives them, and wraps
 * text in colour tags. Each `Describe` registers one table with the reflection layer, and a table
 * that holds others, such as a formula with its lists, leaves their members to their own
 * `Describe`. The strings are what content is matched against, so a renamed member must keep its
 * string or have the content changed with it.
 */
#include "data/settings/setting_records.h"

#include "data/items/group_data.h"
#include "data/items/item_data.h"
#include "data/tools/audio_play_object.h"
#include "data/tools/i_enumerator_single_object.h"
#include "engine/prelude.h"
#include "engine/ui/sprite.h"
#include "frontend/ads/ad_network_script.h"
#include "scenes/enemies/feedback/hit_impact_effect.h"
#include "scenes/enemies/feedback/light_fire.h"
#include "world/objects/item.h"

using namespace engine;

void L_品阶设置::Describe(Type<L_品阶设置>& type) {
  type.Field("m_名称", &L_品阶设置::m_名称);
  type.Field("m_颜色", &L_品阶设置::m_颜色);
  type.Field("m_图标", &L_品阶设置::m_图标);
}

void GroupType::Describe(Type<GroupType>& type) {
  type.Field("m_水", &GroupType::m_水);
  type.Field("m_食物", &GroupType::m_食物);
}

void SystemSettings::Describe(Type<SystemSettings>& type) { type.Field("m_堡垒起始点", &SystemSettings::m_堡垒起始点); }

void L_颜色板::Describe(Type<L_颜色板>& type) {
  type.Field("m_金币颜色", &L_颜色板::m_金币颜色);
  type.Field("m_蔚蓝色", &L_颜色板::m_蔚蓝色);
}

// The placeholders are numbered because the colour comes first in the tag but second in the
// parameters. The text goes in unescaped, so tags inside it stay tags.
std::string L_颜色板::f_颜色(std::string_view text, Color color) {
  return fmt::format("<color=#{0}>{1}</color>", color.ToHex(), text);
}

void L_预制件列表::Describe(Type<L_预制件列表>& type) {
  type.Field("远程冲击反馈", &L_预制件列表::远程冲击反馈);
  type.Field("近程打击效果", &L_预制件列表::近程打击效果);
  type.Field("m_枪火光预制", &L_预制件列表::m_枪火光预制);
  type.Field("m_广告组件预制", &L_预制件列表::m_广告组件预制);
  type.Field("m_通用掉落物", &L_预制件列表::m_通用掉落物);
  type.Field("m_独立协程", &L_预制件列表::m_独立协程);
  type.Field("m_音频播放器预制件", &L_预制件列表::m_音频播放器预制件);
}

void L_成品数类::Describe(Type<L_成品数类>& type) {
  type.Field("m_物品信息", &L_成品数类::m_物品信息);
  type.Field("m_单位", &L_成品数类::m_单位);
}

void L_加工公式::Describe(Type<L_加工公式>& type) {
  type.Field("m_被加工品列表", &L_加工公式::m_被加工品列表);
  type.Field("m_获得物", &L_加工公式::m_获得物);
  type.Field("m_加工时间", &L_加工公式::m_加工时间);
}
