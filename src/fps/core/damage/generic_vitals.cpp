/*
 * Registers as the handler of the entity's `ChangeHealth`, so hits, heals and its own regeneration
 * all go through `Try_ChangeHealth`. A loss applied there pushes the next regeneration time ahead,
 * and `OnFrame` heals in small steps once that time has come.
 */
#include "fps/core/damage/generic_vitals.h"

#include <algorithm>

#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/entity/entity.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kHealthCeiling = 1000;

}  // namespace

ENGINE_REGISTER(GenericVitals);

void GenericStatData::Describe(Type<GenericStatData>& type) {
  type.Field("m_InitialValue", &GenericStatData::m_InitialValue);
  type.Field("m_RegenEnabled", &GenericStatData::m_RegenEnabled);
  type.Field("m_RegenPause", &GenericStatData::m_RegenPause);
  type.Field("m_RegenSpeed", &GenericStatData::m_RegenSpeed);
}

bool GenericStatData::IsPaused() const { return Time::Now() < m_NextRegenTime; }

float GenericStatData::RegenDelta() const { return m_RegenSpeed * Time::Delta(); }

// Counts from the latest loss: with a pause of 2, hits at 10 s and 11 s hold regeneration back
// until 13 s.
void GenericStatData::Pause() { m_NextRegenTime = Time::Now() + m_RegenPause; }

void GenericVitals::Describe(Type<GenericVitals>& type) {
  type.Field("m_HealthStat", &GenericVitals::m_HealthStat);
  type.Field("m_DamageResistance", &GenericVitals::m_DamageResistance);
  type.Method("SetOriginalMaxHealth", &GenericVitals::SetOriginalMaxHealth);
  type.Method("ChangeHealthBy", &GenericVitals::ChangeHealthBy);
}

void GenericVitals::OnCreated() {
  Entity()->ChangeHealth.SetTryer(this, &GenericVitals::Try_ChangeHealth);
  SetOriginalMaxHealth();
}

void GenericVitals::OnFrame() {
  const float health = Entity()->Health.Get();
  // Zero is left out so that the dead do not regenerate.
  if (m_HealthStat.CanRegenerate() && health > 0 && health < FPS_Player::HealthMax()) {
    ChangeHealthBy(m_HealthStat.RegenDelta());
  }
}

void GenericVitals::SetOriginalMaxHealth() { Entity()->Health.Set(FPS_Player::HealthMax()); }

void GenericVitals::ChangeHealthBy(float delta) { Entity()->ChangeHealth.Try({.Delta = delta}); }

bool GenericVitals::Try_ChangeHealth(DamageInfo info) {
  const float health = Entity()->Health.Get();
  const float maximum = FPS_Player::HealthMax();
  // At zero even heals are refused, so a revival has to set the health directly, as
  // `SetOriginalMaxHealth` does.
  if (health == 0 || (info.Delta > 0 && health == maximum)) return false;

  // Resistance applies to losses only: at 0.1, -20 becomes -18, while +20 stays +20.
  const float delta = info.Delta < 0 ? info.Delta * (1 - m_DamageResistance.GetDamageResistance(info)) : info.Delta;
  Entity()->Health.Set(std::min(Clamp(health + delta, 0, kHealthCeiling), maximum));
  // Heals must not pause, or regeneration would stop itself after its first step.
  if (delta < 0) m_HealthStat.Pause();
  return true;
}

}  // namespace Brackfell
