/*
 * Turns the events of a body into short-lived copies of effect templates. The handlers pick a
 * template and a place, and Spawn does the rest, so an event whose template is empty shows
 * nothing. The base class decides whether a landing or a cry of pain may show yet. Footsteps,
 * jumps and hit bursts end with the body's life, while death, resurrection and blocks show
 * regardless.
 */
#include "scenes/enemies/feedback/character_effects.h"

#include "engine/prelude.h"
#include "scenes/enemies/body/hit.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kLifetime = 3;  ///< Seconds.

void Spawn(Ref<SceneObject> effect, Vec3 position) {
  if (!effect) return;
  const Ref<SceneObject> copy = Instantiate(effect, position, kIdentity);
  // The template may be inactive, and its copy must not be.
  copy->SetActive(true);
  Destroy(copy, kLifetime);
}

}  // namespace

ENGINE_REGISTER(CharacterEffects);

void CharacterEffects::Describe(Type<CharacterEffects>& type) {
  type.Base<CharacterFeedback>();
  type.Field("Step", &CharacterEffects::Step);
  type.Field("Land", &CharacterEffects::Land);
  type.Field("Death", &CharacterEffects::Death);
  type.Field("Resurrection", &CharacterEffects::Resurrection);
  type.Field("Jump", &CharacterEffects::Jump);
  type.Field("Hurt", &CharacterEffects::Hurt);
  type.Field("Block", &CharacterEffects::Block);
  type.Field("Hit", &CharacterEffects::Hit);
  type.Field("BigHit", &CharacterEffects::BigHit);
}

void CharacterEffects::OnLand() {
  if (TakeLandTurn()) Spawn(Land, Position());
}

void CharacterEffects::OnFootstep(Vec3 position) {
  if (IsAlive()) Spawn(Step, position);
}

void CharacterEffects::OnJump() {
  if (IsAlive()) Spawn(Jump, Position());
}

void CharacterEffects::OnDead() { Spawn(Death, Position()); }

void CharacterEffects::OnResurrect() { Spawn(Resurrection, Position()); }

void CharacterEffects::OnBlock(const Mirelock::Hit& hit) { Spawn(Block, hit.Position); }

void CharacterEffects::OnTakenHit(const Mirelock::Hit& hit) {
  if (TakeHurtTurn()) Spawn(Hurt, hit.Position);
  // Without a BigHit template, heavy hits fall back to Hit. At the default threshold of 50, damage
  // of 50 shows BigHit and 49 shows Hit.
  if (IsAlive()) Spawn(BigHit && hit.Damage >= BigDamageThreshold ? BigHit : Hit, hit.Position);
}

}  // namespace Mirelock
