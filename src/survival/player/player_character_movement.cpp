// PlayerCharacter: walking, falling and turning.

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "survival/camera/the_camera.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "survival/tools/nav_mesh_tool.h"
#include "survival/tools/physics_tool.h"
#include "survival_ui/the_ui.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kWalkDelay = 0.02F;        ///< Seconds before a walk sets off.
constexpr float kBrakingRate = 10;         ///< Metres a second for each metre that is left.
constexpr float kCornerReach = 0.2F;       ///< Metres.
constexpr float kRetargetDistance = 1;     ///< Metres that a followed object may stray before the path is redone.
constexpr float kStuckGrace = 1;           ///< Seconds at the start of a walk.
constexpr float kStuckStep = 0.02F;        ///< Metres a physics step.
constexpr float kProbeRadiusShare = 0.9F;  ///< Keeps the ground probe's rays clear of walls.
constexpr float kLeastFacingDistance = 0.01F;

}  // namespace

// Drops any followed or attacked target first; otherwise UpdateAutoMoveTarget could steer the walk
// back to it.
void PlayerCharacter::MoveTo(Vec3 pos) {
  if (TheUI::m_禁止移动) return;
  StopAutoMove();
  StartWalk(pos);
}

// Changes the goal of a walk without restarting its timer, so there is no new start delay. No path
// is requested; the walk heads straight for pos.
void PlayerCharacter::UpdateMoveTo(Vec3 pos) {
  StopAutoMove();
  AimWalk(pos);
}

// Leaves the targets alone. Until a path arrives, path_found is false and the walk goes straight
// at the goal.
void PlayerCharacter::AimWalk(Vec3 pos) {
  auto_move = true;
  auto_move_pos = auto_move_pos_next = pos;
  auto_move_drop = -1;
  auto_move_drop_inventory = nullptr;
  path_found = false;
}

// AimWalk has to come first: it sets the goal that CalculateNavmesh reads and clears path_found
// before an answer can set it.
void PlayerCharacter::StartWalk(Vec3 pos) {
  AimWalk(pos);
  auto_move_timer = 0;
  CalculateNavmesh();
}

void PlayerCharacter::StopAutoMove() {
  auto_move = false;
  auto_move_target = nullptr;
  auto_move_attack = nullptr;
  auto_move_drop_inventory = nullptr;
}

void PlayerCharacter::StopMove() {
  StopAutoMove();
  move = kZero;
  rigid->SetVelocity(kZero);
}

void PlayerCharacter::ResumeAutoMove() {
  // Works only while a target is remembered, as after GiveUpIfStuck. StopAutoMove forgets the
  // targets, leaving nothing to resume.
  if (auto_move_target || auto_move_attack) auto_move = true;
}

Ref<SceneObject> PlayerCharacter::GetAutoTarget() const {
  if (auto_move_attack) return auto_move_attack->Owner();
  if (auto_move_target && auto_move_target->type == SelectableType::Interact) return auto_move_target->Owner();
  return nullptr;
}

void PlayerCharacter::FaceTorward(Vec3 pos) {
  const Vec3 way = Flat(pos - Position());
  // Closer points give no usable direction, so the old facing is kept. Turn then rotates the body
  // towards it gradually.
  if (Length(way) > kLeastFacingDistance) facing = Normalized(way);
}

void PlayerCharacter::FaceFront() { FaceTorward(Position() + TheCamera::Get()->GetFacingFront()); }

// The order matters: the ground is probed before the direction is worked out from it, and Turn
// uses the new move.
void PlayerCharacter::OnPhysicsStep() {
  if (TheGame::Get()->IsPaused()) return;

  UpdateAutoMoveTarget();
  DetectGrounded();
  move = Lerp(move, FindMovementDirection(), move_accel * Time::Delta());
  rigid->SetVelocity(move);
  Turn();
  GiveUpIfStuck();
}

void PlayerCharacter::UpdateAutoMoveTarget() {
  if (!auto_move || !IsMovementEnabled()) return;

  const Ref<SceneObject> followed = GetAutoTarget();
  if (followed && Distance(followed->Position(), auto_move_pos) > kRetargetDistance) {
    auto_move_pos = auto_move_pos_next = followed->Position();
    CalculateNavmesh();
  }
  if (use_navmesh && path_found && path_index < nav_paths.size()) {
    auto_move_pos_next = nav_paths[path_index];
    // Height is ignored here. After the last corner the index equals the size, and that corner
    // stays the next point.
    if (Length(Flat(auto_move_pos_next - Position())) < kCornerReach) ++path_index;
  }
}

void PlayerCharacter::CalculateNavmesh() {
  if (!use_navmesh) return;
  NavMeshTool::CalculatePath(Position(), auto_move_pos, kWalkableArea,
                             [this](const NavMeshToolPath& path) { FinishCalculateNavmesh(path); });
}

void PlayerCharacter::FinishCalculateNavmesh(const NavMeshToolPath& path) {
  path_found = path.success;
  nav_paths = path.path;
  path_index = 0;
}

void PlayerCharacter::DetectGrounded() {
  const auto ground = PhysicsTool::DetectGround(Owner(), GetColliderCenter(), GetColliderHeightRadius(),
                                                GetColliderRadius() * kProbeRadiusShare, ground_layer);
  ground_normal = ground ? ground->normal : kUp;
  // Ground steeper than slope_angle_max does not count, so gravity keeps pulling the character
  // down there.
  is_grounded = ground && Angle(ground_normal, kUp) <= slope_angle_max;
}

Vec3 PlayerCharacter::FindMovementDirection() {
  if (!IsMovementEnabled()) return kZero;
  auto_move_timer += Time::Delta();
  return WithGravity(WalkVelocity());
}

Vec3 PlayerCharacter::WalkVelocity() const {
  if (is_busy) return kZero;
  if (!auto_move) return IsControlsEnabled() ? controls_move * GetMoveSpeed() : kZero;
  if (auto_move_timer <= kWalkDelay) return kZero;

  // Measured to the final goal, not the next corner, so the walk does not brake at each corner.
  const float remaining = std::min(Distance(Position(), auto_move_pos), 1.0F);
  const Vec3 heading = Flat(Normalized(auto_move_pos_next - Position())) * remaining;
  // On level ground with a move speed of 4, braking begins 0.4 metres from the goal; at 0.3 metres
  // the speed is 3.
  return Normalized(heading) * std::min(GetMoveSpeed(), kBrakingRate * Length(heading));
}

Vec3 PlayerCharacter::WithGravity(Vec3 velocity) {
  if (IsJumping()) return velocity + fall_vect;
  // Tilts the walk along the slope but keeps its speed.
  if (is_grounded) return Normalized(ProjectOnPlane(Normalized(velocity), ground_normal)) * Length(velocity);

  // Starts from the vector a jump left behind, so the upward push fades before the fall begins.
  fall_vect = MoveTowards(fall_vect, kDown * fall_speed, fall_gravity * Time::Delta());
  return velocity + fall_vect;
}

void PlayerCharacter::Turn() {
  if (IsMovementEnabled() && IsMoving()) facing = Normalized(Flat(move));
  rigid->MoveRotation(RotateTowards(Rotation(), LookRotation(facing), rotate_speed * Time::Delta()));
}

void PlayerCharacter::GiveUpIfStuck() {
  move_average = MoveTowards(move_average, Position() - prev_pos, Time::Delta());
  prev_pos = Position();
  // Being held up, as at the water's edge, is not being stuck: the walk sets off afresh afterwards.
  if (is_busy) auto_move_timer = 0;
  // Clears only auto_move, so ResumeAutoMove can pick up a remembered target again.
  if (Length(move_average) < kStuckStep && auto_move_timer > kStuckGrace) auto_move = false;
}

}  // namespace Thornvale
