/*
 * Plays named sounds out of one table that the instances share, filled as each object is created
 * and read by name at each play.
 */
#include "fps/core/effects/effect_audio.h"

#include "engine/prelude.h"
#include "fps/core/util/item_selection.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(EffectAudio);

void EffectAudio::Describe(Type<EffectAudio>& type) {
  type.Field("m_EffectName", &EffectAudio::m_EffectName);
  type.Field("m_SoundPlayer", &EffectAudio::m_SoundPlayer);
  type.Method("PlayAudio3D", &EffectAudio::PlayAudio3D);
  type.Method("PlayAudio2D", &EffectAudio::PlayAudio2D);
}

// The table holds a copy, so later changes to `m_SoundPlayer` do not reach what is played.
void EffectAudio::OnCreated() { SOUND_PLAYERS.try_emplace(m_EffectName, m_SoundPlayer); }

void EffectAudio::PlayAudio3D(float volume) {
  // `at` throws on an unknown name, so `m_EffectName` must not change to an unregistered one.
  SOUND_PLAYERS.at(m_EffectName).PlayAtPosition(ItemSelection::Method::RandomExcludeLast, Position(), volume);
}

void EffectAudio::PlayAudio2D(float volume) {
  SOUND_PLAYERS.at(m_EffectName).Play2D(ItemSelection::Method::RandomExcludeLast, volume);
}

}  // namespace Brackfell
