/*
 * Feels for the ground and for obstacles and turns what it finds into a detour. The probes run at
 * intervals and leave their findings in fields; the steering reads these each frame and swings
 * `avoid_angle`, which the movement code applies to its goal.
 */
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "survival/tools/physics_tool.h"
#include "world/creatures/character.h"
#include "world/objects/destructible.h"

namespace Thornvale {

using namespace engine;

namespace {

constexpr float kFeelerAngle = 45;  // degrees to either side
constexpr float kFeelerLengthPerHitRange = 2;
constexpr float kDetourAngle = 90;     // degrees
constexpr float kSlowestSwerve = 50;   // degrees a second
constexpr float kSwerveUrgency = 150;  // degrees a second more, right before an obstacle
constexpr float kClearlySideways = 0.5F;

}  // namespace

void Character::DetectGrounded() {
  // The probe starts half a body height above the creature's position and by default ends 0.1 m
  // below it: with a half height of 1 m it reaches down 1.1 m.
  const Vec3 center = Position() + Vec3(bounds_center_offset.x, bounds_extent.y, bounds_center_offset.z);
  const float radius = (bounds_extent.x + bounds_extent.z) / 2;
  const auto ground =
      PhysicsTool::DetectGround(Owner(), center, ground_detect_dist + bounds_extent.y, radius, ground_layer);
  ground_normal = ground ? ground->normal : kUp;
  // The normal is kept even where the slope is too steep to stand on, as FacesSteepSlope() needs
  // it.
  is_grounded = ground && Angle(ground_normal, kUp) <= slope_angle_max;
}

void Character::DetectFronted() {
  const Vec3 origin = GetDestructible()->GetCenter();
  const Vec3 ahead =
      Normalized(move_target_avoid - Position()) * kFeelerLengthPerHitRange * GetDestructible()->hit_range;
  float distance_sum = 0;
  int hits = 0;
  const auto is_blocked = [&](float degrees) {
    const auto hit = PhysicsTool::RaycastCollision(origin, AngleAxis(degrees, kUp) * ahead);
    if (!hit) return false;
    distance_sum += hit->distance;
    ++hits;
    // What it walks to is no obstacle; otherwise it would swerve off its own target.
    return !target || !hit->collider->Owner()->IsWithin(target);
  };
  is_fronted_center = is_blocked(0);
  is_fronted_left = is_blocked(-kFeelerAngle);
  is_fronted_right = is_blocked(kFeelerAngle);
  front_dist = hits > 0 ? distance_sum / static_cast<float>(hits) : 0;
}

void Character::SteerRoundObstacles() {
  if (!avoid_obstacles || direct_move) return;
  ChooseAvoidSide();
  const float goal = IsFronted() ? avoid_side * kDetourAngle : 0;
  const float nearness = IsFronted() ? 1 - front_dist / GetDestructible()->hit_range : 1;
  avoid_angle = MoveTowards(avoid_angle, goal, (kSlowestSwerve + kSwerveUrgency * nearness) * Time::Delta());
}

void Character::ChooseAvoidSide() {
  if (is_fronted_left != is_fronted_right) {
    avoid_side = is_fronted_left ? 1 : -1;
  } else if (is_fronted_left && is_fronted_center && target) {
    const Vec3 to_target = Normalized(target->Position() - Position());
    // On level ground, more than 0.5 means over 30 degrees to one side of the line ahead or
    // behind. In flight the side away from the threat counts. Otherwise the former side stays, so
    // it does not waver.
    const float sideways = Dot(is_escaping ? -to_target : to_target, Owner()->Right());
    if (std::abs(sideways) > kClearlySideways) avoid_side = Sign(sideways);
  }
}

}  // namespace Thornvale
