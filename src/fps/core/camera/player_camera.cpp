/*
 * Turns the player's look input into view angles in the late frame. Sensitivity eases towards its
 * grounded or airborne value, the input is smoothed unless raw, and the clamped angles are then
 * written to two transforms: yaw to the player's root and pitch to the look root. The resulting
 * forward vector is published as the player's LookDirection.
 */
#include "fps/core/camera/player_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "fps/core/camera/camera_physics_handler.h"
#include "fps/core/entity/player.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kSensitivityRate = 8;
constexpr int kMostSmoothSteps = 20;
constexpr float kReferenceFrameRate = 60;
constexpr float kFullTurn = 360;

float ClampAngle(float angle, float min, float max) {
  // Takes off one full turn at most: 370 becomes 10 and -400 becomes -40 before the limits apply.
  if (std::abs(angle) > kFullTurn) angle -= Sign(angle) * kFullTurn;
  return Clamp(angle, min, max);
}

}  // namespace

ENGINE_REGISTER(PlayerCamera);

void PlayerCamera::Describe(Type<PlayerCamera>& type) {
  type.Field("m_LookRoot", &PlayerCamera::m_LookRoot);
  type.Field("m_PlayerRoot", &PlayerCamera::m_PlayerRoot).Required();
  type.Field("m_WorldCamera", &PlayerCamera::m_WorldCamera).Required();
  type.Field("m_CameraPhysicsHandler", &PlayerCamera::m_CameraPhysicsHandler);
  type.Field("m_Invert", &PlayerCamera::m_Invert);
  type.Field("m_Sensitivity", &PlayerCamera::m_Sensitivity);
  type.Field("m_AirborneSensitivity", &PlayerCamera::m_AirborneSensitivity);
  type.Field("m_Raw", &PlayerCamera::m_Raw);
  type.Field("m_SmoothSteps", &PlayerCamera::m_SmoothSteps);
  type.Field("m_SmoothWeight", &PlayerCamera::m_SmoothWeight);
  type.Field("m_DefaultLookLimits", &PlayerCamera::m_DefaultLookLimits);
  type.Field("m_EquipmentWorldScale", &PlayerCamera::m_EquipmentWorldScale);
  type.Field("m_SensitivityMod", &PlayerCamera::m_SensitivityMod);
}

void PlayerCamera::OnCreated() { Owner()->SetLocalScale(Vec3(m_EquipmentWorldScale)); }

// Starts from the pose set in the scene unless angles were already loaded, which must not be
// overwritten.
void PlayerCamera::OnFirstFrame() {
  if (!m_LookRoot) {
    Log::Error("{}: Assign the view root in the inspector!", Owner()->GetName());
    SetEnabled(false);
  }
  // Angles read back in [0, 360): a view tilted a little upwards is a small negative pitch, not one past the limit.
  if (!m_Loaded) m_LookAngles = {DeltaAngle(0, Owner()->LocalEulerAngles().x), m_PlayerRoot->LocalEulerAngles().y};
}

void PlayerCamera::OnLateFrame() {
  const Vec2 before = m_LookAngles;
  const float sensitivity = (Player()->IsGrounded.Get() ? m_Sensitivity : m_AirborneSensitivity) * m_SensitivityMod;
  // Easing avoids a jolt in turning speed at take-off and landing.
  m_CurrentSensitivity = Lerp(m_CurrentSensitivity, sensitivity, kSensitivityRate * Time::Delta());
  const Vec2 input = Player()->LookInput.Get();
  // Swapped because sideways input turns about the vertical axis and upward input about the
  // horizontal one.
  if (!Player()->Pause.Active()) MoveView({input.y, input.x}, Time::Delta());
  // Taken after clamping, so pushing against a pitch limit counts as no movement; during a pause
  // it is zero.
  last_movement = m_LookAngles - before;
}

void PlayerCamera::MoveView(Vec2 lookInput, float deltaTime) {
  if (!m_Raw) {
    CalculateSmoothLookInput(lookInput, deltaTime);
    lookInput = m_CurrentMouseLook;
  }
  // Positive pitch looks down, so upward input is negated unless inverted.
  m_LookAngles += lookInput * Vec2(m_Invert ? 1 : -1, 1) * m_CurrentSensitivity;
  m_LookAngles.x = ClampAngle(m_LookAngles.x, m_DefaultLookLimits.x, m_DefaultLookLimits.y);
  m_PlayerRoot->SetLocalRotation(AngleAxis(m_LookAngles.y, kUp));
  m_LookRoot->SetLocalRotation(AngleAxis(m_LookAngles.x, kRight));
  Player()->LookDirection.Set(m_LookRoot->Forward());
}

void PlayerCamera::CalculateSmoothLookInput(Vec2 lookInput, float deltaTime) {
  // A frame without time would divide by zero in the weights below.
  if (deltaTime == 0) return;
  m_SmoothWeight = Clamp01(m_SmoothWeight);
  m_SmoothSteps = ClampInt(m_SmoothSteps, 1, kMostSmoothSteps);
  while (std::ssize(m_SmoothBuffer) > m_SmoothSteps) m_SmoothBuffer.pop_front();
  m_SmoothBuffer.push_back(lookInput);

  Vec2 sum(0);
  float total = 0;
  float weight = 1;
  // From newest to oldest, leaving out index 0: a filled buffer holds one sample more than
  // m_SmoothSteps after the push.
  for (size_t i = m_SmoothBuffer.size() - 1; i > 0; --i) {
    sum += m_SmoothBuffer[i] * weight;
    total += weight;
    // Older samples fade by the same amount per unit of frame rate: at 60 frames a second and a
    // weight of 0.5 they count 1, 0.5, 0.25.
    weight *= m_SmoothWeight / (deltaTime * kReferenceFrameRate);
  }
  // The first sample ever leaves total at 0, and the minimum of 1 then gives a zero look instead
  // of a division by zero.
  m_CurrentMouseLook = sum / std::max(total, 1.0F);
}

}  // namespace Brackfell
