/*
 * Polls the game for night each frame and sets both objects to match.
 */
#include "world/effects/day_night_switch.h"

#include "engine/prelude.h"
#include "survival/game/the_game.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(DayNightSwitch);

void DayNightSwitch::Describe(Type<DayNightSwitch>& type) {
  type.Field("by_day", &DayNightSwitch::by_day);
  type.Field("by_night", &DayNightSwitch::by_night);
}

void DayNightSwitch::OnFrame() {
  const bool night = TheGame::IsNight();
  // Written each frame, so activity set elsewhere on these objects does not last.
  if (by_day) by_day->SetActive(!night);
  if (by_night) by_night->SetActive(night);
}

}  // namespace Thornvale
