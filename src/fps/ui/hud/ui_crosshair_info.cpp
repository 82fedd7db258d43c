/*
 * Registers the crosshair settings by name, in two groups: the look, which is applied when the
 * crosshair changes, and the scales, which are read while it is in use.
 */
#include "fps/ui/hud/ui_crosshair_info.h"

#include "engine/prelude.h"
#include "engine/ui/sprite.h"

using namespace engine;

namespace Brackfell::UserInterface {

ENGINE_REGISTER(UI_CrosshairInfo);

// The size is applied even when the sprite is left out and the empty one takes its place.
void UI_CrosshairInfo::SpriteSetup::Describe(Type<SpriteSetup>& type) {
  type.Field("Sprite", &SpriteSetup::Sprite);
  type.Field("Size", &SpriteSetup::Size);
}

// UnusableColor wins over the other two while the held item cannot be used. PivotRotation turns
// the crosshair as a whole about its z axis.
void UI_CrosshairInfo::CrosshairGfxSettings::Describe(Type<CrosshairGfxSettings>& type) {
  type.Field("NormalColor", &CrosshairGfxSettings::NormalColor);
  type.Field("OnEntityColor", &CrosshairGfxSettings::OnEntityColor);
  type.Field("UnusableColor", &CrosshairGfxSettings::UnusableColor);
  type.Field("ShowWhenAiming", &CrosshairGfxSettings::ShowWhenAiming);
  type.Field("PivotRotation", &CrosshairGfxSettings::PivotRotation);
  type.Field("LeftSprite", &CrosshairGfxSettings::LeftSprite);
  type.Field("RightSprite", &CrosshairGfxSettings::RightSprite);
  type.Field("CenterSprite", &CrosshairGfxSettings::CenterSprite);
  type.Field("TopSprite", &CrosshairGfxSettings::TopSprite);
  type.Field("BottomSprite", &CrosshairGfxSettings::BottomSprite);
}

// The multipliers are factors of one product, so their default of 0 stops the push. With WalkScale
// 2, ScaleMultiplier 1.5 and AirborneMultiplier 2, walking pushes by 3 on the ground and by 6 in
// the air. ItemUseScaleForce stands outside this product.
void UI_CrosshairInfo::CrosshairScaleSettings::Describe(Type<CrosshairScaleSettings>& type) {
  type.Field("ScaleSpringData", &CrosshairScaleSettings::ScaleSpringData);
  type.Field("ItemUseScaleForce", &CrosshairScaleSettings::ItemUseScaleForce);
  type.Field("ScaleMultiplier", &CrosshairScaleSettings::ScaleMultiplier);
  type.Field("IdleScale", &CrosshairScaleSettings::IdleScale);
  type.Field("CrouchScale", &CrosshairScaleSettings::CrouchScale);
  type.Field("ProneScale", &CrosshairScaleSettings::ProneScale);
  type.Field("WalkScale", &CrosshairScaleSettings::WalkScale);
  type.Field("RunScale", &CrosshairScaleSettings::RunScale);
  type.Field("AirborneMultiplier", &CrosshairScaleSettings::AirborneMultiplier);
  type.Field("AimScaleMultiplier", &CrosshairScaleSettings::AimScaleMultiplier);
}

void UI_CrosshairInfo::Describe(Type<UI_CrosshairInfo>& type) {
  type.Field("GraphicsInfo", &UI_CrosshairInfo::GraphicsInfo);
  type.Field("ScaleInfo", &UI_CrosshairInfo::ScaleInfo);
}

}  // namespace Brackfell::UserInterface
