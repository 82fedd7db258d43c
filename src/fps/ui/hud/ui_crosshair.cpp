/*
 * Draws the crosshair and animates its size and visibility. UpdateInfo dresses the five images and
 * retunes the spring, while outside forces push that spring and the physics and frame callbacks
 * advance it. Visibility is separate: a routine fades the whole canvas group, so colour changes
 * and fades do not disturb each other.
 */
#include "fps/ui/hud/ui_crosshair.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "fps/ui/hud/ui_crosshair_info.h"

using namespace engine;

namespace Brackfell::UserInterface {

namespace {

constexpr float kAlphaTolerance = 0.01F;

}  // namespace

ENGINE_REGISTER(UI_Crosshair);

void UI_Crosshair::Describe(Type<UI_Crosshair>& type) {
  type.Field("m_CanvasGroup", &UI_Crosshair::m_CanvasGroup).Required();
  type.Field("m_RectTransform", &UI_Crosshair::m_RectTransform).Required();
  type.Field("m_LeftImg", &UI_Crosshair::m_LeftImg).Required();
  type.Field("m_RightImg", &UI_Crosshair::m_RightImg).Required();
  type.Field("m_CenterImg", &UI_Crosshair::m_CenterImg).Required();
  type.Field("m_TopImg", &UI_Crosshair::m_TopImg).Required();
  type.Field("m_BottomImg", &UI_Crosshair::m_BottomImg).Required();
  type.Field("m_SpringLerpSpeed", &UI_Crosshair::m_SpringLerpSpeed);
  type.Field("m_AlphaLerpSpeed", &UI_Crosshair::m_AlphaLerpSpeed);
  type.Field("m_EmptySprite", &UI_Crosshair::m_EmptySprite);
}

UI_Spring& UI_Crosshair::Spring() {
  // Whichever caller comes first makes the spring, so m_RectTransform must be set and still have
  // its authored size by then.
  if (!m_Spring) m_Spring.emplace(m_RectTransform, m_RectTransform->Size(), m_SpringLerpSpeed);
  return *m_Spring;
}

void UI_Crosshair::UpdateInfo(const UI_CrosshairInfo& info, int id) {
  const auto dress = [this](Ref<ui::Image> image, const UI_CrosshairInfo::SpriteSetup& setup) {
    // A part without a sprite gets the empty one; otherwise the part of the previous crosshair
    // would stay visible.
    image->sprite = setup.Sprite ? setup.Sprite : m_EmptySprite;
    image->GetRect()->SetSize(setup.Size);
  };
  const auto& look = info.GraphicsInfo;
  dress(m_LeftImg, look.LeftSprite);
  dress(m_RightImg, look.RightSprite);
  dress(m_CenterImg, look.CenterSprite);
  dress(m_TopImg, look.TopSprite);
  dress(m_BottomImg, look.BottomSprite);
  m_RectTransform->Owner()->SetLocalEulerAngles({0, 0, look.PivotRotation});
  Spring().Adjust(info.ScaleInfo.ScaleSpringData);
  crosshair_id = id;
}

void UI_Crosshair::ChangeColor(Color color) {
  for (const auto image : {m_LeftImg, m_RightImg, m_CenterImg, m_TopImg, m_BottomImg}) image->color = color;
}

void UI_Crosshair::EnableCrosshair(bool enable) {
  // Two fades at once would pull the alpha in opposite directions.
  StopRoutine(m_FadeCanvasRoutine);
  m_FadeCanvasRoutine = StartRoutine(FadeCanvas(enable ? 1 : 0));
}

Routine UI_Crosshair::FadeCanvas(float alpha) {
  while (std::abs(m_CanvasGroup->alpha - alpha) > kAlphaTolerance) {
    // The step is constant, not a share of the remaining way: at 0.35 a second, a full fade takes
    // just under three seconds.
    m_CanvasGroup->alpha = MoveTowards(m_CanvasGroup->alpha, alpha, m_AlphaLerpSpeed * Time::Delta());
    co_await NextFrame();
  }
}

}  // namespace Brackfell::UserInterface
