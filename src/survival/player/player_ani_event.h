#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// Sits beside the player's animator and plays the sounds that its clips call for.
class PlayerAniEvent : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;  ///< For eating and drinking.

  static void Describe(engine::Type<PlayerAniEvent>& type);

  /// Play a footstep, shod or bare.
  void f_播放脚步声();
  /// Play the eating sound.
  void f_播放吃东西声音();
  /// Play the drinking sound.
  void f_播放喝东西声音();

 private:
  void Play(engine::Ref<engine::AudioClip> clip);
};
