#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}

namespace Mirelock {

class CharacterMotor;

/// Writes the name of a motor's gun and its loaded bullets into the text beside it.
class GunAmmo : public engine::Component {
 public:
  engine::Ref<CharacterMotor> Motor;
  bool HideWhenDead = true;
  bool HideWhenNone = false;

  static void Describe(engine::Type<GunAmmo>& type);

 private:
  void OnCreated() override;
  void OnLateFrame() override;

  engine::Ref<engine::ui::Text> _text;
};

}  // namespace Mirelock
