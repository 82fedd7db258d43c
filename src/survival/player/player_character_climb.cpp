/*
 * Moves the player along a ladder in place of normal movement. Climb switches that movement off
 * and fixes the side; each frame then finds a vertical velocity from keys or a tap, applies it,
 * pulls the player back to the ladder's axis and checks whether to get off. StopClimb gives
 * movement back, so every way off the ladder has to pass through it.
 */
#include "survival/player/player_character_climb.h"

#include "engine/prelude.h"
#include "survival/controls/player_controls.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "world/objects/ladder.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kSettleTime = 0.5F;  ///< Seconds before a climb that began or ended can end or begin again.
constexpr float kLeastInput = 0.1F;
constexpr float kLeastSpeed = 0.1F;   ///< Metres a second.
constexpr float kHeightReach = 0.1F;  ///< Metres.
constexpr float kTapOvershoot = 1;    ///< Metres beyond a tap, so that one on the platform or the ground gets off.

}  // namespace

ENGINE_REGISTER(PlayerCharacterClimb);

void PlayerCharacterClimb::Describe(Type<PlayerCharacterClimb>& type) {
  type.Field("climb_speed", &PlayerCharacterClimb::climb_speed);
  type.Field("climb_offset", &PlayerCharacterClimb::climb_offset);
}

void PlayerCharacterClimb::OnCreated() { character = GetComponent<PlayerCharacter>(); }

void PlayerCharacterClimb::OnFirstFrame() {
  PlayerControlsMouse::Get()->onClickFloor.Add(this, &PlayerCharacterClimb::OnClickFloor);
}

bool PlayerCharacterClimb::IsMoving() const { return Length(move_vect) > kLeastSpeed; }

void PlayerCharacterClimb::Climb(Ref<Ladder> ladder) {
  if (!ladder || !character->IsMovementEnabled() || climb_timer <= kSettleTime) return;
  climb_ladder = ladder;
  character->StopMove();
  character->DisableMovement();

  Vec3 side = ladder->GetOffsetDir(Position());
  // Changes to the far side only if that one is free; with both blocked, the near side stays.
  if (ladder->IsSideBlocked(side) && !ladder->IsSideBlocked(-side)) side = -side;
  current_offset = Normalized(side) * climb_offset;
  HoldOnLadder();
  Owner()->SetForward(-current_offset);

  climb_timer = 0;
  climbing = true;
  auto_move = false;
}

void PlayerCharacterClimb::OnClickFloor(Vec3 pos) {
  if (!climbing) return;
  auto_move = true;
  auto_move_height = pos.y;
  // At height 2, a tap at 5 aims for 6 and a tap at 0 aims for -1. A tap at the climber's own
  // height gets no overshoot and causes no movement.
  if (pos.y != Position().y) auto_move_height += Sign(pos.y - Position().y) * kTapOvershoot;
}

void PlayerCharacterClimb::OnFrame() {
  // Also runs off the ladder, because Climb waits for it to pass the settle time.
  climb_timer += Time::Delta();
  if (!climbing) return;
  // The ladder can vanish during a climb; without this the player's movement would stay switched
  // off.
  if (!climb_ladder) {
    StopClimb();
    return;
  }
  // A pause holds the climber where it is: keys pressed in a menu or through a script do not let go of the ladder.
  if (TheGame::Get()->IsPaused() || character->IsDead()) {
    move_vect = kZero;
    return;
  }

  move_vect = FindClimbVelocity();
  Owner()->Translate(move_vect * Time::Delta());
  HoldOnLadder();
  LeaveIfDue();
}

Vec3 PlayerCharacterClimb::FindClimbVelocity() {
  const Vec2 input = PlayerControls::Get(character->player_id)->GetMove();
  if (Length(input) > kLeastInput) {
    // Keys overrule a tap for good. Sideways input does so too, though only the vertical part
    // moves the climber.
    auto_move = false;
    return kUp * input.y * climb_speed;
  }
  const float gap = auto_move_height - Position().y;
  // Stops within 0.1 metres of the target, so that the climber does not swing around it.
  return auto_move && std::abs(gap) > kHeightReach ? kUp * Sign(gap) * climb_speed : kZero;
}

void PlayerCharacterClimb::HoldOnLadder() {
  const Vec3 axis = climb_ladder->Position();
  // Only the height is free; the other two coordinates are set anew from the ladder each frame, so
  // no drift can build up.
  Owner()->SetPosition(Vec3(axis.x, Position().y, axis.z) + Flat(current_offset));
  character->FaceTorward(Position() - current_offset);
}

void PlayerCharacterClimb::LeaveIfDue() {
  const Ref<PlayerControls> keys = PlayerControls::Get(character->player_id);
  const Bounds bounds = climb_ladder->GetBounds();
  // The delay keeps the key press that began the climb from ending it at once.
  const bool lets_go = (keys->IsPressAction() || keys->IsPressJump()) && climb_timer > kSettleTime;
  const bool at_foot = character->IsGrounded() || Position().y < bounds.min.y;

  // Standing at the foot is not enough: a climb usually starts there, so the climber must also be
  // moving down. The top likewise asks for upward movement.
  if (lets_go || (at_foot && move_vect.y < -kLeastSpeed)) {
    StopClimb();
  } else if (Position().y > bounds.max.y && move_vect.y > kLeastSpeed) {
    StopClimbTop();
  }
}

void PlayerCharacterClimb::StopClimb() {
  if (!climbing) return;
  climb_ladder = nullptr;
  character->EnableMovement();
  character->StopMove();
  // Still uses current_offset, which outlives the cleared ladder reference.
  character->FaceTorward(Position() - current_offset);
  climb_timer = 0;
  climbing = false;
  auto_move = false;
}

void PlayerCharacterClimb::StopClimbTop() {
  if (!climbing || !climb_ladder) return;
  // Worked out before StopClimb, which clears the ladder. The offset is turned to point from the
  // climber's side across the ladder.
  const Vec3 step = LookRotation(-climb_ladder->GetOffsetDir(Position())) * climb_ladder->top_jump_offset;
  StopClimb();
  Owner()->Translate(step);
}

}  // namespace Thornvale
