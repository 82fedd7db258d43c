/*
 * Turns orders into motion. An order drops the old targets and stores the new goal; each frame
 * moves that goal along with its target, and each physics step picks the point to steer at, blends
 * the velocity, turns the body and checks whether it is stuck. `move_target` is where it wants to
 * end up, `move_target_avoid` where it heads right now; the two differ on a detour or a path.
 */
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "survival/tools/nav_mesh_tool.h"
#include "world/creatures/character.h"
#include "world/objects/world_helpers.h"

namespace Thornvale {

using namespace engine;

namespace {

constexpr float kAcceleration = 10;        // share of the gap to the wanted velocity that is closed in a second
constexpr float kSlowingDistance = 1;      // metres
constexpr float kFlightStride = 4;         // metres ahead that a fleeing creature aims
constexpr float kHaltShareOfReach = 0.8F;  // an attacker comes this near, so that a step back does not save its victim
constexpr float kMinTurnDistance = 0.01F;  // metres
constexpr float kMinFallSpeed = 0.01F;     // metres a second
constexpr float kUphillDot = -0.1F;
constexpr float kPathInterval = 0.5F;  // seconds
constexpr float kPathDriftDot = 0.7F;  // about 45 degrees between the path's end and the move target
constexpr float kAverageRate = 2;      // metres a second by which `move_average` may change
constexpr float kStuckShareOfSpeed = 0.25F;
constexpr float kStuckTime = 0.5F;  // seconds

}  // namespace

void Character::SetOut(Vec3 destination, Ref<SceneObject> new_target, Course course) {
  ClearTargets();
  target = new_target;
  move_target = destination;
  if (!target) move_target_avoid = destination;
  is_moving = true;
  is_escaping = course == Course::kFlight;
  direct_move = course == Course::kDirect;
  stuck_timer = 0;
  // Comes last, because the path is asked for from the `move_target` set above. A request within
  // half a second of the last answer is dropped.
  if (course == Course::kSteered) CalculateNavmesh();
}

void Character::ClearTargets() {
  target = nullptr;
  attack_target = nullptr;
  attack_player = nullptr;
}

void Character::MoveTo(Vec3 pos) { SetOut(pos, nullptr, Course::kSteered); }

void Character::DirectMoveTo(Vec3 pos) { SetOut(pos, nullptr, Course::kDirect); }

void Character::DirectMoveToward(Vec3 dir) { DirectMoveTo(Position() + Normalized(dir)); }

void Character::Follow(Ref<SceneObject> leader) {
  if (leader) SetOut(leader->Position(), leader, Course::kSteered);
}

void Character::Escape(Ref<SceneObject> threat) {
  if (threat) SetOut(Position() - (threat->Position() - Position()), threat, Course::kFlight);
}

void Character::Stop() {
  ClearTargets();
  StopMove();
  is_attacking = false;
  direct_move = false;
  stuck_timer = 0;
}

void Character::StopMove() {
  move_target = Position();
  // The stored velocity has to go too, or the next physics step would blend on from it.
  moving = kZero;
  rigid->SetVelocity(kZero);
  is_moving = false;
}

void Character::FaceTorward(Vec3 pos) {
  const Vec3 offset = Flat(pos - Position());
  if (Length(offset) > kMinTurnDistance) facing = Normalized(offset);
}

bool Character::IsMoving() const { return is_moving && Length(Flat(moving)) > moving_threshold; }

float Character::HaltDistance() const { return kHaltShareOfReach * GetAttackTargetHitRange(); }

void Character::TrackTarget() {
  if (!target || is_attacking) return;
  const Vec3 offset = Flat(target->Position() - Position());
  if (is_escaping) {
    // The goal is set 4 m ahead anew each frame, so a flight has no arrival and goes on until
    // another order or a stop.
    move_target = Position() - Normalized(offset) * kFlightStride;
  } else if (is_moving) {
    move_target = target->Position();
    const bool arrived = GetAttackTarget() ? Length(offset) < HaltDistance() : HasReachedMoveTarget(follow_distance);
    if (!arrived) return;
    move_target = Position();
    // The target is kept, but nothing here sets out again: an attacker is restarted by
    // UpdateAttack(), a follower needs a new Follow().
    is_moving = false;
  }
}

void Character::OnPhysicsStep() {
  if (!move_enabled || IsBeingPlaced()) return;
  if (IsGamePaused()) {
    rigid->SetVelocity(kZero);
    return;
  }
  UpdateMoveTarget();
  // A step of 0.02 s closes a fifth of the gap: from rest towards 2 m/s it reaches 0.4, then 0.72.
  moving = Lerp(moving, FindMoveDirection(), kAcceleration * Time::Delta());
  rigid->SetVelocity(moving);
  Turn();
  DetectStuck();
}

void Character::UpdateMoveTarget() {
  if (IsDead()) return;
  move_target_avoid = move_target;
  if (!is_moving || direct_move) return;
  if (use_navmesh) {
    FollowPath();
  } else if (avoid_obstacles && !HasReachedMoveTarget(kSlowingDistance)) {
    // Skipped in the last metre, where a detour could carry it round its goal instead of to it.
    move_target_avoid = FindAvoidMoveTarget();
  }
}

void Character::FollowPath() {
  if (follow_path && path_index < nav_paths.size()) {
    move_target_avoid = nav_paths[path_index];
    if (Length(Flat(move_target_avoid - Position())) < ArrivalDistance()) ++path_index;
  }
  // Compares directions, not places: a far goal may shift a little without a new path, while one
  // that has gone from north to east gives 0 and asks for one.
  const float agreement = Dot(Normalized(path_destination - Position()), Normalized(move_target - Position()));
  if (agreement < kPathDriftDot) CalculateNavmesh();
}

void Character::CalculateNavmesh() {
  if (!use_navmesh || navmesh_timer <= kPathInterval) return;
  NavMeshTool::CalculatePath(Position(), move_target, kWalkableArea,
                             [this](const NavMeshToolPath& path) { FinishCalculateNavmesh(path); });
  path_destination = move_target;
}

void Character::FinishCalculateNavmesh(const NavMeshToolPath& path) {
  follow_path = path.success;
  nav_paths = path.path;
  path_index = 0;
  navmesh_timer = 0;
}

Vec3 Character::FindAvoidMoveTarget() const {
  return Position() + AngleAxis(avoid_angle, kUp) * (move_target - Position());
}

bool Character::Falls() const { return fall_speed >= kMinFallSpeed; }

// The dot product is negative uphill. On a slope of 50 degrees it is about -0.77 straight up,
// which stops the creature, and 0.77 straight down, which does not.
bool Character::FacesSteepSlope() const {
  return Falls() && Dot(Forward(), ground_normal) < kUphillDot && Angle(ground_normal, kUp) > slope_angle_max;
}

Vec3 Character::FindMoveDirection() const {
  Vec3 velocity = kZero;
  if (is_moving && !IsDead() && !FacesSteepSlope()) {
    // Measured to the final goal, so it does not slow down at each point of a path; half a metre
    // away gives half speed.
    const float pace = std::min(1.0F, Distance(Position(), move_target) / kSlowingDistance);
    velocity = Normalized(move_target_avoid - Position()) * pace * move_speed;
  }
  if (!Falls()) return velocity;
  if (!is_grounded) return velocity + kDown * fall_speed;
  velocity.y = std::max(velocity.y, 0.0F);
  // Projection shortens the vector, so the length is put back: 2 m/s stays 2 on a 30 degree slope
  // instead of 1.73.
  return Normalized(ProjectOnPlane(Normalized(velocity), ground_normal)) * Length(velocity);
}

void Character::Turn() {
  // Below the moving threshold the heading is kept, so FaceTorward() can turn a standing creature.
  if (IsMoving() && !IsDead()) facing = Normalized(Flat(moving));
  rigid->MoveRotation(RotateTowards(Rotation(), LookRotation(facing), rotate_speed * Time::Delta()));
}

void Character::DetectStuck() {
  const float step = Time::Delta();
  move_average = MoveTowards(move_average, Position() - prev_pos, kAverageRate * step);
  prev_pos = Position();
  // At 2 m/s and steps of 0.02 s it should cover 0.04 m a step; below 0.01 it counts as held up.
  // The timer runs back at the same rate once it moves freely, so a short hitch does not make it
  // stuck.
  const bool held_up = is_moving && Length(move_average) < move_speed * step * kStuckShareOfSpeed;
  stuck_timer = std::max(0.0F, stuck_timer + (held_up ? step : -step));
  is_stuck = is_moving && stuck_timer > kStuckTime;
}

}  // namespace Thornvale
