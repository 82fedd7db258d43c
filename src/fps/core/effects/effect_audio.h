#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/component.h"
#include "fps/core/effects/sound_player.h"

namespace Brackfell {

/// A named sound for animation events and bindings to play. All objects of one name share the first one's set.
class EffectAudio : public engine::Component {
 public:
  std::string m_EffectName;
  SoundPlayer m_SoundPlayer;

  static void Describe(engine::Type<EffectAudio>& type);

  void PlayAudio3D(float volume);
  void PlayAudio2D(float volume);

 private:
  void OnCreated() override;

  static inline std::unordered_map<std::string, SoundPlayer> SOUND_PLAYERS;
};

}  // namespace Brackfell
