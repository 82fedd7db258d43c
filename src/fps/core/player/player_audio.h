#pragma once

#include <optional>

#include "engine/core/layers.h"
#include "engine/physics/physics.h"
#include "fps/core/camera/camera_shake.h"
#include "fps/core/effects/sound_player.h"
#include "fps/core/entity/player_component.h"

namespace engine {
class AudioSource;
}

namespace Brackfell {

/// The sounds of the player's body: steps, effort, pain, and ears that ring after a blast.
class PlayerAudio : public PlayerComponent {
 public:
  /// Changes of stance.
  struct PlayerMovementAudio {
    SoundPlayer JumpAudio;
    SoundPlayer CrouchAudio;
    SoundPlayer ProneAudio;
    SoundPlayer StandUpAudio;

    static void Describe(engine::Type<PlayerMovementAudio>& type);
  };

  /// Health and stamina.
  struct PlayerVitalsAudio {
    SoundPlayer HurtAudio;
    float TimeBetweenScreams = 0;  ///< Seconds.
    SoundPlayer FallDamageAudio;
    SoundPlayer EarRingingAudio;
    float EarRingVolumeDecrease = 0;   ///< 0 to 1.
    float EarRingVolumeGainSpeed = 0;  ///< A second.
    SoundPlayer DeathAudio;
    SoundPlayer BreathingHeavyAudio;
    float BreathingHeavyDuration = 0;  ///< Seconds.

    static void Describe(engine::Type<PlayerVitalsAudio>& type);
  };

  /// How the ground is found, and how loudly each gait treads on it.
  struct PlayerFootstepsAudio {
    engine::LayerMask GroundMask;
    float RaycastDistance = 0;
    float FallImpactThreeshold = 0;  ///< Metres a second.
    float WalkVolume = 0;
    float CrouchVolume = 0;
    float ProneVolume = 0;
    float RunVolume = 0;

    static void Describe(engine::Type<PlayerFootstepsAudio>& type);
  };

  engine::Ref<engine::AudioSource> m_AudioSource;
  PlayerMovementAudio m_PlayerMovementAudio;
  PlayerVitalsAudio m_PlayerVitalsAudio;
  PlayerFootstepsAudio m_PlayerFootsteps;

  static void Describe(engine::Type<PlayerAudio>& type);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

  std::optional<engine::RaycastHit> CheckGround() const;
  float StepVolume() const;
  void PlayFootstep();
  void On_FallImpact(float fallImpactSpeed);
  void OnChanged_Health(float health);
  void OnChanged_Stamina(float stamina);
  void OnShakeEvent(ShakeEventData shake);

  float m_LastHeavyBreathTime = -engine::kInfinity;
  float m_NextTimeCanScream = 0;
};

}  // namespace Brackfell
