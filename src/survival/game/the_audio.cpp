/*
 * Keeps two tables of named audio sources, one for effects and one for music, and fills them as
 * names are first used. Callers go through the static shortcuts or the instance. Every play passes
 * through `Tune`, which notes the requested volume and finds or makes the source. The volume heard
 * is that request times the save's setting, so `RefreshVolume` can work it out again when the
 * settings change.
 */
#include "survival/game/the_audio.h"

#include "data/save/player_data.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

namespace {

void PlayClick() {
  if (const auto ui = TheUI::Get()) ui->f_播放点击音();
}

}  // namespace

ENGINE_REGISTER(TheAudio);

void TheAudio::OnCreated() { _instance = this; }

void TheAudio::OnFirstFrame() {
  // Inactive ones are included so that buttons on closed panels click once opened. The search runs
  // once, so a button created later is not hooked up here.
  for (const auto button : Scene::FindAll<ui::Button>(Inactive::kInclude)) {
    button->onClick.Add(this, [] { PlayClick(); });
  }
  for (const auto dropdown : Scene::FindAll<ui::Dropdown>(Inactive::kInclude)) {
    dropdown->onChanged.Add(this, [](int) { PlayClick(); });
  }
  Audio::SetListenerVolume(PlayerData::Get()->master_volume);
}

void TheAudio::SFX(const std::string& channel, Clip clip, float volume) {
  if (_instance) _instance->PlaySFX(channel, clip, volume);
}

void TheAudio::Music(const std::string& channel, Clip clip, float volume) {
  if (_instance) _instance->PlayMusic(channel, clip, volume);
}

void TheAudio::Stop(const std::string& channel) {
  if (_instance) _instance->StopMusic(channel);
}

void TheAudio::PlaySFX(const std::string& channel, Clip clip, float volume, bool priority) {
  if (channel.empty() || !clip) return;
  // Comes before the busy test, so even a dropped sound leaves its volume on record, and the next
  // `RefreshVolume` applies it to the channel.
  const Channel source = Tune(channels_sfx, channel, volume);
  if (!priority && source->IsPlaying()) return;
  source->clip = clip;
  source->volume = volume * PlayerData::Get()->sfx_volume;
  source->Play();
}

void TheAudio::PlayMusic(const std::string& channel, Clip clip, float volume, bool loop) {
  if (channel.empty() || !clip) return;
  const Channel source = Tune(channels_music, channel, volume);
  // Both tests matter: a clip that has ended starts again, and a different clip replaces the one
  // playing.
  if (source->IsPlaying() && source->clip == clip) return;
  source->clip = clip;
  source->volume = volume * PlayerData::Get()->music_volume;
  source->loop = loop;
  source->Play();
}

void TheAudio::StopMusic(const std::string& channel) {
  if (const Channel source = GetMusicChannel(channel)) source->Stop();
}

bool TheAudio::IsMusicPlaying(const std::string& channel) const {
  const Channel source = GetMusicChannel(channel);
  return source && source->IsPlaying();
}

void TheAudio::RefreshVolume() {
  const auto save = PlayerData::Get();
  Audio::SetListenerVolume(save->master_volume);
  // Starts from the requested volume, not the source's present one, so repeated calls do not
  // compound: a request of 0.8 with a setting of 0.5 gives 0.4 every time.
  for (const auto& [name, source] : channels_sfx) source->volume = channels_volume.at(name) * save->sfx_volume;
  for (const auto& [name, source] : channels_music) source->volume = channels_volume.at(name) * save->music_volume;
}

TheAudio::Channel TheAudio::GetChannel(const std::string& channel) const {
  // `at` throws on an unknown name, hence the test before it.
  return DoesChannelExist(channel) ? channels_sfx.at(channel) : nullptr;
}

TheAudio::Channel TheAudio::GetMusicChannel(const std::string& channel) const {
  return DoesMusicChannelExist(channel) ? channels_music.at(channel) : nullptr;
}

TheAudio::Channel TheAudio::CreateChannel(const std::string& channel, int priority) {
  if (channel.empty()) return nullptr;
  const Channel source = SceneObject::Create("AudioChannel-" + channel, Owner())->AddComponent<AudioSource>();
  source->priority = priority;
  return source;
}

TheAudio::Channel TheAudio::Tune(Channels& channels, const std::string& channel, float volume) {
  // Written before the channel exists, so each name in either table has an entry here and the `at`
  // in `RefreshVolume` finds it.
  channels_volume[channel] = volume;
  // A reference into the table: a new name starts as null, and the assignment below stores the
  // created source for later calls.
  Channel& source = channels[channel];
  if (!source) source = CreateChannel(channel);
  return source;
}

}  // namespace Thornvale
