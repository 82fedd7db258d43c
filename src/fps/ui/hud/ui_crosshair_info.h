#pragma once

#include "engine/content/asset.h"
#include "engine/math/color.h"
#include "fps/ui/kit/ui_spring.h"

namespace engine::ui {
class Sprite;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

/// The look and the motion of one kind of crosshair.
class UI_CrosshairInfo : public engine::Asset {
 public:
  struct SpriteSetup {
    engine::Ref<engine::ui::Sprite> Sprite;
    engine::Vec2 Size;

    static void Describe(engine::Type<SpriteSetup>& type);
  };

  struct CrosshairGfxSettings {
    engine::Color NormalColor;
    engine::Color OnEntityColor;
    engine::Color UnusableColor;
    bool ShowWhenAiming = false;
    float PivotRotation = 0;  ///< Degrees.
    SpriteSetup LeftSprite;
    SpriteSetup RightSprite;
    SpriteSetup CenterSprite;
    SpriteSetup TopSprite;
    SpriteSetup BottomSprite;

    static void Describe(engine::Type<CrosshairGfxSettings>& type);
  };

  /// Each scale is the push that widens the crosshair in every physics step of that state.
  struct CrosshairScaleSettings {
    UI_Spring::Data ScaleSpringData = UI_Spring::Data::Default();
    UI_SpringForce ItemUseScaleForce;
    float ScaleMultiplier = 0;
    float IdleScale = 0;
    float CrouchScale = 0;
    float ProneScale = 0;
    float WalkScale = 0;
    float RunScale = 0;
    float AirborneMultiplier = 0;
    float AimScaleMultiplier = 0;

    static void Describe(engine::Type<CrosshairScaleSettings>& type);
  };

  CrosshairGfxSettings GraphicsInfo;
  CrosshairScaleSettings ScaleInfo;

  static void Describe(engine::Type<UI_CrosshairInfo>& type);
};

}  // namespace Brackfell::UserInterface
