/*
 * Adds stamina to the inherited health. Running drains it each frame, a jump takes a fixed amount,
 * and it refills after a pause. These changes go through `AddStamina`, and the change listener
 * restarts the pause whenever the value falls.
 */
#include "fps/core/damage/player_vitals.h"

#include "engine/prelude.h"
#include "fps/core/entity/player.h"
#include "survival/player/player_sur.h"

using namespace engine;

namespace Brackfell {

namespace {

float Endurance() { return PlayerSur::f_角色属性值(Thornvale::AttributeType::耐力); }

}  // namespace

ENGINE_REGISTER(PlayerVitals);

void StaminaSettings::Describe(Type<StaminaSettings>& type) {
  type.Field("InitialValue", &StaminaSettings::InitialValue);
  type.Field("DepletionSpeed", &StaminaSettings::DepletionSpeed);
  type.Field("JumpStaminaTake", &StaminaSettings::JumpStaminaTake);
  type.Field("RegenPause", &StaminaSettings::RegenPause);
  type.Field("RegenSpeed", &StaminaSettings::RegenSpeed);
}

void PlayerVitals::Describe(Type<PlayerVitals>& type) {
  type.Base<EntityVitals>();
  type.Field("m_StaminaStat", &PlayerVitals::m_StaminaStat);
}

void PlayerVitals::OnCreated() {
  // The base registers the health handler and fills the health; without this call neither would
  // happen for the player.
  EntityVitals::OnCreated();
  m_Player = GetComponentInParent<Player>();
  // Set before the listener is added, so the first fill is not taken for a change.
  m_Player->Stamina.Set(Endurance());
  m_Player->Stamina.AddChangeListener(this, &PlayerVitals::OnStaminaChanged);
  m_Player->Jump.AddStartListener(this, [this] { AddStamina(-m_StaminaStat.JumpStaminaTake); });
}

void PlayerVitals::OnFrame() {
  EntityVitals::OnFrame();
  if (m_Player->Run.Active()) {
    AddStamina(-m_StaminaStat.DepletionSpeed * Time::Delta());
  } else if (Time::Now() > m_NextAllowedStaminaRegen) {
    AddStamina(m_StaminaStat.RegenSpeed * Time::Delta());
  }
}

void PlayerVitals::OnStaminaChanged(float stamina) {
  // Only a fall moves the time, or each step of the refill would block the next.
  if (stamina < m_Player->Stamina.PrevVal()) m_NextAllowedStaminaRegen = Time::Now() + m_StaminaStat.RegenPause;
}

void PlayerVitals::AddStamina(float amount) {
  // A jump costing 10 with 4 left ends at 0. The ceiling is asked for on each call, so a changed
  // endurance counts at once.
  m_Player->Stamina.Set(Clamp(m_Player->Stamina.Get() + amount, 0, Endurance()));
}

}  // namespace Brackfell
