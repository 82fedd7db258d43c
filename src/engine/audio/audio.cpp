/*
 * Passes sound calls on to the one soundscape and its mixer, and measures how loud a loopback's
 * mix is. `Update` renders the time that has passed and sums the squares of the frames;
 * `TakeLoudness` turns the sums into a level and starts them afresh.
 */
#include "engine/audio/audio.h"

#include <utility>

#include "engine/audio/soundscape.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

/// The loopback's mix so far.
struct Meter {
  // In double, because a float would lose small squares once the sum has grown large.
  glm::dvec2 sum_of_squares;
  size_t frames = 0;
};

float listener_volume = 1;
Meter meter;

bool OpenMixer(Mixer::Output output) {
  Audio::Close();
  Soundscape::Get().SetMixer(Mixer::Open(output));
  return Soundscape::Get().GetMixer() != nullptr;
}

}  // namespace

float Audio::ListenerVolume() { return listener_volume; }

void Audio::SetListenerVolume(float volume) { listener_volume = Clamp01(volume); }

void Audio::PlayAtPoint(Ref<AudioClip> clip, Vec3 point, float volume) {
  Soundscape::Get().Start({.clip = clip, .emission = {.volume = volume, .spatial_blend = 1}, .position = point});
}

bool Audio::Open() {
  const bool opened = OpenMixer(Mixer::Output::kSpeakers);
  if (!opened) Log::Info("No sound device was found; the game runs silent.");
  return opened;
}

void Audio::OpenLoopback() {
  // Unlike `Open`, which lets the game run on silent, this treats a missing device as an error.
  if (!OpenMixer(Mixer::Output::kLoopback)) throw Error("the sound library has no loopback device");
}

void Audio::Close() { Soundscape::Get().SetMixer(nullptr); }

void Audio::Update() {
  Soundscape& soundscape = Soundscape::Get();
  soundscape.Update(Time::UnscaledDelta(), listener_volume);
  Mixer* mixer = soundscape.GetMixer();
  if (!mixer || !mixer->IsLoopback()) return;
  for (const Vec2& frame : mixer->Render(Time::UnscaledDelta())) {
    meter.sum_of_squares += frame * frame;
    ++meter.frames;
  }
}

Loudness Audio::TakeLoudness() {
  const Meter taken = std::exchange(meter, {});
  // Without frames the mean below would divide by zero.
  if (taken.frames == 0) return {};
  // The root mean square of each channel: frames of 0.6 and 0.8 give the root of (0.36 + 0.64) /
  // 2, about 0.71.
  const Vec2 level = glm::sqrt(taken.sum_of_squares / static_cast<double>(taken.frames));
  return {level.x, level.y};
}

}  // namespace engine
