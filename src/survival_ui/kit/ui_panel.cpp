/*
 * Fades a window by moving its canvas group's alpha a little each frame towards the side that the
 * visible flag picks. Show and Hide set the flag first, then jump the alpha if no fade is wanted,
 * then raise their event, so listeners run at the start of a fade. The frame step calls AfterHide
 * once the alpha is almost 0.
 */
#include "survival_ui/kit/ui_panel.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kLeastFadeSpeed = 0.01f;
constexpr float kHiddenAlpha = 0.01f;
constexpr float kShownAlpha = 0.99f;

}  // namespace

ENGINE_REGISTER(UIPanel);

void UIPanel::Describe(Type<UIPanel>& type) {
  type.Field("display_speed", &UIPanel::display_speed);
  type.Field("onShow", &UIPanel::onShow);
  type.Field("onHide", &UIPanel::onHide);
  type.Method(
      "Show", +[](UIPanel& panel) { panel.Show(); });
  type.Method(
      "Hide", +[](UIPanel& panel) { panel.Hide(); });
}

void UIPanel::OnCreated() {
  canvas_group = GetComponent<ui::CanvasGroup>();
  if (canvas_group) canvas_group->alpha = 0;
  visible = false;
}

void UIPanel::OnFrame() {
  if (!canvas_group) return;
  const float rate = visible ? display_speed : -display_speed;
  // At a display_speed of 4 a full fade takes a quarter of a second.
  canvas_group->alpha = Clamp01(canvas_group->alpha + rate * Time::Delta());
  // An instant hide also ends here, so the object stays on until its next frame.
  if (!visible && canvas_group->alpha < kHiddenAlpha) AfterHide();
}

void UIPanel::Toggle(bool instant) {
  if (visible) {
    Hide(instant);
  } else {
    Show(instant);
  }
}

void UIPanel::Show(bool instant) {
  Owner()->SetActive(true);  // First: a panel that was never active is created by this, and creation hides it.
  visible = true;
  SkipFade(instant);
  onShow.Invoke();
}

void UIPanel::Hide(bool instant) {
  visible = false;
  SkipFade(instant);
  onHide.Invoke();
}

void UIPanel::SkipFade(bool instant) {
  // Reads the visible flag, so callers must set that before they call this.
  if (canvas_group && (instant || display_speed < kLeastFadeSpeed)) canvas_group->alpha = visible ? 1 : 0;
}

void UIPanel::AfterHide() { Owner()->SetActive(false); }

void UIPanel::SetVisible(bool visi) {
  if (visi != visible) Toggle(false);
}

bool UIPanel::IsFullyVisible() const { return visible && GetAlpha() > kShownAlpha; }

bool UIPanel::IsFullyHidden() const { return !visible && !Owner()->IsActiveSelf(); }

float UIPanel::GetAlpha() const { return canvas_group ? canvas_group->alpha : 0; }

}  // namespace Thornvale
