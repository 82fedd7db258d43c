/*
 * Checks playback by timing, which needs no device, and by loudness, which is measured from a
 * loopback output. Tests of the second kind open the loopback first, place sources and perhaps a
 * listener, and then compare readings from Listen as ratios rather than fixed levels.
 */
#include "engine/audio/audio.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_file.h"
#include "engine/audio/soundscape.h"
#include "engine/prelude.h"
#include "support/fixture.h"

namespace engine {
namespace {

using support::StepSeconds;

constexpr float kSilence = 1e-4F;

class AudioTest : public testing::Test {
 protected:
  /// Lets changes of gain settle first.
  static Loudness Listen() {
    // Taking the loudness also starts a new measurement, so the first take throws away the
    // settling time and the second covers just the 0.4 seconds after it.
    StepSeconds(0.05F);
    Audio::TakeLoudness();
    StepSeconds(0.4F);
    return Audio::TakeLoudness();
  }

  /// A steady tone of 4.5 seconds that has yet to be played.
  static Ref<AudioSource> Tone(std::string_view fields = "") {
    // With no fields a trailing comma is left before the brace, which a YAML flow mapping allows.
    return support::Build<AudioSource>(
        fmt::format("components: {{AudioSource: {{clip: body/ear_ringing, {}}}}}", fields));
  }

  /// Even noise that is playing already.
  static Ref<AudioSource> Hiss(std::string_view fields = "") {
    // Swaps the tone's clip before playing, and loops so that long measurements never run off its
    // end.
    const Ref<AudioSource> source = Tone(fields);
    source->clip = Content::Load<AudioClip>("ambience/fire");
    source->loop = true;
    source->Play();
    return source;
  }

  static Ref<SceneObject> Ears() { return Content::Build("components: {AudioListener: {}}"); }
};

TEST_F(AudioTest, PlayingFollowsTheClipsLengthWithNoDeviceAndNoGameTime) {
  // Stops game time, so the sounds can end on time only if they follow real time.
  Time::SetScale(0);
  const Ref<AudioSource> plain = Tone("play_on_enable: true");
  const Ref<AudioSource> fast = Tone("play_on_enable: true, pitch: 2");
  const Ref<AudioSource> looping = Tone("play_on_enable: true, loop: true");
  const float length = plain->clip->Length();
  EXPECT_FALSE(Tone()->IsPlaying());

  // Pitch 2 halves the playing time, so the checks sit 0.1 seconds to either side of half the
  // length, and the last falls 0.1 after the whole.
  StepSeconds(length / 2 - 0.1F);
  EXPECT_TRUE(fast->IsPlaying());
  StepSeconds(0.2F);
  EXPECT_FALSE(fast->IsPlaying());
  EXPECT_TRUE(plain->IsPlaying());
  StepSeconds(length / 2);
  EXPECT_FALSE(plain->IsPlaying());
  EXPECT_TRUE(looping->IsPlaying());
}

TEST_F(AudioTest, ASoundIsLouderInTheEarThatFacesIt) {
  Audio::OpenLoopback();
  const Ref<SceneObject> ears = Ears();
  const Ref<AudioSource> source = Hiss("spatial_blend: 1");
  source->Owner()->SetPosition({4, 0, 0});
  Loudness heard = Listen();
  EXPECT_GT(heard.right, 2 * heard.left);

  // Facing +x, the world's +z is to the left.
  ears->SetEulerAngles({0, 90, 0});
  source->Owner()->SetPosition({0, 0, 4});
  heard = Listen();
  EXPECT_GT(heard.left, 2 * heard.right);

  // The source is still on the left, so equal ears show that its place no longer counts.
  source->spatial_blend = 0;
  heard = Listen();
  EXPECT_NEAR(heard.left / heard.right, 1, 0.01F);
}

TEST_F(AudioTest, DistanceAndVolumesScaleWhatIsHeard) {
  Audio::OpenLoopback();
  Ears();
  const Ref<AudioSource> source = Hiss("spatial_blend: 1, min_distance: 2, max_distance: 50");
  const auto heard_from = [&](float distance) {
    source->Owner()->SetPosition({0, 0, distance});
    source->Play();
    return Listen().left;
  };
  // Within min_distance the sound is at full strength. At 8 it falls to 2 / 8 = 0.25, and past
  // max_distance it is gone. The two volumes multiply: 0.5 × 0.5 is again 0.25.
  const float full = heard_from(1);
  EXPECT_GT(full, 0.01F);
  EXPECT_NEAR(heard_from(8) / full, 0.25F, 0.02F);
  EXPECT_LT(heard_from(51), kSilence);
  source->volume = 0.5F;
  Audio::SetListenerVolume(0.5F);
  EXPECT_NEAR(heard_from(1) / full, 0.25F, 0.02F);
}

TEST_F(AudioTest, OneShotsOverlapAndDieWithTheirSourceButASoundAtAPointDoesNot) {
  Audio::OpenLoopback();
  const Ref<AudioSource> source = Tone();
  const Ref<AudioClip> clip = source->clip;
  // A second Play restarts the same sound rather than adding another, so this reading is the level
  // of one. One-shots do add up, and two in step reach twice that.
  source->Play();
  source->Play();
  const float single = Listen().left;
  source->Stop();
  source->PlayOneShot(clip);
  source->PlayOneShot(clip);
  EXPECT_NEAR(Listen().left / single, 2, 0.1F);

  // Deactivating silences the one-shots already sounding, and the one requested afterwards is not
  // started.
  source->Owner()->SetActive(false);
  source->PlayOneShot(clip);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_LT(Listen().left, kSilence);

  Audio::PlayAtPoint(clip, kZero);
  EXPECT_NEAR(Listen().left / single, 1, 0.1F);
  StepSeconds(clip->Length());
  EXPECT_LT(Listen().left, kSilence);
}

// The loud sound and the whispers make one more than the limit. The whispers win at priority 0
// despite their low volume, so the loud one loses its voice yet still counts as playing. Stopping
// one whisper frees a voice for it.
TEST_F(AudioTest, WhenVoicesRunOutPriorityDecidesAndTheLoserReturnsLater) {
  Audio::OpenLoopback();
  const Ref<AudioSource> loud = Hiss();
  std::vector<Ref<AudioSource>> whispers;
  while (whispers.size() < Mixer::kVoiceLimit) whispers.push_back(Hiss("volume: 0.002, priority: 0"));
  const float crowded = Listen().left;
  EXPECT_TRUE(loud->IsPlaying());

  whispers.back()->Stop();
  EXPECT_GT(Listen().left, 5 * crowded);
}

TEST_F(AudioTest, ALongPieceIsDecodedBesideTheGameAndJoinsWhereItHasGotTo) {
  Audio::OpenLoopback();
  const Ref<AudioSource> music =
      support::Build<AudioSource>("components: {AudioSource: {clip: music/menu, play_on_enable: true}}");
  const auto voiced = [] { return Soundscape::Get().Playbacks().front().voice.has_value(); };
  support::Step(2);
  EXPECT_FALSE(voiced()) << "the frame did not wait for the decoding";
  // Decoding takes real time, not game time, so this sleeps between frames, for up to 500 × 10 ms
  // = 5 seconds.
  for (int wait = 0; wait < 500 && !voiced(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    support::Step(1);
  }
  ASSERT_TRUE(voiced());
  EXPECT_GT(Listen().left, kSilence);
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioTest, ADamagedFileIsAnError) {
  const std::filesystem::path file = support::ScratchFolder() / "noise.ogg";
  // Starts with the mark of a genuine Ogg file, so looking at the first four bytes is not enough
  // to refuse it.
  std::ofstream(file) << "OggS, and then nothing of the kind";
  EXPECT_THROW(SoundFile{file}, Error);
}

TEST_F(AudioTest, EveryShippedSoundDecodesAndIsNeitherSilentNorClipped) {
  const std::vector<Ref<AudioClip>> clips = Content::LoadAll<AudioClip>();
  ASSERT_FALSE(clips.empty());
  for (const Ref<AudioClip>& clip : clips) {
    // The peak is the larger swing to either side: samples from -20000 to 15000 count as 20000.
    const auto [lowest, highest] = std::ranges::minmax(SoundFile(clip->File()).ReadSamples());
    EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(1000), testing::Lt(32000))) << clip->File();
  }
}

}  // namespace
}  // namespace engine
