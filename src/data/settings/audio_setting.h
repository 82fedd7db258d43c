#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/describable.h"

namespace engine {
class AudioClip;
}

/// The sounds that code plays by name. From a list, one is picked at random each time.
struct AudioSetting {
  using Clip = engine::Ref<engine::AudioClip>;

  Clip m_吃东西音;                         ///< Eating.
  Clip m_喝东西音;                         ///< Drinking.
  std::vector<Clip> m_人物被击中音;        ///< A person is hit.
  std::vector<Clip> m_人物被击中叫声;      ///< The cry of a person who is hit.
  std::vector<Clip> m_子弹掉落声;          ///< A casing drops.
  Clip m_堡垒场景音;                       ///< Shelter music.
  Clip m_战斗场景音;                       ///< Combat music.
  Clip m_过渡场景音;                       ///< Loading-screen music.
  Clip m_菜单背景音;                       ///< Menu music.
  Clip m_物品拾取音;                       ///< Picking an item up.
  Clip m_点击物品框;                       ///< A click on an item slot or a world object.
  Clip m_打开工作面板;                     ///< Opening a work panel.
  Clip m_打开门;                           ///< Opening a door.
  Clip m_打开开关;                         ///< A switch.
  Clip m_报错弹窗声;                       ///< The warning window.
  Clip m_装备卸装;                         ///< Putting equipment on or off.
  Clip m_确定键;                           ///< The confirm button.
  Clip m_取消键;                           ///< The cancel button.
  std::vector<Clip> m_挥舞武器1;           ///< Swinging a weapon.
  std::vector<Clip> m_堡垒地面靴子脚步声;  ///< Steps in boots on the shelter's ground.
  std::vector<Clip> m_堡垒地面光脚脚步声;  ///< Barefoot steps on the shelter's ground.
  std::vector<Clip> m_丧尸吼叫;            ///< A zombie roars.
  std::vector<Clip> m_丧尸攻击;            ///< A zombie attacks.

  static void Describe(engine::Type<AudioSetting>& type);
};
