#pragma once

#include "fps/core/damage/damage_info.h"
#include "fps/core/damage/damage_resistance.h"
#include "fps/core/entity/entity_component.h"

namespace Brackfell {

/// How a stat comes back by itself.
struct GenericStatData {
  float m_InitialValue = 100;
  bool m_RegenEnabled = true;
  float m_RegenPause = 2;   ///< Seconds.
  float m_RegenSpeed = 10;  ///< A second.
  float m_NextRegenTime = 0;

  static void Describe(engine::Type<GenericStatData>& type);

  float InitialValue() const { return m_InitialValue; }
  bool CanRegenerate() const { return m_RegenEnabled && !IsPaused(); }
  bool IsPaused() const;
  /// What comes back in this frame.
  float RegenDelta() const;
  void Pause();
};

/// Approves and applies every change of an entity's health, and regenerates it.
class GenericVitals : public EntityComponent {
 public:
  GenericStatData m_HealthStat;
  DamageResistance m_DamageResistance;

  static void Describe(engine::Type<GenericVitals>& type);

  void SetOriginalMaxHealth();
  /// Asks for a plain change of health; what a `TriggerHitbox` is bound to.
  void ChangeHealthBy(float delta);

 protected:
  void OnCreated() override;
  void OnFrame() override;
  virtual bool Try_ChangeHealth(DamageInfo info);
};

}  // namespace Brackfell
