/*
 * Decides when the player may run, jump, crouch, lie down or stand up, and carries out the change.
 * InstallRules hands these decisions to the player's activities, so a request made through Player
 * ends up in a Try method here, and false refuses it. A successful try has already done its work:
 * it has set the gait, the capsule's height or the jump's speed, which the frame update then uses.
 */
#include "fps/core/player/player_movement.h"

#include <cmath>

#include "engine/math/geometry.h"
#include "engine/physics/capsule_controller.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "fps/core/entity/player.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kStaminaToRun = 15;

}  // namespace

void PlayerMovement::InstallRules() {
  Brackfell::Player& player = *Player();
  player.IsGrounded.AddChangeListener(this, &PlayerMovement::OnGroundingStateChanged);
  player.Run.SetStartTryer(this, &PlayerMovement::Try_Run);
  player.Run.AddStopListener(this, &PlayerMovement::StopRun);
  player.Jump.SetStartTryer(this, &PlayerMovement::Try_Jump);
  player.Crouch.SetStartTryer(this, [this] { return Try_ToggleCrouch(&m_CrouchState); });
  // Null stands for the upright stance, here and in the methods this leads to.
  player.Crouch.SetStopTryer(this, [this] { return Try_ToggleCrouch(nullptr); });
  player.Prone.SetStartTryer(this, [this] { return Try_ToggleProne(&m_ProneState); });
  player.Prone.SetStopTryer(this, [this] { return Try_ToggleProne(nullptr); });
  player.Death.AddListener(this, &PlayerMovement::OnDeath);
}

bool PlayerMovement::Try_Run() {
  const Brackfell::Player& player = *Player();
  // This much is needed only to start; a run under way lasts until stamina reaches zero.
  if (!m_RunState.Enabled || player.Stamina.Get() < kStaminaToRun) return false;
  if (player.MoveInput.Get().y < 0 || !player.IsGrounded.Get()) return false;
  if (player.Crouch.Active() || player.Aim.Active() || player.Prone.Active()) return false;
  m_CurrentMovementState = &m_RunState;
  return true;
}

bool PlayerMovement::Try_Jump() {
  Brackfell::Player& player = *Player();
  // From a lower stance the jump request only raises the player, so jumping takes a second
  // request.
  if (player.Crouch.Active()) {
    player.Crouch.TryStop();
    return false;
  }
  if (player.Prone.Active()) {
    // Where there is no room to stand, crouching needs less height and may still fit.
    if (!player.Prone.TryStop()) player.Crouch.TryStart();
    return false;
  }
  if (!m_JumpState.Enabled || !IsGrounded() || Time::Now() <= m_LastLandTime + m_JumpState.JumpTimer) return false;
  // The speed that gravity uses up at exactly JumpHeight: the root of 2 * 20 * 1 is about 6.3
  // metres a second.
  m_DesiredVelocityLocal.y = std::sqrt(2 * m_Gravity * m_JumpState.JumpHeight);
  return true;
}

bool PlayerMovement::Try_ToggleCrouch(const LowerHeightStateModule* state) {
  if (!m_CrouchState.Enabled || !Try_ChangeControllerHeight(Player()->Crouch.Active() ? nullptr : state)) return false;
  // Reached only once the height has changed. Prone is forced to stop because its own rule would
  // ask for the standing height.
  Player()->Prone.ForceStop();
  return true;
}

bool PlayerMovement::Try_ToggleProne(const LowerHeightStateModule* state) {
  if (!m_ProneState.Enabled || !Try_ChangeControllerHeight(Player()->Prone.Active() ? nullptr : state)) return false;
  Player()->Crouch.ForceStop();
  return true;
}

bool PlayerMovement::Try_ChangeControllerHeight(const LowerHeightStateModule* state) {
  const bool is_changing = m_NextTimeCanChangeHeight != 0 && Time::Now() <= m_NextTimeCanChangeHeight;
  // Changing height during a run would put another gait in m_CurrentMovementState, which StopRun
  // would then clear. This is why a run must end before the player can crouch or stand up.
  if (is_changing || !Player()->IsGrounded.Get() || Player()->Run.Active()) return false;
  const float height = state ? state->ControllerHeight : DefaultHeight;
  const float rise = height - m_Controller->Height();
  // Only growing needs room: from 1 metre to 1.8, the 0.8 above the capsule must be free.
  if (rise > 0 && DoCollisionCheck(true, rise)) return false;

  // Lowering to a stance starts the wait and standing up does not, though standing up must respect
  // one already running.
  if (state) m_NextTimeCanChangeHeight = Time::Now() + state->TransitionDuration;
  SetHeight(height);
  m_CurrentMovementState = state;
  return true;
}

bool PlayerMovement::DoCollisionCheck(bool checkAbove, float maxDistance) const {
  const Ray ray = checkAbove ? Ray(Position() + kUp * m_Controller->Height(), kUp) : Ray(Position(), kDown);
  return Physics::Raycast(ray, maxDistance, m_ObstacleCheckMask, Triggers::kIgnore).has_value();
}

void PlayerMovement::SetHeight(float height) {
  m_Controller->SetHeight(height);
  // Half the height keeps the capsule's foot at the player's position, so a change of height moves
  // only the top. DoCollisionCheck relies on this when it measures upwards from there.
  m_Controller->SetCenter(kUp * (height / 2));
}

void PlayerMovement::OnGroundingStateChanged(bool isGrounded) {
  // Landing is dealt with in Land. Leaving the ground ends both gaits here, since the update that
  // would otherwise stop them runs only on the ground.
  if (isGrounded) return;
  Player()->Walk.ForceStop();
  Player()->Run.ForceStop();
}

}  // namespace Brackfell
