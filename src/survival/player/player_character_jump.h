#pragma once

#include "engine/scene/component.h"

namespace Thornvale {

class PlayerCharacter;

/// Lets the player make a short jump.
class PlayerCharacterJump : public engine::Component {
 public:
  float jump_power = 10;       ///< Metres a second, upward.
  float jump_duration = 0.2F;  ///< Seconds before gravity takes over.
  engine::Event<> onJump;

  static void Describe(engine::Type<PlayerCharacterJump>& type);

  /// Only from the ground, and not while busy, riding or swimming.
  void Jump();
  bool IsJumping() const { return jump_timer > 0; }
  float GetJumpTimer() const { return jump_timer; }

 private:
  void OnCreated() override;
  void OnFrame() override;

  engine::Ref<PlayerCharacter> character;
  float jump_timer = 0;  ///< Seconds left.
};

}  // namespace Thornvale
