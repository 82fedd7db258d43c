/*
 * Counts frames over half-second periods of real time, and at the end of each writes the rate on
 * the label and colours it from the gradient. The health and stamina lines are added to the same
 * text on request, so they last until the next period overwrites it.
 */
#include "fps/equipment/demo/fps_counter.h"

#include <utility>

#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/entity/player.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr int kPeriodsPerSecond = 2;
constexpr float kPeriod = 1.0F / kPeriodsPerSecond;

}  // namespace

ENGINE_REGISTER(FPSCounter);

void FPSCounter::Describe(Type<FPSCounter>& type) {
  type.Field("m_RequiredFPS", &FPSCounter::m_RequiredFPS);
  type.Field("m_ColorGradient", &FPSCounter::m_ColorGradient);
  type.Method("f_文本信息更新", &FPSCounter::f_文本信息更新);
}

void FPSCounter::OnFirstFrame() {
  m_FpsNextPeriod = Time::Real() + kPeriod;
  m_Text = GetComponent<ui::Text>();
}

void FPSCounter::OnFrame() {
  ++m_FpsAccumulator;
  if (Time::Real() <= m_FpsNextPeriod) return;
  // With 30 frames counted, the exchange yields 30 and restarts the count at 0, so the label reads
  // 60.
  m_CurrentFps = std::exchange(m_FpsAccumulator, 0) * kPeriodsPerSecond;
  m_FpsNextPeriod += kPeriod;
  m_Text->text = fmt::format("{0}", m_CurrentFps);
  m_Text->color = m_ColorGradient.Evaluate(static_cast<float>(m_CurrentFps) / m_RequiredFPS);
}

void FPSCounter::f_文本信息更新() {
  const Player& player = *Player::Instance();
  m_Text->text += fmt::format("\n{}/{} H\n{}/{} S\n", TruncateToInt(player.Health.Get()), FPS_Player::HealthMax(),
                              TruncateToInt(player.Stamina.Get()), FPS_Player::Stamina());
}

}  // namespace Brackfell
