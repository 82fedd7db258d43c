/*
 * Drives the player's capsule frame by frame. OnFrame first moves the capsule by the velocity
 * worked out in the frame before, then handles landings and bumped heads, and then works out the
 * next velocity from the input, in one way on the ground and another in the air.
 * m_DesiredVelocityLocal carries that velocity between frames, in the player's own axes; the jump
 * rule and the death listener write to it too. The results are published through Player at the end
 * of the frame, where other components listen. The rules for changing stance are installed from
 * OnFirstFrame.
 */
#include "fps/core/player/player_movement.h"

#include <cmath>

#include "engine/physics/capsule_controller.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "fps/core/entity/player.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kGroundSearchDepth = 3;  ///< Metres, from 1 m above the feet.
constexpr float kGroundClearance = 0.08F;
constexpr float kSpeedAfterJump = 1;
// Squared, so about 0.22 metres a second.
constexpr float kWalkingSpeedSquared = 0.05F;
constexpr float kSlideDamping = 10;

}  // namespace

ENGINE_REGISTER(PlayerMovement);

void PlayerMovement::CoreMovementModule::Describe(Type<PlayerMovement::CoreMovementModule>& type) {
  type.Field("Acceleration", &PlayerMovement::CoreMovementModule::Acceleration);
  type.Field("Damping", &PlayerMovement::CoreMovementModule::Damping);
  type.Field("AirborneControl", &PlayerMovement::CoreMovementModule::AirborneControl);
  type.Field("StepLength", &PlayerMovement::CoreMovementModule::StepLength);
  type.Field("ForwardSpeed", &PlayerMovement::CoreMovementModule::ForwardSpeed);
  type.Field("BackSpeed", &PlayerMovement::CoreMovementModule::BackSpeed);
  type.Field("SideSpeed", &PlayerMovement::CoreMovementModule::SideSpeed);
  type.Field("SlopeSpeedMult", &PlayerMovement::CoreMovementModule::SlopeSpeedMult);
  type.Field("AntiBumpFactor", &PlayerMovement::CoreMovementModule::AntiBumpFactor);
  type.Field("HeadBounceFactor", &PlayerMovement::CoreMovementModule::HeadBounceFactor);
}

void PlayerMovement::MovementStateModule::Describe(Type<PlayerMovement::MovementStateModule>& type) {
  type.Field("Enabled", &PlayerMovement::MovementStateModule::Enabled);
  type.Field("SpeedMultiplier", &PlayerMovement::MovementStateModule::SpeedMultiplier);
  type.Field("StepLength", &PlayerMovement::MovementStateModule::StepLength);
}

void PlayerMovement::LowerHeightStateModule::Describe(Type<PlayerMovement::LowerHeightStateModule>& type) {
  // A lower stance is stored with the fields of a plain gait and two of its own.
  type.Base<MovementStateModule>();
  type.Field("ControllerHeight", &PlayerMovement::LowerHeightStateModule::ControllerHeight);
  type.Field("TransitionDuration", &PlayerMovement::LowerHeightStateModule::TransitionDuration);
}

void PlayerMovement::JumpStateModule::Describe(Type<PlayerMovement::JumpStateModule>& type) {
  type.Field("Enabled", &PlayerMovement::JumpStateModule::Enabled);
  type.Field("JumpHeight", &PlayerMovement::JumpStateModule::JumpHeight);
  type.Field("JumpTimer", &PlayerMovement::JumpStateModule::JumpTimer);
}

void PlayerMovement::SlidingStateModule::Describe(Type<PlayerMovement::SlidingStateModule>& type) {
  type.Field("Enabled", &PlayerMovement::SlidingStateModule::Enabled);
  type.Field("SlideTreeshold", &PlayerMovement::SlidingStateModule::SlideTreeshold);
  type.Field("SlideSpeed", &PlayerMovement::SlidingStateModule::SlideSpeed);
}

void PlayerMovement::Describe(Type<PlayerMovement>& type) {
  type.Field("m_Controller", &PlayerMovement::m_Controller).Required();
  type.Field("m_ObstacleCheckMask", &PlayerMovement::m_ObstacleCheckMask);
  type.Field("m_Gravity", &PlayerMovement::m_Gravity);
  type.Field("m_CoreMovement", &PlayerMovement::m_CoreMovement);
  type.Field("m_RunState", &PlayerMovement::m_RunState);
  type.Field("m_CrouchState", &PlayerMovement::m_CrouchState);
  type.Field("m_ProneState", &PlayerMovement::m_ProneState);
  type.Field("m_JumpState", &PlayerMovement::m_JumpState);
  type.Field("m_SlidingState", &PlayerMovement::m_SlidingState);
}

bool PlayerMovement::IsGrounded() const { return m_Controller->IsGrounded(); }

Vec3 PlayerMovement::Velocity() const { return m_Controller->Velocity(); }

float PlayerMovement::SlopeLimit() const { return m_Controller->slope_limit; }

// Sets the player down on the ground at the start. The ray begins 1 metre up, so ground slightly
// above the feet is found too, and it reaches 2 metres below them. Without a hit the player stays
// put and falls from there.
void PlayerMovement::OnCreated() {
  const Vec3 up = Owner()->Up();
  if (const auto ground = Physics::Raycast({Position() + up, -up}, kGroundSearchDepth, kAllLayers, Triggers::kIgnore)) {
    Owner()->SetPosition(ground->point + kUp * kGroundClearance);
  }
}

void PlayerMovement::OnFirstFrame() {
  // Taken before the stance rules exist, since these change the capsule's height and need this one
  // to stand up again.
  DefaultHeight = m_Controller->Height();
  InstallRules();
}

void PlayerMovement::OnFrame() {
  const float delta = Time::Delta();
  // While the game stands still, the push against the ground would be a displacement in no time at all.
  if (delta == 0) return;

  const TouchedSides touched = m_Controller->Move(Displacement(delta));
  if (touched.below && !m_PreviouslyGrounded) Land();
  // Hitting a ceiling turns the climb into a fall: with a factor of 0.65, rising at 4 becomes
  // falling at 2.6. Without it the player would hang there until gravity had used up the climb.
  if (touched.above && !IsGrounded() && m_DesiredVelocityLocal.y > 0)
    m_DesiredVelocityLocal.y *= -m_CoreMovement.HeadBounceFactor;

  const Vec3 target = CalcTargetVelocity(Player()->MoveInput.Get());
  if (!IsGrounded()) {
    UpdateAirborneMovement(delta, target, m_DesiredVelocityLocal);
  } else if (!Player()->Jump.Active()) {
    UpdateGroundedMovement(delta, target, m_DesiredVelocityLocal);
  }

  // Published last, so listeners to IsGrounded run once this frame's velocity is settled. Code
  // called earlier in the frame, such as Land or a footstep, still sees the values of the frame
  // before.
  Player()->IsGrounded.Set(IsGrounded());
  Player()->Velocity.Set(Velocity());
  m_PreviouslyGrounded = IsGrounded();
}

Vec3 PlayerMovement::Displacement(float deltaTime) const {
  Vec3 displacement = Owner()->DirectionToWorld(m_DesiredVelocityLocal) * deltaTime;
  // Holds the capsule to the ground on slopes and steps, where it would otherwise lose contact for
  // moments at a time. This is a distance for the whole frame, not a speed, and it is left out
  // during a jump, which it would cancel.
  if (IsGrounded() && !Player()->Jump.Active()) displacement.y = -m_CoreMovement.AntiBumpFactor;
  return displacement;
}

void PlayerMovement::Land() {
  // Read before ForceStop clears it. The jump has to end here for the ground update to run in this
  // same frame.
  const bool was_jumping = Player()->Jump.Active();
  Player()->Jump.ForceStop();
  // Sent before the clamp below, which would hide how hard the fall was.
  Player()->FallImpact.Send(std::abs(m_DesiredVelocityLocal.y));
  m_LastLandTime = Time::Now();
  // A jump costs its momentum: landing at 6 down and 2.5 forward, a length of 6.5, leaves about
  // 0.38 forward. A player who merely stepped off a ledge keeps the speed.
  if (was_jumping) m_DesiredVelocityLocal = ClampLength(m_DesiredVelocityLocal, kSpeedAfterJump);
}

// Gives the wanted velocity in the player's own axes, with no vertical part. Clamping the input
// keeps diagonals from being faster, while a half-pushed stick still gives half the speed.
// Backward input decides the speed first, then sideways.
Vec3 PlayerMovement::CalcTargetVelocity(Vec2 moveInput) const {
  const CoreMovementModule& core = m_CoreMovement;
  const Vec2 input = ClampLength(moveInput, 1);
  float speed = input.y < 0 ? core.BackSpeed : (input.x != 0 ? core.SideSpeed : core.ForwardSpeed);
  // For a crouching or prone gait the multiplier scales the speed: 0.5 turns 2.5 into 1.25. For
  // running it replaces the speed, so 4.5 means 4.5 metres a second and not 11.25.
  if (m_CurrentMovementState && !Player()->Run.Active()) {
    speed *= m_CurrentMovementState->SpeedMultiplier;
  } else if (m_CurrentMovementState && (speed == core.ForwardSpeed || speed == core.SideSpeed)) {
    speed = m_CurrentMovementState->SpeedMultiplier;
  }
  return Vec3(input.x, 0, input.y) * (speed * Player()->MovementSpeedFactor.Get());
}

void PlayerMovement::UpdateGroundedMovement(float deltaTime, Vec3 targetVelocity, Vec3& velocity) {
  const float surface_angle = Angle(SurfaceNormal, kUp);
  // The curve is read at the slope's share of the limit: 22.5 degrees under a limit of 45 reads it
  // at 0.5.
  targetVelocity *= m_CoreMovement.SlopeSpeedMult.Evaluate(surface_angle / SlopeLimit());
  const float speed_squared = LengthSquared(targetVelocity);
  const float rate = speed_squared > 0 ? m_CoreMovement.Acceleration : m_CoreMovement.Damping;
  // Closes part of the gap in each frame: at an acceleration of 5 and a frame of 0.02 seconds, a
  // tenth of it. Stopping uses Damping instead.
  velocity = Lerp(velocity, targetVelocity, rate * deltaTime);

  UpdateWalkAndRun(speed_squared);
  if (m_SlidingState.Enabled) velocity += Owner()->DirectionToLocal(Slide(deltaTime, surface_angle));
  UpdateStepCycle(deltaTime, Length(velocity));
}

void PlayerMovement::UpdateAirborneMovement(float deltaTime, Vec3 targetVelocity, Vec3& velocity) const {
  const bool walked_off_an_edge = m_PreviouslyGrounded && !Player()->Jump.Active();
  // On the ground the vertical speed had no say in the movement; cleared here, the fall starts
  // from rest. A jump must keep its own.
  if (walked_off_an_edge) velocity.y = 0;
  // Steering adds to the velocity instead of blending towards the target, so the speed at take-off
  // carries on through the air.
  velocity += targetVelocity * (m_CoreMovement.Acceleration * m_CoreMovement.AirborneControl * deltaTime);
  velocity.y -= m_Gravity * deltaTime;
}

void PlayerMovement::UpdateWalkAndRun(float targetSpeedSquared) {
  Brackfell::Player& player = *Player();
  const bool has_other_gait = player.Run.Active() || player.Crouch.Active() || player.Prone.Active();
  // Walking is what remains when no other gait is active, so it is derived here and not asked for.
  if (targetSpeedSquared > kWalkingSpeedSquared && !has_other_gait) player.Walk.ForceStart();
  if (targetSpeedSquared < kWalkingSpeedSquared || has_other_gait) player.Walk.ForceStop();
  // An empty stamina ends a run, although starting one takes more. The gap keeps a tired player
  // from flickering between running and walking.
  if (targetSpeedSquared == 0 || player.MoveInput.Get().y < 0 || player.Stamina.Is(0)) player.Run.ForceStop();
}

Vec3 PlayerMovement::Slide(float deltaTime, float surfaceAngle) {
  if (surfaceAngle > m_SlidingState.SlideTreeshold && Player()->MoveInput.Is(Vec2(0))) {
    // The normal plus straight down points down the slope: (0.71, 0.71, 0) becomes (0.71, -0.29,
    // 0). On level ground the two cancel out. The sum is in world axes, which is why the caller
    // converts it.
    m_SlideVelocity += (SurfaceNormal + kDown) * (m_SlidingState.SlideSpeed * deltaTime);
  } else {
    m_SlideVelocity = Lerp(m_SlideVelocity, kZero, kSlideDamping * deltaTime);
  }
  return m_SlideVelocity;
}

void PlayerMovement::UpdateStepCycle(float deltaTime, float speed) {
  m_DistMovedSinceLastCycleEnded += speed * deltaTime;
  const float step_length = m_CurrentMovementState ? m_CurrentMovementState->StepLength : m_CoreMovement.StepLength;
  // The step length glides at 1 metre a second when the gait changes: from 1.2 to 1.9 takes 0.7
  // seconds.
  m_CurrentStepLength = MoveTowards(m_CurrentStepLength, step_length, deltaTime);
  if (m_CurrentStepLength < m_DistMovedSinceLastCycleEnded) {
    // The surplus counts towards the next step: 1.25 metres at a step of 1.2 leaves 0.05, so the
    // rhythm does not drift with the frame rate.
    m_DistMovedSinceLastCycleEnded -= m_CurrentStepLength;
    Player()->MoveCycleEnded.Send();
  }
  Player()->MoveCycle.Set(m_DistMovedSinceLastCycleEnded / m_CurrentStepLength);
}

}  // namespace Brackfell
