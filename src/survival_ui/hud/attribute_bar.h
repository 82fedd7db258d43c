#pragma once

#include "data/assets/attribute_type.h"
#include "engine/scene/component.h"

namespace Thornvale {

class PlayerUI;
class ProgressBar;

/// Shows one attribute of the player in the `ProgressBar` beside it.
class AttributeBar : public engine::Component {
 public:
  AttributeType attribute = AttributeType::None;

  static void Describe(engine::Type<AttributeBar>& type);

 private:
  void OnCreated() override;
  void OnFrame() override;

  engine::Ref<PlayerUI> parent_ui;
  engine::Ref<ProgressBar> bar;
};

}  // namespace Thornvale
