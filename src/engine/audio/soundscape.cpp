/*
 * Holds all playbacks and decides at each update which of them are heard. `Update` refreshes and
 * advances them, drops those that have ended, and only then shares out voices, so that ended
 * sounds take none. A playback without a voice keeps its time and can join in at the right place
 * later.
 */
#include "engine/audio/soundscape.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/immortal.h"

namespace engine {
namespace {

constexpr float kInaudibleGain = 1e-3F;

bool IsAudible(const Playback& playback) { return playback.heard.gain > kInaudibleGain; }

/// Lower ranks get a voice first. Among equals, those that have one keep it.
auto Rank(const Playback& playback) {
  // `false` sorts before `true`, so audible sounds lead; then priority 10 beats 128, and the
  // negated gain puts the louder first.
  return std::tuple(!IsAudible(playback), playback.emission.priority, -playback.heard.gain, !playback.voice);
}

}  // namespace

Soundscape& Soundscape::Get() {
  static Immortal<Soundscape> soundscape;
  return *soundscape;
}

void Soundscape::SetMixer(std::unique_ptr<Mixer> mixer) {
  // The voices belong to the old mixer. Once forgotten, they are taken anew at the next update,
  // from each playback's `elapsed`.
  for (Playback& playback : playbacks_) playback.voice.reset();
  mixer_ = std::move(mixer);
}

void Soundscape::Start(const Playback& playback) {
  if (playback.clip && playback.clip->Length() > 0) playbacks_.push_back(playback);
}

void Soundscape::StopIf(const std::function<bool(const Playback&)>& condition) {
  std::erase_if(playbacks_, [&](Playback& playback) {
    if (!condition(playback)) return false;
    ReleaseVoice(playback);
    return true;
  });
}

void Soundscape::Update(float seconds, float master_volume) {
  // Must come first: a clip may have been destroyed since the last update, and advancing reads its
  // length.
  StopIf([](const Playback& playback) { return !playback.clip; });
  const Ref<AudioListener> listener = AudioListener::Current();
  for (Playback& playback : playbacks_) {
    playback.Refresh(listener ? listener->Owner().Get() : nullptr);
    // Uses the pitch and looping that `Refresh` has just set. The first call only sets `elapsed`
    // to 0, so `AssignVoices` can rely on it.
    playback.Advance(seconds);
  }
  StopIf([this](const Playback& playback) { return HasFinished(playback); });
  if (!mixer_) return;
  mixer_->SetVolume(master_volume);
  AssignVoices();
}

bool Soundscape::HasFinished(const Playback& playback) const {
  // The device has a clock of its own, and cutting a sound short by ours would be heard.
  return playback.voice ? mixer_->HasFinished(*playback.voice) : playback.HasRunOut();
}

void Soundscape::AssignVoices() {
  std::ranges::sort(playbacks_, {}, Rank);
  // Sorting has put the audible ones in front, so their count marks a prefix: of 60 audible, 48
  // get voices; of 20, all 20.
  const size_t audible = std::ranges::count_if(playbacks_, IsAudible);
  const size_t voiced = std::min(audible, Mixer::kVoiceLimit);
  // Released before any are started, so that the mixer's queue does not run short.
  for (Playback& playback : std::span(playbacks_).subspan(voiced)) ReleaseVoice(playback);
  for (Playback& playback : std::span(playbacks_).first(voiced)) {
    if (playback.voice) {
      mixer_->Adjust(*playback.voice, playback.heard);
    } else {
      // Stays empty while a long file is being decoded. The next update asks again, with the time
      // that has passed by then.
      playback.voice = mixer_->Start(playback.clip->File(), *playback.elapsed, playback.heard);
    }
  }
}

void Soundscape::ReleaseVoice(Playback& playback) {
  if (playback.voice) mixer_->Release(*playback.voice);
  playback.voice.reset();
}

}  // namespace engine
