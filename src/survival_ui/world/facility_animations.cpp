/*
 * Registers the component and describes its animator field to the engine.
 */
#include "survival_ui/world/facility_animations.h"

#include "engine/animation/animator.h"
#include "engine/prelude.h"

using namespace engine;

ENGINE_REGISTER(L_设施动画管理);

void L_设施动画管理::Describe(Type<L_设施动画管理>& type) {
  type.Field("m_床的睡觉动画", &L_设施动画管理::m_床的睡觉动画);
}
