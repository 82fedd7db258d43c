/*
 * Lists the cover settings by name for the engine's reflection, one entry for each tunable member.
 */
#include "scenes/enemies/cover/cover_settings.h"

#include "engine/reflect/type.h"

namespace Mirelock {

// Names and member pointers are written separately, so the compiler does not notice when a renamed
// member leaves its string behind.
void CoverUpdateSettings::Describe(engine::Type<CoverUpdateSettings>& type) {
  type.Field("IdleNonCover", &CoverUpdateSettings::IdleNonCover);
  type.Field("IdleCover", &CoverUpdateSettings::IdleCover);
  type.Field("MovingNonCover", &CoverUpdateSettings::MovingNonCover);
  type.Field("MovingCover", &CoverUpdateSettings::MovingCover);
}

// Nothing derives this list from the struct, so a new member needs a line of its own here.
void CoverSettings::Describe(engine::Type<CoverSettings>& type) {
  type.Field("CanUseTallCorners", &CoverSettings::CanUseTallCorners);
  type.Field("CanUseLowCorners", &CoverSettings::CanUseLowCorners);
  type.Field("ExitBack", &CoverSettings::ExitBack);
  type.Field("LowCapsuleHeight", &CoverSettings::LowCapsuleHeight);
  type.Field("LowAimCapsuleHeight", &CoverSettings::LowAimCapsuleHeight);
  type.Field("LowRotationSpeed", &CoverSettings::LowRotationSpeed);
  type.Field("TallRotationSpeed", &CoverSettings::TallRotationSpeed);
  type.Field("EnterDistance", &CoverSettings::EnterDistance);
  // This should stay above EnterDistance, as in the defaults of 0.25 and 0.15, or a cover just
  // taken could be lost at the next look.
  type.Field("LeaveDistance", &CoverSettings::LeaveDistance);
  type.Field("ClimbDistance", &CoverSettings::ClimbDistance);
  type.Field("MinCrouchDistance", &CoverSettings::MinCrouchDistance);
  type.Field("MaxCrouchDistance", &CoverSettings::MaxCrouchDistance);
  type.Field("CornerAimTriggerDistance", &CoverSettings::CornerAimTriggerDistance);
  type.Field("TallSideEnterRadius", &CoverSettings::TallSideEnterRadius);
  // For the side radii the lenient value is the smaller one: keeping a cover demands less of it
  // beside the body than taking it.
  type.Field("TallSideLeaveRadius", &CoverSettings::TallSideLeaveRadius);
  type.Field("LowSideEnterRadius", &CoverSettings::LowSideEnterRadius);
  type.Field("LowSideLeaveRadius", &CoverSettings::LowSideLeaveRadius);
  type.Field("DirectionChangeDelay", &CoverSettings::DirectionChangeDelay);
  type.Field("CornerOffset", &CoverSettings::CornerOffset);
  type.Field("Update", &CoverSettings::Update);
}

}  // namespace Mirelock
