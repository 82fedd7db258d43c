/*
 * Registers the camera tuning asset and its nested parts with the engine's type description, field
 * by field. The asset holds data alone: CameraPhysicsHandler keeps a pointer to one of its gait
 * states and reads forces, sway and shakes from it during play.
 */
#include "fps/core/camera/camera_physics_preset.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(CameraPhysicsPreset);

void CameraMotionState::Describe(Type<CameraMotionState>& type) {
  type.Field("SpringSettings", &CameraMotionState::SpringSettings);
  type.Field("Offset", &CameraMotionState::Offset);
  type.Field("Bob", &CameraMotionState::Bob);
  type.Field("Noise", &CameraMotionState::Noise);
  type.Field("StepForce", &CameraMotionState::StepForce);
  // Queued when the state is entered, after the exit forces of the one before.
  type.Field("EnterForces", &CameraMotionState::EnterForces);
  type.Field("ExitForces", &CameraMotionState::ExitForces);
}

void SimpleCameraMotionState::Describe(Type<SimpleCameraMotionState>& type) {
  type.Field("Bob", &SimpleCameraMotionState::Bob);
  type.Field("Noise", &SimpleCameraMotionState::Noise);
}

void CameraPhysicsPreset::FallImpactSettings::Describe(Type<CameraPhysicsPreset::FallImpactSettings>& type) {
  // The second value is a divisor as well as the speed of full strength.
  type.Field("FallImpactRange", &CameraPhysicsPreset::FallImpactSettings::FallImpactRange);
  type.Field("PosForce", &CameraPhysicsPreset::FallImpactSettings::PosForce);
  type.Field("RotForce", &CameraPhysicsPreset::FallImpactSettings::RotForce);
}

void CameraPhysicsPreset::ShakeSettings::Describe(Type<CameraPhysicsPreset::ShakeSettings>& type) {
  // Read once, when the handler builds its springs, so changes during play do not reach them; the
  // explosion's shake is read anew for each explosion.
  type.Field("ShakeSpringSettings", &CameraPhysicsPreset::ShakeSettings::ShakeSpringSettings);
  type.Field("ExplosionShake", &CameraPhysicsPreset::ShakeSettings::ExplosionShake);
}

void CameraPhysicsPreset::Describe(Type<CameraPhysicsPreset>& type) {
  type.Field("Sway", &CameraPhysicsPreset::Sway);
  type.Field("Jump", &CameraPhysicsPreset::Jump);
  type.Field("FallImpact", &CameraPhysicsPreset::FallImpact);
  type.Field("GetHitForce", &CameraPhysicsPreset::GetHitForce);
  type.Field("CameraShakes", &CameraPhysicsPreset::CameraShakes);
  // Not a gait of its own: it is used on top of whichever state below is current.
  type.Field("AimState", &CameraPhysicsPreset::AimState);
  // Also the fallback when the player is in none of the other gaits.
  type.Field("IdleState", &CameraPhysicsPreset::IdleState);
  type.Field("WalkState", &CameraPhysicsPreset::WalkState);
  type.Field("RunState", &CameraPhysicsPreset::RunState);
  type.Field("CrouchState", &CameraPhysicsPreset::CrouchState);
  type.Field("ProneState", &CameraPhysicsPreset::ProneState);
}

}  // namespace Brackfell
