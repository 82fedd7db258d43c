#pragma once

#include "fps/core/damage/entity_vitals.h"

namespace Brackfell {

class Player;

/// What running and jumping cost, and how stamina comes back.
struct StaminaSettings {
  float InitialValue = 100;
  float DepletionSpeed = 12;  ///< A second.
  float JumpStaminaTake = 10;
  float RegenPause = 3;   ///< Seconds.
  float RegenSpeed = 25;  ///< A second.

  static void Describe(engine::Type<StaminaSettings>& type);
};

/// The player's health, and a stamina that reaches as far as the survivor's endurance.
class PlayerVitals : public EntityVitals {
 public:
  StaminaSettings m_StaminaStat;

  static void Describe(engine::Type<PlayerVitals>& type);

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnStaminaChanged(float stamina);
  void AddStamina(float amount);

  float m_NextAllowedStaminaRegen = 0;
  engine::Ref<Player> m_Player;
};

}  // namespace Brackfell
