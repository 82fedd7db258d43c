#pragma once

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

/// Facility animation holder: names the animators that belong to a facility.
class L_设施动画管理 : public engine::Component {
 public:
  engine::Ref<engine::Animator> m_床的睡觉动画;  ///< The bed's sleeping animation.

  static void Describe(engine::Type<L_设施动画管理>& type);
};
