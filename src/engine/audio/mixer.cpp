/*
 * Plays decoded files on a fixed pool of OpenAL sources. `Open` makes a context current, which the
 * constructor needs, for it creates the whole pool at once. `Start` finds or makes the file's
 * buffer and takes a voice from the front of the queue; the caller adjusts that voice and hands it
 * back with `Release`. Buffers are kept by path until the mixer is destroyed, so playing a file
 * again costs no decoding.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/sound_file.h"

namespace engine {
namespace {

/// Released voices rest in this reserve while they fade, before they are used again.
constexpr size_t kSpareVoices = 16;
/// Seconds. Decoding a longer file, such as a piece of music, would hold up a frame.
constexpr float kLongestDecodedAtOnce = 15;

// Pairs of attribute and value, ended by 0. They must agree with `Render`, which hands over `Vec2`
// frames to be filled with two floats each.
constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,  //
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,  //
                                      ALC_FREQUENCY,
                                      Mixer::kLoopbackRate,
                                      0};

}  // namespace

/// A whole file's samples, the channels interleaved.
struct Mixer::Decoded {
  int channels = 0;
  int rate = 0;
  std::vector<int16_t> samples;

  static Decoded From(SoundFile& sound) { return {sound.Channels(), sound.Rate(), sound.ReadSamples()}; }
};

/// An open device and its context.
struct Mixer::Device {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{nullptr, alcCloseDevice};
  // Declared after the handle, and therefore destroyed before it: a device must not be closed
  // while it still has a context.
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<Mixer> Mixer::Open(Output output) {
  const bool loopback = output == Output::kLoopback;
  auto device = std::make_unique<Device>();
  device->handle.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
  if (!device->handle) return nullptr;
  device->context.reset(alcCreateContext(device->handle.get(), loopback ? kLoopbackFormat : nullptr));
  if (!device->context || !alcMakeContextCurrent(device->context.get())) return nullptr;
  return std::make_unique<Mixer>(output, std::move(device));
}

// The pool holds 48 + 16 = 64 voices, so 16 are still resting when the limit is reached.
Mixer::Mixer(Output output, std::unique_ptr<Device> device)
    : output_(output), device_(std::move(device)), voices_(kVoiceLimit + kSpareVoices) {
  alDistanceModel(AL_NONE);  // Distance is already part of each voice's gain.
  alGenSources(static_cast<ALsizei>(voices_.size()), voices_.data());
  free_voices_.assign(voices_.begin(), voices_.end());
}

// Sources go before buffers, because OpenAL refuses to delete a buffer that is attached to a
// source. The context is then let go, before `device_` destroys it. Destroying `decoding_` waits
// for any decoding that is still under way.
Mixer::~Mixer() {
  alDeleteSources(static_cast<ALsizei>(voices_.size()), voices_.data());
  for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
}

void Mixer::SetVolume(float volume) { alListenerf(AL_GAIN, volume); }

std::optional<Mixer::Voice> Mixer::Start(const std::filesystem::path& file, float offset,
                                         const VoiceSettings& settings) {
  const std::optional<ALuint> buffer = BufferOf(file);
  if (!buffer) return std::nullopt;
  // The queue must not be empty here. `Soundscape` ensures that by holding at most `kVoiceLimit`
  // voices and releasing before it starts others.
  const Voice voice = free_voices_.front();
  free_voices_.pop_front();
  // A released voice may still be running at gain 0, and OpenAL takes no new buffer on a source
  // that is playing.
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(*buffer));
  alSourcef(voice, AL_SEC_OFFSET, offset);
  // Set before playing, so that the first samples already have the right gain and direction.
  Adjust(voice, settings);
  alSourcePlay(voice);
  return voice;
}

void Mixer::Adjust(Voice voice, const VoiceSettings& settings) {
  alSourcef(voice, AL_GAIN, settings.gain);
  alSourcef(voice, AL_PITCH, settings.pitch);
  alSourcei(voice, AL_LOOPING, settings.loop);
  // The library's listener stays at the origin, and is right-handed: it looks along -z.
  alSource3f(voice, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
}

// Asks the device itself. A looping voice goes on playing, and so does not finish until looping is
// turned off.
bool Mixer::HasFinished(Voice voice) const {
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state != AL_PLAYING;
}

void Mixer::Release(Voice voice) {
  // Stopping in mid-wave would click, whereas a change of gain is ramped.
  alSourcef(voice, AL_GAIN, 0);
  // Without this a released loop would run on unheard until the voice is used again.
  alSourcei(voice, AL_LOOPING, AL_FALSE);
  free_voices_.push_back(voice);
}

std::vector<Vec2> Mixer::Render(float seconds) {
  // A frame of 1/60 s gives 48000 / 60 = 800 pairs.
  std::vector<Vec2> frames(std::lround(seconds * kLoopbackRate));
  if (!frames.empty()) alcRenderSamplesSOFT(device_->handle.get(), frames.data(), static_cast<ALCsizei>(frames.size()));
  return frames;
}

// A file is either uploaded already, short enough to decode here, or decoded on another thread
// over several calls. A file of 15 seconds is still decoded at once; one of 16 is not.
std::optional<unsigned> Mixer::BufferOf(const std::filesystem::path& file) {
  if (const auto found = buffers_.find(file); found != buffers_.end()) return found->second;
  auto pending = decoding_.find(file);
  if (pending == decoding_.end()) {
    SoundFile sound(file);
    if (sound.Seconds() <= kLongestDecodedAtOnce) return Upload(file, Decoded::From(sound));
    // The open file moves into the task, so no other thread touches it. `mutable` is needed
    // because reading advances the file.
    auto decode = [sound = std::move(sound)]() mutable { return Decoded::From(sound); };
    // With `std::launch::async` the work starts right away. A deferred task would never report
    // itself ready to the check below.
    pending = decoding_.emplace(file, std::async(std::launch::async, std::move(decode))).first;
  }
  // Waiting for zero seconds only asks, so the frame is not held up.
  if (pending->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
  const Decoded sound = pending->second.get();
  // A future gives its result once. From here on `buffers_` answers for the file.
  decoding_.erase(pending);
  return Upload(file, sound);
}

// Must run on the thread that uses the mixer, as the calls go to the current context.
// `alBufferData` copies the samples, so `sound` may be discarded afterwards.
unsigned Mixer::Upload(const std::filesystem::path& file, const Decoded& sound) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
               static_cast<ALsizei>(std::span(sound.samples).size_bytes()), sound.rate);
  return buffers_[file] = buffer;
}

}  // namespace engine
