/*
 * Describes the set of sounds that `AssetManager` holds as `m_音乐音效设置` and hands out through
 * `m_音效`.
 */
#include "data/settings/audio_setting.h"

#include "engine/audio/audio_clip.h"
#include "engine/reflect/type.h"

using namespace engine;

// Single clips and lists of clips go through the same `Field` call, and the member's type tells
// them apart. Turning a single clip into a list therefore changes the described type although this
// line stays the same. The member and the text beside it are separate, so a rename has to touch
// both.
void AudioSetting::Describe(Type<AudioSetting>& type) {
  type.Field("m_吃东西音", &AudioSetting::m_吃东西音);
  type.Field("m_喝东西音", &AudioSetting::m_喝东西音);
  type.Field("m_人物被击中音", &AudioSetting::m_人物被击中音);
  type.Field("m_人物被击中叫声", &AudioSetting::m_人物被击中叫声);
  type.Field("m_子弹掉落声", &AudioSetting::m_子弹掉落声);
  type.Field("m_堡垒场景音", &AudioSetting::m_堡垒场景音);
  type.Field("m_战斗场景音", &AudioSetting::m_战斗场景音);
  type.Field("m_过渡场景音", &AudioSetting::m_过渡场景音);
  type.Field("m_菜单背景音", &AudioSetting::m_菜单背景音);
  type.Field("m_物品拾取音", &AudioSetting::m_物品拾取音);
  type.Field("m_点击物品框", &AudioSetting::m_点击物品框);
  type.Field("m_打开工作面板", &AudioSetting::m_打开工作面板);
  type.Field("m_打开门", &AudioSetting::m_打开门);
  type.Field("m_打开开关", &AudioSetting::m_打开开关);
  type.Field("m_报错弹窗声", &AudioSetting::m_报错弹窗声);
  type.Field("m_装备卸装", &AudioSetting::m_装备卸装);
  type.Field("m_确定键", &AudioSetting::m_确定键);
  type.Field("m_取消键", &AudioSetting::m_取消键);
  type.Field("m_挥舞武器1", &AudioSetting::m_挥舞武器1);
  type.Field("m_堡垒地面靴子脚步声", &AudioSetting::m_堡垒地面靴子脚步声);
  type.Field("m_堡垒地面光脚脚步声", &AudioSetting::m_堡垒地面光脚脚步声);
  type.Field("m_丧尸吼叫", &AudioSetting::m_丧尸吼叫);
  type.Field("m_丧尸攻击", &AudioSetting::m_丧尸攻击);
}
