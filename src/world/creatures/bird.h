#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace Thornvale {

class Character;
class Destructible;

/// What a bird is doing.
enum class BirdState { Sit = 0, Fly = 2, FlyDown = 4, Alerted = 5, Dead = 10 };

/// A bird that sits on the ground, flies out of sight when startled or bored, and lands again near where it began. It
/// can be hit only while it sits.
class Bird : public engine::Component {
 public:
  float wander_radius = 10;    ///< Metres.
  float fly_duration = 20;     ///< Seconds.
  float sit_duration = 20;     ///< Seconds.
  float detect_range = 5;      ///< Metres.
  float detect_angle = 360;    ///< Degrees, the whole cone.
  float detect_360_range = 1;  ///< Metres within which the cone does not matter.
  float reaction_time = 0.2F;  ///< Seconds from noticing to taking off.
  engine::Ref<engine::Animator> sit_model;
  engine::Ref<engine::Animator> fly_model;

  static void Describe(engine::Type<Bird>& type);

  void FlyAway();
  /// Starts down to a spot near its start, if there is ground at the one that it draws.
  void StopFly();
  void Land();
  void StopMoving();
  void DetectThreat();
  /// The ground under a random point of the square around `pos`.
  std::optional<engine::Vec3> FindGroundPosition(engine::Vec3 pos, float radius) const;
  BirdState GetState() const { return state; }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void FlyTo(engine::Vec3 target_pos, BirdState flight);
  void ShowFlying(bool flying);
  void SetCollidersEnabled(bool enabled);
  bool SeesPlayer() const;
  bool IsNearHunter() const;
  void OnDeath();

  engine::Ref<Character> character;
  engine::Ref<Destructible> destruct;
  std::vector<engine::Ref<engine::Collider>> colliders;
  BirdState state = BirdState::Sit;
  float state_timer = 0;
  engine::Vec3 start_pos;
  float update_timer = 0;
};

}  // namespace Thornvale
