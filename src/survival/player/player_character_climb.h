#pragma once

#include "engine/scene/component.h"

namespace Thornvale {

class Ladder;
class PlayerCharacter;

/// Lets the player climb ladders, by keys or by tapping above or below.
class PlayerCharacterClimb : public engine::Component {
 public:
  float climb_speed = 2;      ///< Metres a second.
  float climb_offset = 0.5F;  ///< Metres from the ladder's axis.

  static void Describe(engine::Type<PlayerCharacterClimb>& type);

  void Climb(engine::Ref<Ladder> ladder);
  /// Lets go where the climber is.
  void StopClimb();
  /// Steps over the ladder's top.
  void StopClimbTop();
  /// Climbs to a little beyond the point's height.
  void OnClickFloor(engine::Vec3 pos);
  bool IsClimbing() const { return climbing; }
  bool IsMoving() const;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Vec3 FindClimbVelocity();
  void HoldOnLadder();
  void LeaveIfDue();

  engine::Ref<PlayerCharacter> character;
  engine::Ref<Ladder> climb_ladder;
  bool climbing = false;
  engine::Vec3 move_vect;       ///< This frame's velocity.
  engine::Vec3 current_offset;  ///< From the ladder to the climber.
  bool auto_move = false;       ///< Climbing toward `auto_move_height`.
  float auto_move_height = 0;
  float climb_timer = 0;  ///< Seconds since a climb began or ended.
};

}  // namespace Thornvale
