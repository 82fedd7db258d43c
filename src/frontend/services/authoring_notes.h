#pragma once

#include "engine/scene/component.h"
#include "survival/player/skinned_manage.h"

/// Item-information editing: marks an object for authors. It has no behaviour.
class L_物品信息编辑 : public engine::Component {};

/// Character-skin manager: keeps a table of a figure's skin slots where authors can see it. No rule reads it.
class L_角色皮肤管理01 : public engine::Component {
 public:
  SkinnedManage m_角色皮肤;  ///< The character's skin.

  static void Describe(engine::Type<L_角色皮肤管理01>& type);
};
