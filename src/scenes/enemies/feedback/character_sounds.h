#pragma once

#include <vector>

#include "scenes/enemies/feedback/character_feedback.h"

namespace engine {
class AudioClip;
}

namespace Mirelock {

/// The sounds of a body. Each field lists the clips of one event, of which one is played at random.
class CharacterSounds : public CharacterFeedback {
 public:
  std::vector<engine::Ref<engine::AudioClip>> Footstep;
  std::vector<engine::Ref<engine::AudioClip>> Death;
  std::vector<engine::Ref<engine::AudioClip>> Jump;
  std::vector<engine::Ref<engine::AudioClip>> Land;
  std::vector<engine::Ref<engine::AudioClip>> Block;
  std::vector<engine::Ref<engine::AudioClip>> Hurt;
  std::vector<engine::Ref<engine::AudioClip>> Hit;
  std::vector<engine::Ref<engine::AudioClip>> BigHit;

  static void Describe(engine::Type<CharacterSounds>& type);

  void OnLand() override;
  void OnFootstep(engine::Vec3 position) override;
  void OnJump() override;
  void OnDead() override;
  void OnBlock(const Mirelock::Hit& hit) override;
  void OnTakenHit(const Mirelock::Hit& hit) override;
};

}  // namespace Mirelock
