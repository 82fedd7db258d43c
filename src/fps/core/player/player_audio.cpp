/*
 * Turns what happens to the player into sound, and lets a nearby explosion dull the hearing for a
 * while. OnFirstFrame ties the sounds to the player's messages, activities and values; from then
 * on the class reacts to events, except for OnFrame, which brings the volume back. Footsteps and
 * falls take a path of their own: CheckGround finds what lies under the feet, and the hit goes to
 * SurfaceManager to spawn the effect. The listener volume is shared by the whole game:
 * OnShakeEvent sets it, OnFrame raises it and OnDestroyed resets it.
 */
#include "fps/core/player/player_audio.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "fps/core/bridge/scene_rules.h"
#include "fps/core/entity/player.h"
#include "fps/core/surfaces/surface_effects.h"
#include "fps/core/surfaces/surface_manager.h"
#include "fps/core/util/item_selection.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kProbeLift = 0.1F;  ///< Metres.
// Compared with a squared length, which saves the root: 0.1 stands for about 0.32 metres a second.
constexpr float kAudibleSpeedSquared = 0.1F;
constexpr float kSilentStart = 1;  ///< Seconds. Taking over the survivor's health is no reason to scream.

}  // namespace

ENGINE_REGISTER(PlayerAudio);

void PlayerAudio::PlayerMovementAudio::Describe(Type<PlayerAudio::PlayerMovementAudio>& type) {
  type.Field("JumpAudio", &PlayerAudio::PlayerMovementAudio::JumpAudio);
  type.Field("CrouchAudio", &PlayerAudio::PlayerMovementAudio::CrouchAudio);
  type.Field("ProneAudio", &PlayerAudio::PlayerMovementAudio::ProneAudio);
  type.Field("StandUpAudio", &PlayerAudio::PlayerMovementAudio::StandUpAudio);
}

void PlayerAudio::PlayerVitalsAudio::Describe(Type<PlayerAudio::PlayerVitalsAudio>& type) {
  type.Field("HurtAudio", &PlayerAudio::PlayerVitalsAudio::HurtAudio);
  type.Field("TimeBetweenScreams", &PlayerAudio::PlayerVitalsAudio::TimeBetweenScreams);
  type.Field("FallDamageAudio", &PlayerAudio::PlayerVitalsAudio::FallDamageAudio);
  type.Field("EarRingingAudio", &PlayerAudio::PlayerVitalsAudio::EarRingingAudio);
  type.Field("EarRingVolumeDecrease", &PlayerAudio::PlayerVitalsAudio::EarRingVolumeDecrease);
  type.Field("EarRingVolumeGainSpeed", &PlayerAudio::PlayerVitalsAudio::EarRingVolumeGainSpeed);
  type.Field("DeathAudio", &PlayerAudio::PlayerVitalsAudio::DeathAudio);
  type.Field("BreathingHeavyAudio", &PlayerAudio::PlayerVitalsAudio::BreathingHeavyAudio);
  type.Field("BreathingHeavyDuration", &PlayerAudio::PlayerVitalsAudio::BreathingHeavyDuration);
}

void PlayerAudio::PlayerFootstepsAudio::Describe(Type<PlayerAudio::PlayerFootstepsAudio>& type) {
  type.Field("GroundMask", &PlayerAudio::PlayerFootstepsAudio::GroundMask);
  type.Field("RaycastDistance", &PlayerAudio::PlayerFootstepsAudio::RaycastDistance);
  type.Field("FallImpactThreeshold", &PlayerAudio::PlayerFootstepsAudio::FallImpactThreeshold);
  type.Field("WalkVolume", &PlayerAudio::PlayerFootstepsAudio::WalkVolume);
  type.Field("CrouchVolume", &PlayerAudio::PlayerFootstepsAudio::CrouchVolume);
  type.Field("ProneVolume", &PlayerAudio::PlayerFootstepsAudio::ProneVolume);
  type.Field("RunVolume", &PlayerAudio::PlayerFootstepsAudio::RunVolume);
}

void PlayerAudio::Describe(Type<PlayerAudio>& type) {
  type.Field("m_AudioSource", &PlayerAudio::m_AudioSource).Required();
  type.Field("m_PlayerMovementAudio", &PlayerAudio::m_PlayerMovementAudio);
  type.Field("m_PlayerVitalsAudio", &PlayerAudio::m_PlayerVitalsAudio);
  type.Field("m_PlayerFootsteps", &PlayerAudio::m_PlayerFootsteps);
}

void PlayerAudio::OnFirstFrame() {
  // Makes a listener that plays one sound. The inner lambda refers to the SoundPlayer member
  // itself, not to the parameter, so it stays valid after this method returns, for as long as the
  // component lives. m_AudioSource is read when the sound plays, not here.
  const auto play = [this](SoundPlayer& sound) { return [this, &sound] { sound.Play(m_AudioSource); }; };
  Brackfell::Player& player = *Player();
  player.MoveCycleEnded.AddListener(this, &PlayerAudio::PlayFootstep);
  player.FallImpact.AddListener(this, &PlayerAudio::On_FallImpact);
  player.Death.AddListener(this, play(m_PlayerVitalsAudio.DeathAudio));
  player.Jump.AddStartListener(this, play(m_PlayerMovementAudio.JumpAudio));
  player.Crouch.AddStartListener(this, play(m_PlayerMovementAudio.CrouchAudio));
  player.Crouch.AddStopListener(this, play(m_PlayerMovementAudio.StandUpAudio));
  player.Prone.AddStartListener(this, play(m_PlayerMovementAudio.ProneAudio));
  player.Prone.AddStopListener(this, play(m_PlayerMovementAudio.StandUpAudio));
  player.Health.AddChangeListener(this, &PlayerAudio::OnChanged_Health);
  player.Stamina.AddChangeListener(this, &PlayerAudio::OnChanged_Stamina);
  // This event belongs to no player, so OnShakeEvent has to work out for itself how close the
  // shake was.
  ShakeManager::ShakeEvent.AddListener(this, &PlayerAudio::OnShakeEvent);
}

void PlayerAudio::OnFrame() {
  // Climbs in a straight line: from 0.6 at a gain speed of 0.2 a second, full volume is back after
  // two seconds. It runs in every frame, so a volume lowered elsewhere is drawn back to 1 as well.
  Audio::SetListenerVolume(
      MoveTowards(Audio::ListenerVolume(), 1, m_PlayerVitalsAudio.EarRingVolumeGainSpeed * Time::Delta()));
}

// Nothing in the next scene would bring the volume back.
void PlayerAudio::OnDestroyed() { Audio::SetListenerVolume(1); }

// The ray starts a little above the feet, so that a floor level with them still lies ahead of it.
// The lift uses up part of the reach: a RaycastDistance of 0.3 gets 0.2 metres below the feet.
// Empty when nothing in GroundMask is that near.
std::optional<RaycastHit> PlayerAudio::CheckGround() const {
  return Physics::Raycast({Player()->Position() + kUp * kProbeLift, kDown}, m_PlayerFootsteps.RaycastDistance,
                          m_PlayerFootsteps.GroundMask, Triggers::kIgnore);
}

float PlayerAudio::StepVolume() const {
  if (Player()->Crouch.Active()) return m_PlayerFootsteps.CrouchVolume;
  if (Player()->Prone.Active()) return m_PlayerFootsteps.ProneVolume;
  return Player()->Run.Active() ? m_PlayerFootsteps.RunVolume : m_PlayerFootsteps.WalkVolume;
}

// Answers MoveCycleEnded, which PlayerMovement sends by the distance the player means to cover.
// The speed tested here is the one the capsule really reached, so walking against a wall goes on
// ending cycles but makes no steps.
void PlayerAudio::PlayFootstep() {
  if (LengthSquared(Player()->Velocity.Get()) <= kAudibleSpeedSquared) return;
  const auto kind = Player()->Run.Active() ? SurfaceEffects::HardFootstep : SurfaceEffects::SoftFootstep;
  if (const auto ground = CheckGround()) SurfaceManager::SpawnEffect(*ground, kind, StepVolume());
}

void PlayerAudio::On_FallImpact(float fallImpactSpeed) {
  // PlayerMovement reports each landing, even from a kerb; the threshold keeps the small ones
  // silent.
  if (std::abs(fallImpactSpeed) < m_PlayerFootsteps.FallImpactThreeshold) return;
  if (const auto ground = CheckGround()) SurfaceManager::SpawnEffect(*ground, SurfaceEffects::FallImpact, 1);
  if (Player()->Health.PrevVal() > Player()->Health.Get()) {
    m_PlayerVitalsAudio.FallDamageAudio.Play(ItemSelection::Method::Random, m_AudioSource);
  }
}

void PlayerAudio::OnChanged_Health(float health) {
  // Gains are silent, and so are losses that follow too soon on the last one that got past this
  // line.
  if (health >= Player()->Health.PrevVal() || Time::Now() <= m_NextTimeCanScream) return;
  if (SceneRules::CombatTime() > kSilentStart) m_PlayerVitalsAudio.HurtAudio.Play(m_AudioSource);
  // The wait begins even if the scream was held back by the silent start. With two seconds between
  // screams, a silent loss at 10 keeps later ones quiet up to and including 12.
  m_NextTimeCanScream = Time::Now() + m_PlayerVitalsAudio.TimeBetweenScreams;
}

void PlayerAudio::OnChanged_Stamina(float stamina) {
  // Only complete exhaustion counts. The last breath starts at minus infinity, so the first
  // exhaustion passes whatever the duration.
  if (stamina != 0 || Time::Now() - m_LastHeavyBreathTime <= m_PlayerVitalsAudio.BreathingHeavyDuration) return;
  m_LastHeavyBreathTime = Time::Now();
  m_PlayerVitalsAudio.BreathingHeavyAudio.Play(m_AudioSource);
}

void PlayerAudio::OnShakeEvent(ShakeEventData shake) {
  if (shake.ShakeType != ShakeType::Explosion) return;
  const float closeness = shake.ClosenessOf(Player()->Position());
  // The closer the blast, the quieter the world: a decrease of 0.8 at a closeness of 0.5 leaves a
  // volume of 0.6. OnFrame starts to raise it again in the next frame.
  Audio::SetListenerVolume(1 - m_PlayerVitalsAudio.EarRingVolumeDecrease * closeness);
  m_PlayerVitalsAudio.EarRingingAudio.Play(m_AudioSource, closeness);
}

}  // namespace Brackfell
