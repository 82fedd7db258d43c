/*
 * Registers two components for authors and exposes the skin table for editing.
 */
#include "frontend/services/authoring_notes.h"

#include "engine/reflect/type.h"

ENGINE_REGISTER(L_物品信息编辑);
ENGINE_REGISTER(L_角色皮肤管理01);

void L_角色皮肤管理01::Describe(engine::Type<L_角色皮肤管理01>& type) {
  type.Field("m_角色皮肤", &L_角色皮肤管理01::m_角色皮肤);
}
