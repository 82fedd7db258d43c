#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/reflect/describable.h"
#include "fps/core/util/item_selection.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Brackfell {

using AudioClipList = std::vector<engine::Ref<engine::AudioClip>>;

/// A set of clips, of which one is played at a slightly different volume and pitch each time.
struct SoundPlayer {
  AudioClipList m_Clips;
  engine::Vec2 m_VolumeRange{0.5F, 0.75F};
  engine::Vec2 m_PitchRange{0.9F, 1.1F};
  float m_VolumeMultiplier = 1;
  int m_LastClipPlayed = -1;

  static void Describe(engine::Type<SoundPlayer>& type);

  int ClipCount() const { return static_cast<int>(m_Clips.size()); }
  /// Draws anew at every call.
  float GetVolume() const;

  /// All of these do nothing without clips or without a source.
  void Play(ItemSelection::Method method, engine::Ref<engine::AudioSource> audioSource, float volume = 1);
  void Play(engine::Ref<engine::AudioSource> audioSource, float volume = 1);
  void PlayAtPosition(ItemSelection::Method method, engine::Vec3 position, float volume = 1);
  void Play2D(ItemSelection::Method method = ItemSelection::Method::RandomExcludeLast, float volume = 1);

 private:
  engine::Ref<engine::AudioClip> NextClip(ItemSelection::Method method);
};

}  // namespace Brackfell
