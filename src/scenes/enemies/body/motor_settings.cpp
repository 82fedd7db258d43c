/*
 * Registers the fields of the motor's settings records with the engine's reflection, one Describe
 * function per record. Each call pairs a member pointer with a string that repeats the member's
 * name, so renaming a member means deciding about its string as well. The functions only fill in
 * the type object they are given and share no state. Default values stay with the member
 * initialisers in the header, and a field added there has to be added here too if reflection is to
 * know it.
 */
#include "scenes/enemies/body/motor_settings.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"

namespace Mirelock {

// Field is called alike for object references, vectors, numbers and a flag, because the member
// pointer carries the type.
void GrenadeSettings::Describe(engine::Type<GrenadeSettings>& type) {
  type.Field("Left", &GrenadeSettings::Left);
  type.Field("Right", &GrenadeSettings::Right);
  type.Field("MaxVelocity", &GrenadeSettings::MaxVelocity);
  type.Field("Gravity", &GrenadeSettings::Gravity);
  type.Field("Step", &GrenadeSettings::Step);
  type.Field("StandingOrigin", &GrenadeSettings::StandingOrigin);
  type.Field("CrouchOrigin", &GrenadeSettings::CrouchOrigin);
  type.Field("DropOnHit", &GrenadeSettings::DropOnHit);
}

void IKSettings::Describe(engine::Type<IKSettings>& type) {
  type.Field("Enabled", &IKSettings::Enabled);
  type.Field("MinIterations", &IKSettings::MinIterations);
  type.Field("MaxIterations", &IKSettings::MaxIterations);
}

void ClimbSettings::Describe(engine::Type<ClimbSettings>& type) {
  type.Field("CapsuleHeight", &ClimbSettings::CapsuleHeight);
  type.Field("VerticalScale", &ClimbSettings::VerticalScale);
  type.Field("HorizontalScale", &ClimbSettings::HorizontalScale);
  type.Field("Push", &ClimbSettings::Push);
  type.Field("PushOn", &ClimbSettings::PushOn);
  type.Field("PushOff", &ClimbSettings::PushOff);
  type.Field("CollisionOff", &ClimbSettings::CollisionOff);
  type.Field("CollisionOn", &ClimbSettings::CollisionOn);
}

void JumpSettings::Describe(engine::Type<JumpSettings>& type) {
  type.Field("Strength", &JumpSettings::Strength);
  type.Field("Speed", &JumpSettings::Speed);
  type.Field("CapsuleHeight", &JumpSettings::CapsuleHeight);
  type.Field("HeightDuration", &JumpSettings::HeightDuration);
  type.Field("RotationSpeed", &JumpSettings::RotationSpeed);
}

void RollSettings::Describe(engine::Type<RollSettings>& type) {
  type.Field("CapsuleHeight", &RollSettings::CapsuleHeight);
  type.Field("RotationSpeed", &RollSettings::RotationSpeed);
}

// MovementError blends between the three errors by pace, and PrepareGun uses MaxAimAngle as the
// widest angle at which the gun is allowed to fire.
void AimSettings::Describe(engine::Type<AimSettings>& type) {
  type.Field("MaxAimAngle", &AimSettings::MaxAimAngle);
  type.Field("WalkError", &AimSettings::WalkError);
  type.Field("RunError", &AimSettings::RunError);
  type.Field("SprintError", &AimSettings::SprintError);
}

void TurnSettings::Describe(engine::Type<TurnSettings>& type) {
  type.Field("StandingRotationSpeed", &TurnSettings::StandingRotationSpeed);
  type.Field("RunningRotationSpeed", &TurnSettings::RunningRotationSpeed);
  type.Field("MeleeIdleRotationSpeed", &TurnSettings::MeleeIdleRotationSpeed);
  type.Field("MeleeAttackRotationSpeed", &TurnSettings::MeleeAttackRotationSpeed);
  type.Field("SprintingRotationSpeed", &TurnSettings::SprintingRotationSpeed);
  type.Field("GrenadeRotationSpeed", &TurnSettings::GrenadeRotationSpeed);
}

// Within CharacterMotor this name also denotes a member, which GunOrigin and AimRunsIntoGeometry
// read.
void ShoulderSettings::Describe(engine::Type<ShoulderSettings>& type) {
  type.Field("Standing", &ShoulderSettings::Standing);
  type.Field("Crouching", &ShoulderSettings::Crouching);
}

void HitResponseSettings::Describe(engine::Type<HitResponseSettings>& type) {
  type.Field("Wait", &HitResponseSettings::Wait);
  type.Field("Strength", &HitResponseSettings::Strength);
}

}  // namespace Mirelock
