/*
 * Drives the camera's procedural motion through springs. Each physics step picks the motion state
 * for the player's gait, gathers that state's forces and the sway into the main pair of springs,
 * then advances all the springs; each late frame applies them and plays the queued forces that are
 * due. Player events and explosions add kicks and shakes in between, mostly through separate
 * pairs, so that they keep their own stiffness. Death stops both loops and respawning starts them
 * again with the springs reset.
 */
#include "fps/core/camera/camera_physics_handler.h"

#include <algorithm>
#include <cmath>

#include "engine/prelude.h"
#include "fps/core/entity/player.h"

using namespace engine;

namespace Brackfell {

namespace {

// Compared with a squared length, so the threshold is about 0.45 metres a second.
constexpr float kMovingSpeedSquared = 0.2F;
constexpr float kSmallestFeltDamage = 8;
constexpr float kFullKickDamage = 80;
constexpr float kSlowestFeltFall = 1.5F;  ///< Metres a second.

// Authored strengths are handy numbers near 1; these bring them to metres and degrees for one step.
constexpr float kOffsetPositionScale = 0.0001F;
constexpr float kOffsetRotationScale = 0.02F;
constexpr float kStepPositionScale = 0.0001F;
constexpr float kStepRotationScale = 0.01F;
constexpr float kJumpPositionScale = 0.01F;
constexpr float kJumpRotationScale = 0.1F;
constexpr float kLookPositionScale = 0.125F;
constexpr float kLookRotationScale = 1.25F;
constexpr float kStrafeSpeedScale = 1 / 60.0F;
constexpr float kStrafePositionScale = 0.08F;
constexpr float kStrafeRotationScale = 8;
constexpr float kFallScale = 0.2F;
constexpr float kGroundedFallScale = 15;

}  // namespace

ENGINE_REGISTER(CameraPhysicsHandler);

void CameraPhysicsHandler::Describe(Type<CameraPhysicsHandler>& type) {
  type.Field("m_SpringController", &CameraPhysicsHandler::m_SpringController);
  type.Field("m_CameraPhysicsPreset", &CameraPhysicsHandler::m_CameraPhysicsPreset).Required();
}

void CameraPhysicsHandler::OnCreated() {
  BuildSprings();
  Brackfell::Player& player = *Player();
  player.FallImpact.AddListener(this, &CameraPhysicsHandler::OnFallImpact);
  player.Jump.AddStartListener(this, &CameraPhysicsHandler::On_Jump);
  player.MoveCycleEnded.AddListener(this, &CameraPhysicsHandler::On_StepTaken);
  player.ChangeHealth.AddListener(this, &CameraPhysicsHandler::OnPlayerHealthChanged);
  player.Death.AddListener(this, [this] { PhysicsEnabled = false; });
  player.Respawn.AddListener(this, &CameraPhysicsHandler::OnPlayerRespawn);
  ShakeManager::ShakeEvent.AddListener(this, &CameraPhysicsHandler::OnShakeEvent);
}

void CameraPhysicsHandler::BuildSprings() {
  // This pair sets the local pose outright and the other three add to it, which is why it must
  // stay first in Springs(): run later, it would wipe out what the others had added.
  m_PositionSpring = Spring(Spring::Type::OverrideLocalPosition, Owner());
  m_RotationSpring = Spring(Spring::Type::OverrideLocalRotation, Owner());
  const auto build = [this](Spring& position, Spring& rotation, const SpringSettings& settings, float lerp_speed) {
    position = Spring(Spring::Type::AddToLocalPosition, Owner(), kZero, lerp_speed);
    rotation = Spring(Spring::Type::AddToLocalRotation, Owner(), kZero, lerp_speed);
    position.Adjust(settings.Position);
    rotation.Adjust(settings.Rotation);
  };
  build(m_PositionSpring_Force, m_RotationSpring_Force, SpringSettings::Default(), Spring::kUsualLerpSpeed);
  // These start with default settings until AdjustRecoilSprings gives them others; the lerp speed
  // is read here once.
  build(m_PositionSpring_Recoil, m_RotationSpring_Recoil, SpringSettings::Default(),
        m_SpringController.SpringLerpSpeed);
  build(m_PositionShakeSpring, m_RotationShakeSpring, m_CameraPhysicsPreset->CameraShakes.ShakeSpringSettings,
        Spring::kUsualLerpSpeed);
}

std::array<Spring*, 8> CameraPhysicsHandler::Springs() {
  return {&m_PositionSpring,        &m_RotationSpring,        &m_PositionSpring_Force, &m_RotationSpring_Force,
          &m_PositionSpring_Recoil, &m_RotationSpring_Recoil, &m_PositionShakeSpring,  &m_RotationShakeSpring};
}

void CameraPhysicsHandler::OnPhysicsStep() {
  if (!PhysicsEnabled) return;
  // Must come first: it makes m_CurrentState non-null, and the force methods below dereference it
  // without a check.
  UpdateState();
  PoseForce force = UpdateOffset();
  force += UpdateMovementBob();
  force += UpdateStationaryBob(Time::Delta());
  UpdateSway();
  force += UpdateNoise();
  m_PositionSpring.AddForce(force.position * m_SpringController.SpringForceMultiplier);
  m_RotationSpring.AddForce(force.rotation * m_SpringController.SpringForceMultiplier);

  for (Spring* spring : Springs()) spring->FixedUpdate();
  UpdateShakes();
}

// While physics is off the queue is not played either, so forces that fell due meanwhile go off in
// the first late frame after it is on again.
void CameraPhysicsHandler::OnLateFrame() {
  if (!PhysicsEnabled) return;
  for (Spring* spring : Springs()) spring->Update();
  UpdateQueuedCamForces();
}

void CameraPhysicsHandler::PlayDelayedCameraForces(const std::vector<DelayedCameraForce>& forces) {
  for (const DelayedCameraForce& force : forces) PlayDelayedCameraForce(force);
}

void CameraPhysicsHandler::PlayDelayedCameraForce(const DelayedCameraForce& force) {
  // The delay becomes a point in game time: 0.2 queued at 10.0 plays in the first late frame at or
  // after 10.2.
  m_QueuedCamForces.push_back({force, Time::Now() + force.Delay});
}

void CameraPhysicsHandler::UpdateQueuedCamForces() {
  const auto is_due = [](const QueuedCameraForce& queued) { return queued.PlayTime <= Time::Now(); };
  for (const QueuedCameraForce& queued : m_QueuedCamForces) {
    if (is_due(queued)) m_RotationSpring_Force.AddForce(queued.DelayedForce.Force);
  }
  // Erased after the loop above has played them, since erasing while iterating would invalidate
  // the loop's iterators.
  std::erase_if(m_QueuedCamForces, is_due);
}

void CameraPhysicsHandler::AdjustRecoilSprings(const SpringSettings& springSettings) {
  m_PositionSpring_Recoil.Adjust(springSettings.Position);
  m_RotationSpring_Recoil.Adjust(springSettings.Rotation);
}

bool CameraPhysicsHandler::IsMoving() const { return LengthSquared(Player()->Velocity.Get()) > kMovingSpeedSquared; }

// The order of the tests is the priority: a moving run wins over crouching, and crouching over
// lying prone. A run without movement falls through, and ends in the idle state if nothing else is
// active.
void CameraPhysicsHandler::UpdateState() {
  const CameraPhysicsPreset& preset = *m_CameraPhysicsPreset;
  if (Player()->Run.Active() && IsMoving()) return TrySetState(preset.RunState);
  if (Player()->Crouch.Active()) return TrySetState(preset.CrouchState);
  if (Player()->Prone.Active()) return TrySetState(preset.ProneState);
  TrySetState(Player()->Walk.Active() && IsMoving() ? preset.WalkState : preset.IdleState);
}

void CameraPhysicsHandler::TrySetState(const CameraMotionState& state) {
  // States are told apart by address within the preset, so staying in one neither readjusts the
  // springs nor replays its enter forces.
  if (m_CurrentState == &state) return;
  // There is no state to leave on the first call, so no exit forces are queued then.
  if (m_CurrentState) PlayDelayedCameraForces(m_CurrentState->ExitForces);
  m_PositionSpring.Adjust(state.SpringSettings.Position);
  m_RotationSpring.Adjust(state.SpringSettings.Rotation);
  PlayDelayedCameraForces(state.EnterForces);
  m_CurrentState = &state;
}

PoseForce CameraPhysicsHandler::UpdateOffset() const {
  const OffsetModule& offset = m_CurrentState->Offset;
  // An empty force during a reload lets the springs settle back from the offset.
  if (!offset.Enabled || Player()->Reload.Active()) return {};
  return {offset.PositionOffset * kOffsetPositionScale, offset.RotationOffset * kOffsetRotationScale};
}

PoseForce CameraPhysicsHandler::UpdateMovementBob() const {
  if (!m_CurrentState->Bob.Enabled) return {};
  // m_LastFootDown shifts the phase by half a turn on every other step. A MoveCycle of 0.5 gives
  // 0.5 pi after one foot and 1.5 pi after the other, so the bob swings to alternate sides.
  return m_CurrentState->Bob.ForceAt((Player()->MoveCycle.Get() + static_cast<float>(m_LastFootDown)) * kPi,
                                     m_SpringController);
}

PoseForce CameraPhysicsHandler::UpdateStationaryBob(float deltaTime) {
  if (!Player()->Aim.Active()) return {};
  const BobModule& bob = m_CameraPhysicsPreset->AimState.Bob;
  // Wrapped at a full turn to keep the sine's argument small in long aiming; the phase is kept
  // when aiming ends and goes on from there next time.
  m_CurrentStaticBobParam = Repeat(m_CurrentStaticBobParam + bob.BobSpeed * deltaTime, 2 * kPi);
  return bob.ForceAt(m_CurrentStaticBobParam, m_SpringController) * AimHeadbobMod;
}

PoseForce CameraPhysicsHandler::UpdateNoise() const {
  const NoiseModule& noise = m_CurrentState->Noise;
  if (!noise.Enabled) return {};
  // The gait's module decides whether there is noise and does the sampling; aiming just swaps the
  // module handed to it.
  return noise.Sample(Player()->Aim.Active() ? m_CameraPhysicsPreset->AimState.Noise : noise);
}

void CameraPhysicsHandler::UpdateSway() {
  const SwayModule& sway = m_CameraPhysicsPreset->Sway;
  // Look, fall and strafe sway are all scaled by this, so the aim multiplier damps or strengthens
  // them together.
  const float weight = (Player()->Aim.Active() ? sway.AimMultiplier : 1) * Time::Delta();

  // The clamp keeps a fast flick of the mouse from throwing the camera far off.
  const Vec2 look = ClampLength(Player()->LookInput.Get() * sway.LookInputMultiplier, sway.MaxLookInput);
  m_PositionSpring.AddForce(sway.LookPositionSway * Vec3(look.x, -look.y, -look.y) * (kLookPositionScale * weight));
  m_RotationSpring.AddForce(sway.LookRotationSway * Vec3(look.y, -look.x, -look.x) * (kLookRotationScale * weight));

  const Vec3 velocity = Player()->Velocity.Get();
  // Slow vertical movement, as on slopes and small steps, counts as none: -1.4 becomes 0, while -3
  // stays -3.
  const float rise = std::abs(velocity.y) < kSlowestFeltFall ? 0 : velocity.y;
  const float fall = rise * kFallScale * weight * (Player()->IsGrounded.Get() ? kGroundedFallScale * weight : 1);
  m_RotationSpring.AddForce({sway.FallSway.x * fall, sway.FallSway.y * fall, std::max(sway.FallSway.z, 0.0F)});

  const Vec3 strafe = Owner()->DirectionToLocal(Vec3(velocity.x, rise, 0) * kStrafeSpeedScale);
  const Vec3 shift = sway.StrafePositionSway * Vec3(strafe.x, strafe.x, strafe.z) * kStrafePositionScale;
  const Vec3 turn = sway.StrafeRotationSway * (strafe.x * kStrafeRotationScale);
  // The absolute value makes the camera dip the same way whether the player strafes left or right;
  // the pitch in the next line works alike.
  m_PositionSpring.AddForce(Vec3(shift.x, -std::abs(shift.y), -shift.z) * weight);
  m_RotationSpring.AddForce(Vec3(-std::abs(turn.x), -turn.y, turn.z) * weight);
}

void CameraPhysicsHandler::UpdateShakes() {
  // Finished shakes go first, so that Update is not called with a negative remaining time.
  std::erase_if(m_Shakes, [](const CameraShake& shake) { return shake.IsDone(); });
  for (const CameraShake& shake : m_Shakes) shake.Update(m_PositionShakeSpring, m_RotationShakeSpring);
}

void CameraPhysicsHandler::On_StepTaken() {
  if (IsMoving()) ApplyStepForce();
  // Alternates between 0 and 1, even when the step was too slow to kick, to keep the bob's phase
  // in time with MoveCycle.
  m_LastFootDown = 1 - m_LastFootDown;
}

void CameraPhysicsHandler::ApplyStepForce() {
  // A step can be reported before the first physics step has chosen a state, hence the null test.
  if (!m_CurrentState || !m_CurrentState->StepForce.Enabled || Player()->Aim.Active()) return;
  m_PositionSpring.AddForce(m_CurrentState->StepForce.PositionForce * kStepPositionScale);
  m_RotationSpring.AddForce(m_CurrentState->StepForce.RotationForce * kStepRotationScale);
}

void CameraPhysicsHandler::On_Jump() {
  const JumpModule& jump = m_CameraPhysicsPreset->Jump;
  if (!jump.Enabled) return;
  m_PositionSpring.AddDistributedForce(jump.PositionForce * kJumpPositionScale);
  m_RotationSpring.AddDistributedForce(jump.RotationForce * kJumpRotationScale);
}

void CameraPhysicsHandler::OnFallImpact(float impactVelocity) {
  const auto& impact = m_CameraPhysicsPreset->FallImpact;
  if (std::abs(impactVelocity) <= impact.FallImpactRange.x) return;
  // Strength is measured from zero and not from the threshold. With a range of 2 to 10, a landing
  // at 2 is ignored, 5 gives 0.5, and 10 or more gives 1.
  const float strength = Clamp01(std::abs(impactVelocity) / impact.FallImpactRange.y);
  AddPositionForce(Owner()->VectorToLocal(impact.PosForce.Force) * strength, impact.PosForce.Distribution);
  m_RotationSpring_Force.AddForce(impact.RotForce * strength);
}

void CameraPhysicsHandler::OnPlayerHealthChanged(DamageInfo damage) {
  // Losses are negative, so this drops healing as well as hits of 8 or less.
  if (damage.Delta >= -kSmallestFeltDamage) return;
  const SimpleSpringForce& kick = m_CameraPhysicsPreset->GetHitForce;
  // A hit without a direction gets a random one, as a zero vector cannot be normalized. Strength
  // grows with the loss and has no upper limit: 40 gives 0.5, 100 gives 1.25.
  const Vec3 direction = damage.HitDirection == kZero ? Random::OnUnitSphere() : Normalized(damage.HitDirection);
  AddPositionForce(Owner()->VectorToLocal(direction * std::abs(damage.Delta / kFullKickDamage)) * kick.PosForce);
  AddRotationForce(Random::OnUnitSphere() * kick.RotForce);
}

void CameraPhysicsHandler::AddExplosionShake(float scale) {
  DoShake(m_CameraPhysicsPreset->CameraShakes.ExplosionShake, scale);
}

void CameraPhysicsHandler::OnShakeEvent(ShakeEventData shake) {
  // Closeness is 0 at the radius and beyond, so distant explosions start no shake; nearer ones
  // scale it by closeness.
  const float closeness = shake.ClosenessOf(Position());
  if (shake.ShakeType == ShakeType::Explosion && closeness > 0) AddExplosionShake(closeness * shake.Scale);
}

void CameraPhysicsHandler::OnPlayerRespawn() {
  PhysicsEnabled = true;
  // Motion left over from the moment of death would otherwise carry on in the new life.
  for (Spring* spring : Springs()) spring->Reset();
}

}  // namespace Brackfell
