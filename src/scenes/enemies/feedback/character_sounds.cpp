/*
 * Plays the clips that belong to a body's events, at the body or at the point of the hit. Landings
 * and cries of pain take turns through the base class, and footsteps and jumps need a living body.
 * The two cries come after a short delay, so that they follow the blow.
 */
#include "scenes/enemies/feedback/character_sounds.h"

#include "data/tools/audio_play_object.h"
#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"
#include "scenes/enemies/body/hit.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kDeathCryDelay = 0.3F;  ///< Seconds.
constexpr float kHurtCryDelay = 0.1F;

}  // namespace

ENGINE_REGISTER(CharacterSounds);

void CharacterSounds::Describe(Type<CharacterSounds>& type) {
  type.Base<CharacterFeedback>();
  type.Field("Footstep", &CharacterSounds::Footstep);
  type.Field("Death", &CharacterSounds::Death);
  type.Field("Jump", &CharacterSounds::Jump);
  type.Field("Land", &CharacterSounds::Land);
  type.Field("Block", &CharacterSounds::Block);
  type.Field("Hurt", &CharacterSounds::Hurt);
  type.Field("Hit", &CharacterSounds::Hit);
  type.Field("BigHit", &CharacterSounds::BigHit);
}

void CharacterSounds::OnLand() {
  if (TakeLandTurn()) AudioPlayObject::Play(Land, Position());
}

void CharacterSounds::OnFootstep(Vec3 position) {
  if (IsAlive()) AudioPlayObject::Play(Footstep, position);
}

void CharacterSounds::OnJump() {
  if (IsAlive()) AudioPlayObject::Play(Jump, Position());
}

void CharacterSounds::OnDead() {
  // The position is read when the delay ends, so the cry comes from where the body is by then.
  After(kDeathCryDelay, [this] { AudioPlayObject::Play(Death, Position()); });
}

void CharacterSounds::OnBlock(const Mirelock::Hit& hit) { AudioPlayObject::Play(Block, hit.Position); }

void CharacterSounds::OnTakenHit(const Mirelock::Hit& hit) {
  // The point is copied into the callback, because the reference to the hit need not outlive this
  // call.
  if (TakeHurtTurn()) After(kHurtCryDelay, [this, where = hit.Position] { AudioPlayObject::Play(Hurt, where); });
  // This needs no living body, so blows to a corpse are still heard. With no BigHit clips, heavy
  // hits use Hit.
  AudioPlayObject::Play(!BigHit.empty() && hit.Damage >= BigDamageThreshold ? BigHit : Hit, hit.Position);
}

}  // namespace Mirelock
