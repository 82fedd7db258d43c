/*
 * Shows damage in two ways, each with its own fader: a blood image whose strength follows the
 * damage, and an indicator that points to the hit. A health change starts the fades, and OnFrame
 * turns the indicator for as long as its fade runs, so it stays right while the player moves or
 * looks around.
 */
#include "fps/ui/hud/ui_damage_gui.h"

#include <algorithm>

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "fps/core/entity/player.h"

using namespace engine;

namespace Brackfell::UserInterface {

namespace {

constexpr float kAlphaTolerance = 0.01F;
// Damage of 60 gives a peak of 0.6. With the default minimum, 25 is raised from 0.25 to 0.4, and
// anything above 100 is capped at 1.
constexpr float kFullBloodDamage = 100;

}  // namespace

void UI_DamageGUI::ImageFader::Describe(Type<ImageFader>& type) {
  type.Field("m_Image", &ImageFader::m_Image);
  type.Field("m_MinAlpha", &ImageFader::m_MinAlpha);
  type.Field("m_FadeInSpeed", &ImageFader::m_FadeInSpeed);
  type.Field("m_FadeOutSpeed", &ImageFader::m_FadeOutSpeed);
  type.Field("m_FadeOutPause", &ImageFader::m_FadeOutPause);
}

void UI_DamageGUI::ImageFader::DoFadeCycle(Component& host, float targetAlpha) {
  if (!m_Image) {
    Log::Error("[ImageFader] - The image to fade is not assigned!");
    return;
  }
  // A new hit replaces the running cycle, so two routines never write the same alpha.
  host.StopRoutine(m_FadeHandler);
  m_FadeHandler = host.StartRoutine(Cycle(Clamp01(std::max(std::abs(targetAlpha), m_MinAlpha))));
}

Routine UI_DamageGUI::ImageFader::Cycle(float peak) {
  co_await Approach(peak, m_FadeInSpeed);
  if (m_FadeOutPause > 0) co_await Seconds(m_FadeOutPause);
  co_await Approach(0, m_FadeOutSpeed);
}

Routine UI_DamageGUI::ImageFader::Approach(float alpha, float speed) {
  // Steps shrink as the target nears, so the loop stops at a tolerance. At 0.3 a second, fading
  // from 1 to 0 takes about 15 seconds.
  while (std::abs(m_Image->color.a - alpha) > kAlphaTolerance) {
    m_Image->color.a = Lerp(m_Image->color.a, alpha, speed * Time::Delta());
    co_await NextFrame();
  }
  // Closes the last gap, so that no faint trace of the image remains.
  m_Image->color.a = alpha;
}

ENGINE_REGISTER(UI_DamageGUI);

void UI_DamageGUI::Describe(Type<UI_DamageGUI>& type) {
  type.Field("m_DamageIndicatorRT", &UI_DamageGUI::m_DamageIndicatorRT).Required();
  type.Field("m_BloodScreenFader", &UI_DamageGUI::m_BloodScreenFader);
  type.Field("m_DamageIndicatorFader", &UI_DamageGUI::m_DamageIndicatorFader);
  type.Field("m_DamageIndicatorDistance", &UI_DamageGUI::m_DamageIndicatorDistance);
}

void UI_DamageGUI::OnPostAttachment() { Player()->ChangeHealth.AddListener(this, &UI_DamageGUI::OnHealthChanged); }

void UI_DamageGUI::OnHealthChanged(const DamageInfo& damage) {
  // Healing and changes of zero are not shown.
  if (damage.Delta >= 0) return;
  if (Player()->Health.Get() > 0) m_BloodScreenFader.DoFadeCycle(*this, damage.Delta / kFullBloodDamage);
  // A hit point of zero counts as no known place, so the indicator is not started.
  if (Approximately(damage.HitPoint, kZero)) return;
  m_LastHitPoint = damage.HitPoint;
  m_DamageIndicatorFader.DoFadeCycle(*this, 1);
}

void UI_DamageGUI::OnFrame() {
  if (!m_DamageIndicatorFader.Fading()) return;
  // Both directions are flattened, so a hit from above or below turns the indicator by its bearing
  // alone.
  const Vec3 look = Normalized(Flat(Player()->LookDirection.Get()));
  const Vec3 to_hit = Normalized(Flat(m_LastHitPoint - Player()->Position()));
  SceneObject& indicator = *m_DamageIndicatorRT->Owner();
  indicator.SetLocalEulerAngles({0, 0, SignedAngle(to_hit, look, kUp)});
  // Uses the rotation just set, so the order matters: at 0 degrees the indicator sits 128 units
  // above the centre, and other angles carry it round a circle.
  indicator.SetLocalPosition(indicator.LocalRotation() * kUp * static_cast<float>(m_DamageIndicatorDistance));
}

}  // namespace Brackfell::UserInterface
