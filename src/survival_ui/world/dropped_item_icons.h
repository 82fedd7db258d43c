#pragma once

#include "data/tools/component_single_get.h"
#include "survival_ui/widgets.h"

/// Parent of the placeholder drops' icons: a world canvas whose first child holds the icon to copy.
class L_空置掉落物图标父物体 : public ComponentSingleGet<L_空置掉落物图标父物体> {
 public:
  /// A new icon, still inactive.
  engine::Ref<engine::ui::Image> CreateIcon(engine::Ref<engine::ui::Sprite> sprite);

 private:
  void OnLateFrame() override;
};
