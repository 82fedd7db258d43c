/*
 * Seats the player on a mount and hands movement over to it until the ride ends. RideAnimal
 * switches off the character's own movement and collider, and StopRide must switch both back on.
 * In between, the pose is copied from the mount in the frame hook and again in the late one.
 */
#include "survival/player/player_character_ride.h"

#include "engine/prelude.h"
#include "survival/controls/player_controls.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "world/creatures/animal_ride.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kMountRange = 2;  ///< Metres.

}  // namespace

ENGINE_REGISTER(PlayerCharacterRide);

void PlayerCharacterRide::OnCreated() { character = GetComponent<PlayerCharacter>(); }

void PlayerCharacterRide::RideAnimal(Ref<AnimalRide> animal) {
  // Riding disables movement, so this also refuses a second mount during a ride. RideNearest
  // relies on the null check when no animal is in range.
  if (!animal || !character->IsMovementEnabled()) return;
  is_riding = true;
  riding_animal = animal;
  character->SetBusy(true);
  character->StopMove();
  character->DisableMovement();
  character->DisableCollider();
  SitOnMount();
  animal->SetRider(character);
}

void PlayerCharacterRide::RideNearest() { RideAnimal(AnimalRide::GetNearest(Position(), kMountRange)); }

void PlayerCharacterRide::StopRide() {
  if (!is_riding) return;
  // The mount may already be gone, yet the character still has to be released below.
  if (riding_animal) riding_animal->StopRide();
  is_riding = false;
  riding_animal = nullptr;
  character->SetBusy(false);
  character->EnableMovement();
  character->EnableCollider();
}

void PlayerCharacterRide::OnFrame() {
  if (!is_riding || TheGame::Get()->IsPaused() || character->IsDead()) return;
  // Checked before SitOnMount, which reads the mount without a check of its own.
  if (!riding_animal || riding_animal->IsDead()) {
    StopRide();
    return;
  }

  SitOnMount();
  const Ref<PlayerControls> keys = PlayerControls::Get(character->player_id);
  if (character->IsControlsEnabled() && (keys->IsPressJump() || keys->IsPressAction() || keys->IsPressUICancel()))
    StopRide();
}

void PlayerCharacterRide::OnLateFrame() {
  // The mount's gait has moved the seat since the frame hooks.
  if (riding_animal) SitOnMount();
}

void PlayerCharacterRide::SitOnMount() {
  const Vec3 forward = riding_animal->Forward();
  Owner()->SetPose(riding_animal->GetRideRoot(), LookRotation(forward));
  character->FaceTorward(Position() + forward);
}

}  // namespace Thornvale
