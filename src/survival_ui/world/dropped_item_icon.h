#pragma once

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

/// Placeholder drop: marks a dropped `Item` with its icon, while the player stands still.
class L_空置掉落物 : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> icon;

 private:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnDestroyed() override;
  void PlaceIcon();
};
