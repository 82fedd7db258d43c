/*
 * Shows two player stats as bars whose fill and colour follow the stat's share of its maximum.
 * Attach binds a bar to its stat, and the stat's change listener then updates the bar at once. The
 * slower effects, a pulsing background and a second bar that lingers after a large drop, are
 * advanced by OnFrame through Animate. Bars that fail Init stay out of the list and are not
 * animated.
 */
#include "fps/ui/hud/ui_player_vitals.h"

#include "data/assets/attribute_data.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/entity/player.h"
#include "survival/player/player_sur.h"

using namespace engine;

namespace Brackfell::UserInterface {

namespace {

constexpr float kPulseWrap = 0.01F;  ///< So near its end, a pulse starts again.

}  // namespace

void UI_PlayerVitals::PlayerStatHUD::Describe(Type<PlayerStatHUD>& type) {
  type.Field("m_StatBar", &PlayerStatHUD::m_StatBar);
  type.Field("m_StatBarBG", &PlayerStatHUD::m_StatBarBG);
  type.Field("m_StatColorOverTime", &PlayerStatHUD::m_StatColorOverTime);
  type.Field("m_FastChangeBarEnabled", &PlayerStatHUD::m_FastChangeBarEnabled);
  type.Field("m_FastChangeThreshold", &PlayerStatHUD::m_FastChangeThreshold);
  type.Field("m_FastChangeBarStay", &PlayerStatHUD::m_FastChangeBarStay);
  type.Field("m_FastChangeBarSpeed", &PlayerStatHUD::m_FastChangeBarSpeed);
  type.Field("m_FastChangeBar", &PlayerStatHUD::m_FastChangeBar);
  type.Field("m_AnimateStatBarBG", &PlayerStatHUD::m_AnimateStatBarBG);
  type.Field("m_StatBGAnimSpeed", &PlayerStatHUD::m_StatBGAnimSpeed);
  type.Field("m_StatBGColorOverTime", &PlayerStatHUD::m_StatBGColorOverTime);
}

// The listener captures this object's address, so the bar must stay where it is in memory while
// the host lives.
bool UI_PlayerVitals::PlayerStatHUD::Init(Component& host, Value<float>& stat) {
  if (!m_StatBar) {
    Log::Warning("Player Vitals GUI doesn't have all of the stat images assigned");
    return false;
  }
  // Must be set before OnStatChanged runs, which reads the previous value through it.
  m_AttachedStatValue = &stat;
  stat.AddChangeListener(&host, [this](float value) { OnStatChanged(value); });
  OnStatChanged(stat.Get());
  return true;
}

void UI_PlayerVitals::PlayerStatHUD::OnStatChanged(float value) {
  m_StatBar->fill_amount = Share(value);
  m_StatBar->color = m_StatColorOverTime.Evaluate(Share(value));

  const float previous = m_AttachedStatValue->PrevVal();
  // Only a drop greater than the threshold counts. With a maximum of 100 and a threshold of 15, a
  // fall from 80 to 60 puts the second bar at 0.8 while the main one goes to 0.6; a fall of
  // exactly 15 does nothing here.
  if (!m_FastChangeBarEnabled || !m_FastChangeBar || previous - value <= m_FastChangeThreshold) return;
  m_FastChangeBar->fill_amount = Share(previous);
  m_FastChangeBarActive = true;
  // Another large drop during the stay starts the wait afresh.
  m_NextTimeRestoreFastChangeBar = Time::Now() + m_FastChangeBarStay;
}

void UI_PlayerVitals::PlayerStatHUD::Animate() {
  if (m_AttachedStatValue->Get() >= max) return;
  if (m_AnimateStatBarBG) {
    // A speed of 0.1 with a maximum of 100 moves the pulse 0.001 a frame, so it starts again after
    // about 990 frames.
    m_CurrentAnimStatus = MoveTowards(m_CurrentAnimStatus, 1, Share(m_StatBGAnimSpeed));
    if (1 - m_CurrentAnimStatus <= kPulseWrap) m_CurrentAnimStatus = 0;
    m_StatBarBG->color = m_StatBGColorOverTime.Evaluate(m_CurrentAnimStatus);
  }
  if (m_FastChangeBarActive && Time::Now() > m_NextTimeRestoreFastChangeBar) {
    m_FastChangeBar->fill_amount = MoveTowards(m_FastChangeBar->fill_amount, 0, Share(m_FastChangeBarSpeed));
    m_FastChangeBarActive = m_FastChangeBar->fill_amount != m_StatBar->fill_amount;
  }
}

ENGINE_REGISTER(UI_PlayerVitals);

void UI_PlayerVitals::Describe(Type<UI_PlayerVitals>& type) {
  type.Field("m_HealthHUD", &UI_PlayerVitals::m_HealthHUD);
  type.Field("m_StaminaHUD", &UI_PlayerVitals::m_StaminaHUD);
}

void UI_PlayerVitals::OnPostAttachment() {
  Attach(m_HealthHUD, Player()->Health, FPS_Player::HealthMax());
  Attach(m_StaminaHUD, Player()->Stamina, PlayerSur::f_角色属性值(Thornvale::AttributeType::耐力));
}

void UI_PlayerVitals::Attach(PlayerStatHUD& hud, Value<float>& stat, float max) {
  // Set before Init, which already draws the bar: Share answers 0 while the maximum is 0.
  hud.max = max;
  if (hud.Init(*this, stat)) m_PlayerVitalSettings.push_back(&hud);
}

void UI_PlayerVitals::OnFrame() {
  if (!Player()) return;  // The stats live in the player.
  for (PlayerStatHUD* hud : m_PlayerVitalSettings) hud->Animate();
}

}  // namespace Brackfell::UserInterface
