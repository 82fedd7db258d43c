/*
 * Registers the fighter's tuning structs with the reflection system, pairing each field's name
 * with a pointer to the member. Every Describe works alone on the Type it is given and keeps no
 * state, so their order does not matter. Defaults live in the header, and no value is checked
 * here. A field added to a struct needs a line here as well to be described.
 */
#include "scenes/enemies/mind/fighter_settings.h"

#include "engine/reflect/type.h"

using namespace engine;

namespace Mirelock {

void AIStartSettings::Describe(Type<AIStartSettings>& type) {
  type.Field("ReturnOnIdle", &AIStartSettings::ReturnOnIdle);
  type.Field("Mode", &AIStartSettings::Mode);
  type.Field("Position", &AIStartSettings::Position);
}

// The speeds matter only while Enabled is set; without it ApplySpeed leaves the motor alone.
void FighterSpeedSettings::Describe(Type<FighterSpeedSettings>& type) {
  type.Field("Enabled", &FighterSpeedSettings::Enabled);
  type.Field("Patrol", &FighterSpeedSettings::Patrol);
  type.Field("TakeCover", &FighterSpeedSettings::TakeCover);
  type.Field("SwitchCover", &FighterSpeedSettings::SwitchCover);
  type.Field("RetreatToCover", &FighterSpeedSettings::RetreatToCover);
  type.Field("Avoid", &FighterSpeedSettings::Avoid);
  type.Field("Circle", &FighterSpeedSettings::Circle);
  type.Field("Assault", &FighterSpeedSettings::Assault);
  type.Field("Search", &FighterSpeedSettings::Search);
  type.Field("Investigate", &FighterSpeedSettings::Investigate);
  type.Field("Flee", &FighterSpeedSettings::Flee);
}

// With the defaults, a distance of 17.5 lies halfway between 5 and 30, so the error is 5.
void AIApproximationSettings::Describe(Type<AIApproximationSettings>& type) {
  type.Field("Min", &AIApproximationSettings::Min);
  type.Field("Max", &AIApproximationSettings::Max);
  type.Field("MinDistance", &AIApproximationSettings::MinDistance);
  type.Field("MaxDistance", &AIApproximationSettings::MaxDistance);
}

// Health is an inclusive limit: at the default, a fighter hit down to exactly 25 reacts.
void FighterRetreatSettings::Describe(Type<FighterRetreatSettings>& type) {
  type.Field("Health", &FighterRetreatSettings::Health);
  type.Field("HideDuration", &FighterRetreatSettings::HideDuration);
}

void FighterInvestigationWaitSettings::Describe(Type<FighterInvestigationWaitSettings>& type) {
  type.Field("WaitForCovered", &FighterInvestigationWaitSettings::WaitForCovered);
  type.Field("WaitForUncovered", &FighterInvestigationWaitSettings::WaitForUncovered);
}

void FighterGrenadeAvoidSettings::Describe(Type<FighterGrenadeAvoidSettings>& type) {
  type.Field("ReactionTime", &FighterGrenadeAvoidSettings::ReactionTime);
  type.Field("Duration", &FighterGrenadeAvoidSettings::Duration);
}

// Interval has no effect while GrenadeCount is 1, as ThrowGrenades stops once the count is
// reached.
void AIGrenadeSettings::Describe(Type<AIGrenadeSettings>& type) {
  type.Field("GrenadeCount", &AIGrenadeSettings::GrenadeCount);
  type.Field("FirstCheckDelay", &AIGrenadeSettings::FirstCheckDelay);
  type.Field("CheckInterval", &AIGrenadeSettings::CheckInterval);
  type.Field("Interval", &AIGrenadeSettings::Interval);
  type.Field("MaxRadius", &AIGrenadeSettings::MaxRadius);
  type.Field("AvoidDistance", &AIGrenadeSettings::AvoidDistance);
}

}  // namespace Mirelock
