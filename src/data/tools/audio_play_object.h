#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
}

/// A throw-away object that plays one sound at a point.
class AudioPlayObject : public engine::Component {
 public:
  static constexpr float kUsualLifetime = 3;  ///< Seconds.

  /// The sound is cut off after `desTime` seconds, and by a change of scene unless `DontDestroy`.
  static void Play(engine::Ref<engine::AudioClip> clip, engine::Vec3 pos, float desTime = kUsualLifetime,
                   bool DontDestroy = true);
  /// Plays one of the clips, picked at random.
  static void Play(const std::vector<engine::Ref<engine::AudioClip>>& clips, engine::Vec3 pos,
                   float desTime = kUsualLifetime, bool DontDestroy = true);

 private:
  void OnFirstFrame() override;
};
