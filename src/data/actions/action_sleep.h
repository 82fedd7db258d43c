#pragma once

#include "data/actions/s_action.h"

namespace Thornvale {

/// Sleeps in a bed. The rates are gained for each game hour of sleep.
class ActionSleep : public SAction {
 public:
  float sleep_hp_hour = 0;
  float sleep_hunger_hour = 0;
  float sleep_thirst_hour = 0;
  float sleep_hapiness_hour = 0;  ///< Goes to the energy, 精神.
  float sleep_speed_mult = 8;     ///< The clock runs this much faster.

  static void Describe(engine::Type<ActionSleep>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

}  // namespace Thornvale
