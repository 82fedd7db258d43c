/*
 * Starts a jump by giving the character an upward fall vector and running a short timer, during
 * which the movement code applies that vector without gravity.
 */
#include "survival/player/player_character_jump.h"

#include "engine/prelude.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(PlayerCharacterJump);

void PlayerCharacterJump::Describe(Type<PlayerCharacterJump>& type) {
  type.Field("jump_power", &PlayerCharacterJump::jump_power);
  type.Field("jump_duration", &PlayerCharacterJump::jump_duration);
  type.Field("onJump", &PlayerCharacterJump::onJump);
}

void PlayerCharacterJump::OnCreated() { character = GetComponent<PlayerCharacter>(); }

void PlayerCharacterJump::OnFrame() {
  // Freezes during a pause. The timer may sink below zero, as IsJumping only asks whether it is
  // positive.
  if (!TheGame::Get()->IsPaused() && !character->IsDead()) jump_timer -= Time::Delta();
}

void PlayerCharacterJump::Jump() {
  if (IsJumping() || !character->IsGrounded()) return;
  if (character->IsBusy() || character->IsRiding() || character->IsSwimming()) return;
  // With the defaults this aims at 10 metres a second for 0.2 seconds, so at most 2 metres before
  // gravity sets in.
  character->SetFallVect(kUp * jump_power);
  jump_timer = jump_duration;
  onJump.Invoke();
}

}  // namespace Thornvale
