#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Thornvale {

class PlayerCharacter;

/// Something that the player climbs by using it.
class Ladder : public engine::Component {
 public:
  engine::Vec3 top_jump_offset;  ///< Where the climber steps off at the top, in the ladder's frame.

  static void Describe(engine::Type<Ladder>& type);

  void ClimbLadder(engine::Ref<PlayerCharacter> player);

  engine::Bounds GetBounds() const;
  /// The part of the way from the ladder to the player that runs along its forward axis.
  engine::Vec3 GetOffsetDir(engine::Vec3 player_pos) const;
  bool IsSideBlocked(engine::Vec3 dir) const;
  bool IsFrontBlocked() const { return front_blocked; }
  bool IsBackBlocked() const { return back_blocked; }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  void FindBlockedSides();

  engine::Ref<engine::Collider> collide;
  bool front_blocked = false;
  bool back_blocked = false;
};

}  // namespace Thornvale
