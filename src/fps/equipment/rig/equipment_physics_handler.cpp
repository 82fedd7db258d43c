/*
 * Moves the view model by pushing four springs that act on one pivot object, under which the rig's
 * children are hung on the first frame. Each physics step picks a motion state from what the
 * player is doing, gathers offset, bob, sway and noise as forces, and advances the springs; each
 * frame updates them again. Player events such as steps, jumps and landings add single kicks in
 * between. Settings come from the current item, and without them neither the step nor the frame
 * does anything.
 */
#include "fps/equipment/rig/equipment_physics_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/prelude.h"
#include "fps/core/util/extensions.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/equipment_item.h"
#include "fps/equipment/rig/equipment_physics_info.h"

using namespace engine;

namespace Brackfell {

namespace {

// Squares of speeds.
constexpr float kMovingSpeedSquared = 0.2F;
// About 0.32 before squaring, against about 0.45 for the limit above.
constexpr float kAimedBobSpeedSquared = 0.1F;

constexpr float kRunPoseDelay = 0.3F;     ///< Seconds after a use.
constexpr float kAimedKickShare = 0.15F;  ///< Of the kicks between states, on the way into aiming and out of it.
constexpr float kAimedLandingShare = 0.5F;
constexpr float kSlowestSwayingFall = 1.5F;  ///< Metres a second.

// Authored values are handy numbers; these bring them to metres and degrees for one step.
constexpr float kPositionScale = 0.0001F;
constexpr float kOffsetRotationScale = 0.02F;
constexpr float kBobPositionShare = 0.1F;  ///< Of what the same amplitude does to the camera.
constexpr float kStepRotationScale = 0.01F;
constexpr float kJumpPositionScale = 0.01F;
constexpr float kJumpRotationScale = 0.1F;
constexpr float kLookPositionScale = 0.125F;
constexpr float kLookRotationScale = 1.25F;
constexpr float kStrafeVelocityScale = 1.0F / 60;
constexpr float kStrafePositionScale = 0.08F;
constexpr float kStrafeRotationScale = 8;
constexpr float kFallScale = 0.2F;
constexpr float kGroundedFallScale = 30;

// An authored position offset of 100 becomes a force of 0.01, and a rotation offset of 100 becomes
// 2.
PoseForce ForceOf(const OffsetModule& offset) {
  return {offset.PositionOffset * kPositionScale, offset.RotationOffset * kOffsetRotationScale};
}

}  // namespace

ENGINE_REGISTER(EquipmentPhysicsHandler);

void EquipmentPhysicsHandler::Describe(Type<EquipmentPhysicsHandler>& type) {
  type.Field("m_SpringController", &EquipmentPhysicsHandler::m_SpringController);
}

void EquipmentPhysicsHandler::OnFirstFrame() {
  using Self = EquipmentPhysicsHandler;
  Player()->FallImpact.AddListener(this, &Self::On_FallImpact);
  Player()->MoveCycleEnded.AddListener(this, &Self::On_StepTaken);
  Player()->Death.AddListener(this, &Self::ClearCurrentState);
  Player()->Jump.AddStartListener(this, &Self::On_Jump);
  m_FPHandler = GetComponent<EquipmentHandler>();
  m_FPHandler->OnChangeItem.AddListener(this, &Self::On_ChangeItem);
  BuildPivot();
}

void EquipmentPhysicsHandler::BuildPivot() {
  Extensions::ResetLocal(Owner());
  // Taken before the pivot is created below the same owner, or the pivot would be listed among the
  // children that are moved under it. The owner needs at least one child, whose position then
  // serves for all.
  m_PivotChildren = Owner()->Children();
  m_ModelOffset = Owner()->Child(0)->LocalPosition();
  m_Pivot = SceneObject::Create("Pivot", Owner());
  for (const auto child : m_PivotChildren) {
    child->SetParent(m_Pivot, Keep::kLocalPose);
    // Drops each child's own position and rotation and keeps only its scale.
    child->SetLocalPose(m_ModelOffset, Quat(), child->LocalScale());
  }

  const float lerp_speed = m_SpringController.SpringLerpSpeed;
  m_PositionSpring = Spring(Spring::Type::OverrideLocalPosition, m_Pivot, kZero, lerp_speed);
  m_RotationSpring = Spring(Spring::Type::OverrideLocalRotation, m_Pivot, kZero, lerp_speed);
  m_PosRecoilSpring = Spring(Spring::Type::AddToLocalPosition, m_Pivot);
  m_RotRecoilSpring = Spring(Spring::Type::AddToLocalRotation, m_Pivot);
}

std::array<Spring*, 4> EquipmentPhysicsHandler::Springs() {
  // The overriding springs come before the adding ones, so that recoil lands on top of the pose
  // they write instead of being replaced by it.
  return {&m_RotationSpring, &m_PositionSpring, &m_PosRecoilSpring, &m_RotRecoilSpring};
}

void EquipmentPhysicsHandler::On_ChangeItem() {
  const auto item = m_FPHandler->EquipmentItem();
  m_Physics = item->EPhysics();
  // An item without settings leaves the view model where the last one put it.
  if (m_Physics) ClearCurrentState();
  if (item->PhysicsPivot()) MovePivotTo(item->PhysicsPivot());
  // Comes after MovePivotTo, which changes the root position that this reads.
  SetOffset();
}

// With an item pivot 0.2 ahead of the current one, the root position grows by 0.2 and the children
// are set back by 0.2. The sum is kept across items because the children stay shifted: an item
// pivot below them that already coincides with the rig's pivot measures zero and changes nothing.
void EquipmentPhysicsHandler::MovePivotTo(Ref<SceneObject> itemPivot) {
  // The root takes the pivot along, and the children go back by as much, so that only the centre of turning moves.
  m_OriginalRootPosition += m_Pivot->PointToLocal(itemPivot->Position());
  for (const auto child : m_PivotChildren) child->SetLocalPosition(m_ModelOffset - m_OriginalRootPosition);
}

void EquipmentPhysicsHandler::SetOffset() {
  const auto base = m_Physics ? m_Physics->GeneralSettings : EquipmentPhysicsInfo::BaseSettings();
  Owner()->SetLocalPosition(m_OriginalRootPosition + base.BasePosOffset);
  Owner()->SetLocalEulerAngles(base.BaseRotOffset);
}

// Dropping the state makes the next physics step enter one afresh, with its enter force but no
// exit force from before. It also keeps the pointer from reaching into the previous item's
// settings. The recoil springs are left alone.
void EquipmentPhysicsHandler::ClearCurrentState() {
  m_PositionSpring.Reset();
  m_RotationSpring.Reset();
  Extensions::ResetLocal(m_Pivot);
  m_CurrentState = nullptr;
}

// Holds the pointer, not a copy, so the state must outlive its use here. Null hands the choice
// back to the player's activity. A step kick follows only if the pointer is to one of the current
// item's own states, as ApplyStepForce compares addresses.
void EquipmentPhysicsHandler::SetStateToVisualize(const EquipmentMotionState* state, float speed) {
  m_StateToVisualize = state;
  m_CurrentBobParam = 0;
  m_VisualizationSpeed = speed;
}

void EquipmentPhysicsHandler::AdjustRecoilSprings(const SpringSettings& springSettings) {
  m_PosRecoilSpring.Adjust(springSettings.Position);
  m_RotRecoilSpring.Adjust(springSettings.Rotation);
}

void EquipmentPhysicsHandler::ReadjustSprings() {
  // There is no state before the first physics step or after a clear; TrySetState calls this again
  // once it has one.
  if (!m_CurrentState) return;
  m_PositionSpring.Adjust(m_CurrentState->SpringSettings.Position);
  m_RotationSpring.Adjust(m_CurrentState->SpringSettings.Rotation);
}

void EquipmentPhysicsHandler::OnFrame() {
  if (!m_Physics) return;
  for (Spring* spring : Springs()) spring->Update();
}

void EquipmentPhysicsHandler::OnPhysicsStep() {
  if (!m_Physics) return;
  // Must come first: the offset, bob and noise below read the current state without a check, and
  // it is null after a change of item.
  TrySetState(ChooseState());
  PoseForce force = UpdateOffset(Time::kPhysicsStep);
  force += UpdateBob(Time::kPhysicsStep);
  // Sway adds to the springs directly, so the force multiplier below does not apply to it.
  UpdateSway(Time::kPhysicsStep);
  force += UpdateNoise();

  m_PositionSpring.AddForce(force.position * m_SpringController.SpringForceMultiplier);
  m_RotationSpring.AddForce(force.rotation * m_SpringController.SpringForceMultiplier);
  for (Spring* spring : Springs()) spring->FixedUpdate();
}

bool EquipmentPhysicsHandler::IsMoving() const { return LengthSquared(Player()->Velocity.Get()) > kMovingSpeedSquared; }

// The order is the priority: running beats aiming, and aiming beats crouching. A use at 10.0 s
// keeps the run pose away through 10.3 s, and the later tests decide meanwhile. The result refers
// into the settings, because TrySetState tells states apart by address.
const EquipmentMotionState& EquipmentPhysicsHandler::ChooseState() const {
  if (m_StateToVisualize) return *m_StateToVisualize;
  const Brackfell::Player& player = *Player();
  const bool just_used = Time::Now() - player.UseItem.LastExecutionTime() <= kRunPoseDelay;
  if (player.Run.Active() && IsMoving() && !just_used) return m_Physics->RunState;
  if (player.Aim.Active()) return m_Physics->AimState;
  if (player.Crouch.Active()) return m_Physics->CrouchState;
  if (player.Prone.Active()) return m_Physics->ProneState;
  return player.Walk.Active() && IsMoving() ? m_Physics->WalkState : m_Physics->IdleState;
}

void EquipmentPhysicsHandler::TrySetState(const EquipmentMotionState& state) {
  const EquipmentMotionState* const previous = m_CurrentState;
  if (&state == previous) return;
  const bool aims = &state == &m_Physics->AimState;
  // A state left during its entry offset gives no exit kick. Entered at 5.0 s with a duration of
  // 0.4, it gives none when left at 5.3 s, but does at 5.5 s.
  const bool had_settled = previous && (!previous->EntryOffset.Enabled || m_ChangeToDefaultOffestTime < Time::Now());
  if (had_settled && !(aims && previous == &m_Physics->CrouchState)) {
    // Going into aiming scales the exit forces of the state being left, and coming out scales the
    // enter forces of the next one. The aiming state's own forces act in full.
    const float share = aims ? kAimedKickShare : 1;
    m_RotationSpring.AddForce(previous->ExitForce * share);
    m_PositionSpring.AddForce(previous->PosExitForce * share);
  }

  m_CurrentState = &state;
  // Follows the assignment, since it takes the stiffness from the current state, and precedes the
  // enter forces, so that they meet the new settings.
  ReadjustSprings();
  if (state.EntryOffset.Enabled) m_ChangeToDefaultOffestTime = Time::Now() + state.EntryOffset.EntryOffsetDuration;
  m_LerpedOffset = 0;
  const float share = previous == &m_Physics->AimState ? kAimedKickShare : 1;
  m_RotationSpring.AddForce(state.EnterForce * share);
  m_PositionSpring.AddForce(state.PosEnterForce * share);
}

// While the entry time runs, the entry offset acts alone; afterwards the usual offset fades in
// from zero. A reload suspends both.
PoseForce EquipmentPhysicsHandler::UpdateOffset(float deltaTime) {
  const EquipmentMotionState& state = *m_CurrentState;
  if (!state.Offset.Enabled || Player()->Reload.Active()) return {};
  if (!state.EntryOffset.Enabled) return ForceOf(state.Offset);
  if (Time::Now() < m_ChangeToDefaultOffestTime) return ForceOf(state.EntryOffset.Offset);
  // Closes a fixed share of the remaining gap each step: at a share of 0.1 the values run 0.1,
  // 0.19, 0.271, so the approach slows towards 1.
  m_LerpedOffset = Lerp(m_LerpedOffset, 1, deltaTime * state.EntryOffset.LerpToOffsetSpeed);
  return ForceOf(state.Offset) * m_LerpedOffset;
}

PoseForce EquipmentPhysicsHandler::UpdateBob(float deltaTime) {
  const bool holds_still = Player()->Aim.Active() && LengthSquared(Player()->Velocity.Get()) < kAimedBobSpeedSquared;
  if (!m_CurrentState->Bob.Enabled || holds_still) return {};
  if (m_StateToVisualize) {
    AdvanceVisualizedBob(deltaTime);
  } else {
    // One bob cycle spans two steps, and the foot flag selects the half: a move cycle of 0.5 gives
    // half of pi on one foot and one and a half pi on the other.
    m_CurrentBobParam = (Player()->MoveCycle.Get() + (m_LastFootDown ? 1.0F : 0.0F)) * kPi;
  }
  PoseForce force = m_CurrentState->Bob.ForceAt(m_CurrentBobParam, m_SpringController);
  force.position *= kBobPositionShare;
  return force;
}

// Stands in for the player's move cycle while a state is shown on demand, with one step at pi and
// another at two pi. At a speed of pi the whole cycle takes one second.
void EquipmentPhysicsHandler::AdvanceVisualizedBob(float deltaTime) {
  m_CurrentBobParam += m_VisualizationSpeed * deltaTime * 2;
  // The flag keeps the first step from being repeated on each physics step between pi and two pi.
  if (!m_FirstStepTriggered && m_CurrentBobParam >= kPi) {
    m_FirstStepTriggered = true;
    ApplyStepForce();
  }
  if (m_CurrentBobParam >= 2 * kPi) {
    // Subtracting instead of zeroing keeps the overshoot, so the rhythm does not drift: 6.4
    // becomes about 0.12.
    m_CurrentBobParam -= 2 * kPi;
    m_FirstStepTriggered = false;
    ApplyStepForce();
  }
}

PoseForce EquipmentPhysicsHandler::UpdateNoise() const {
  const NoiseModule& noise = m_CurrentState->Noise;
  return noise.Enabled ? noise.Sample(noise) : PoseForce();
}

void EquipmentPhysicsHandler::UpdateSway(float deltaTime) {
  const Brackfell::Player& player = *Player();
  const SwayModule& sway = m_Physics->Sway;
  const float strength = deltaTime * (player.Aim.Active() ? sway.AimMultiplier : 1);

  // The limit applies before the step length and the aim multiplier. With a multiplier of 1 and a
  // limit of 5, an input of (6, 8) has length 10 and is cut to (3, 4).
  const Vec2 look = ClampLength(player.LookInput.Get() * sway.LookInputMultiplier, sway.MaxLookInput) * strength;
  m_PositionSpring.AddForce(Vec3(look.x, -look.y, -look.y) * sway.LookPositionSway * kLookPositionScale);
  m_RotationSpring.AddForce(Vec3(look.y, -look.x, -look.x) * sway.LookRotationSway * kLookRotationScale);

  const Vec3 velocity = player.Velocity.Get();
  // Slow vertical movement, as on gentle slopes, counts as none. A fall at 10 metres a second
  // gives -2 times the step length.
  float fall = std::abs(velocity.y) < kSlowestSwayingFall ? 0 : velocity.y * kFallScale * deltaTime;
  if (player.IsGrounded.Get()) fall *= kGroundedFallScale * deltaTime;
  m_RotationSpring.AddForce(Vec3(sway.FallSway.x * fall, sway.FallSway.y * fall, std::max(sway.FallSway.z, 0.0F)));

  const Vec3 strafe = Owner()->VectorToLocal(velocity * kStrafeVelocityScale) * strength;
  const Vec3 shift = Vec3(strafe.x, strafe.x, strafe.z) * sway.StrafePositionSway * kStrafePositionScale;
  const Vec3 turn = strafe.x * sway.StrafeRotationSway * kStrafeRotationScale;
  // The absolute value pushes the item down for a strafe to either side, while the sideways push
  // changes sign with the direction. The pitch in the turn below works the same way.
  m_PositionSpring.AddForce(Vec3(shift.x, -std::abs(shift.y), -shift.z));
  m_RotationSpring.AddForce(Vec3(-std::abs(turn.x), -turn.y, turn.z));
}

void EquipmentPhysicsHandler::Kick(const ForceModule& module, float positionFactor, float rotationFactor) {
  if (!module.Enabled) return;
  m_PositionSpring.AddForce(module.PositionForce * positionFactor);
  m_RotationSpring.AddForce(module.RotationForce * rotationFactor);
}

void EquipmentPhysicsHandler::On_StepTaken() {
  if (m_Physics && IsMoving()) ApplyStepForce();
  // Flips even when no kick is given, because UpdateBob relies on it to follow the player's feet.
  m_LastFootDown = !m_LastFootDown;
}

// Aiming suppresses the kick, and states without a branch, such as prone, give none. The
// visualized state is tested as well because the player may be standing still while it is shown.
void EquipmentPhysicsHandler::ApplyStepForce() {
  const Brackfell::Player& player = *Player();
  if (player.Aim.Active()) return;
  if (player.Walk.Active() || m_StateToVisualize == &m_Physics->WalkState) {
    Kick(m_Physics->WalkStepForce, kPositionScale, kStepRotationScale);
  } else if (player.Crouch.Active() || m_StateToVisualize == &m_Physics->CrouchState) {
    Kick(m_Physics->CrouchStepForce, kPositionScale, kStepRotationScale);
  } else if (player.Run.Active() || m_StateToVisualize == &m_Physics->RunState) {
    Kick(m_Physics->RunStepForce, kPositionScale, kStepRotationScale);
  }
}

void EquipmentPhysicsHandler::On_Jump() {
  if (m_Physics) Kick(m_Physics->Jump, kJumpPositionScale, kJumpRotationScale);
}

void EquipmentPhysicsHandler::On_FallImpact(float impactSpeed) {
  // An impact of 10 while aiming gives a strength of 5, hence factors of 0.0005 for position and 5
  // for rotation.
  const float strength = impactSpeed * (Player()->Aim.Active() ? kAimedLandingShare : 1);
  if (m_Physics) Kick(m_Physics->FallImpact, strength * kPositionScale, strength);
}

}  // namespace Brackfell
