/*
 * Runs the audio singleton, the daylight and the resting of distant objects against live save
 * data. The audio tests write volumes into PlayerData and then call RefreshVolume, which carries
 * them over to channels that already exist. The light tests set day_time first and step
 * afterwards, since the sun takes its intensity and direction from the hour while the world steps.
 */
#include "data/settings/game_data.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_fixture.h"
#include "world/objects/selectable.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

using LightAndSound = PlayerTest;

TEST_F(LightAndSound, AChannelKeepsItsSoundUnlessCutOffAndFollowsTheSavesVolume) {
  const auto audio = TheAudio::Get();
  const auto first = Content::Load<AudioClip>("ambience/day");
  const auto second = Content::Load<AudioClip>("ambience/night");
  audio->PlaySFX("effect", first, 0.8F);
  // The channel still holds the first clip, so a request without priority is dropped, while the
  // next call, with the default priority, replaces the clip.
  audio->PlaySFX("effect", second, 0.8F, /*priority=*/false);
  EXPECT_EQ(audio->GetChannel("effect")->clip, first);
  audio->PlaySFX("effect", second, 0.8F);
  EXPECT_EQ(audio->GetChannel("effect")->clip, second);

  audio->PlayMusic("tune", first, 0.4F);
  PlayerData::Get()->sfx_volume = 0.5F;
  PlayerData::Get()->music_volume = 0.25F;
  audio->RefreshVolume();
  audio->RefreshVolume();  // Must not compound.
  // Each result is the recorded volume times the save's volume: 0.8 × 0.5 = 0.4 for the effect and
  // 0.4 × 0.25 = 0.1 for the music. Scaling the current volume instead would halve the effect
  // again on the second refresh, to 0.2.
  EXPECT_FLOAT_EQ(audio->GetChannel("effect")->volume, 0.4F);
  EXPECT_FLOAT_EQ(audio->GetMusicChannel("tune")->volume, 0.1F);
}

TEST_F(LightAndSound, MusicGoesOnUntouchedByTheSameClipAndEffectsShareTheirNamesRecordedVolume) {
  const auto audio = TheAudio::Get();
  const auto short_clip = Content::Load<AudioClip>("ui/confirm");
  const float length = short_clip->Length();
  ASSERT_GT(length, 0.1F);
  PlayerData::Get()->music_volume = 0.5F;
  audio->PlayMusic("tune", short_clip, 0.4F, /*loop=*/false);
  const auto tune = audio->GetMusicChannel("tune");
  EXPECT_EQ(tune->Owner()->GetName(), "AudioChannel-tune");
  StepSeconds(length / 2);
  audio->PlayMusic("tune", short_clip, 1, /*loop=*/false);
  // Still 0.4 × 0.5: asking for the clip that is already playing changes neither its position nor
  // its volume, although this call asked for 1.
  EXPECT_FLOAT_EQ(tune->volume, 0.2F);
  // Both waits add up to the clip's length plus 0.1 seconds, so a tune that ran on from its first
  // start is over by now.
  StepSeconds(length / 2 + 0.1F);
  EXPECT_FALSE(audio->IsMusicPlaying("tune")) << "it was not started again";

  // One name, two sources, one recorded volume.
  audio->PlaySFX("tune", short_clip, 0.2F);
  EXPECT_NE(audio->GetChannel("tune"), tune);
  EXPECT_FALSE(audio->GetChannel("tune")->loop);
  PlayerData::Get()->sfx_volume = 1;
  PlayerData::Get()->master_volume = 0;
  audio->RefreshVolume();
  EXPECT_FLOAT_EQ(audio->GetChannel("tune")->volume, 0.2F);
  // The effect's 0.2 replaced the 0.4 recorded under this name, so the music now gets 0.2 × 0.5 =
  // 0.1. The master volume of zero shows up in the listener alone, not in the channels.
  EXPECT_FLOAT_EQ(tune->volume, 0.1F);
  EXPECT_EQ(Audio::ListenerVolume(), 0);

  // An empty name or a null clip is ignored and leaves no channel behind.
  audio->PlaySFX("", short_clip);
  audio->PlaySFX("silent", nullptr);
  EXPECT_FALSE(audio->DoesChannelExist("") || audio->DoesChannelExist("silent"));
}

TEST_F(LightAndSound, ASceneOpensInTheLightOfItsHourAndDawnComesGradually) {
  const auto tuning = GameData::Get();
  PlayerData::Get()->day_time = 3;
  const auto sun = Build<Light>("{extends: lighting/daylight, components: {TheRender: {}}}");
  Step(2);
  EXPECT_FLOAT_EQ(sun->intensity, tuning->night_light_dir_intensity);

  PlayerData::Get()->day_time = 6;
  // The comparison is exact, so the intensity has to land on the day value; merely creeping
  // towards it would not end the wait.
  EXPECT_GT(StepUntil([&] { return sun->intensity == tuning->day_light_dir_intensity; }), 1);
}

TEST_F(LightAndSound, TheSunTurnsWithTheHourOnTopOfItsAuthoredRotation) {
  ASSERT_TRUE(GameData::Get()->rotate_shadows);
  PlayerData::Get()->day_time = 0;
  const auto sun = Build<Light>("{extends: lighting/daylight, components: {TheRender: {}}}");
  // Read before the first step, while the light still has its authored rotation.
  const Vec3 authored = sun->Forward();
  // The yaw is 180 + 15 × hour, wrapped at 360: hour 6 gives 270, and hour 18 gives 450, which is
  // 90.
  for (const auto& [hour, yaw] : {std::pair{0.0F, 180.0F}, {6.0F, 270.0F}, {12.0F, 0.0F}, {18.0F, 90.0F}}) {
    PlayerData::Get()->day_time = hour;
    Step();
    const Vec3 expected = AngleAxis(yaw, kUp) * authored;
    EXPECT_NEAR(Distance(sun->Forward(), expected), 0, 0.001) << hour;
  }
}

TEST_F(LightAndSound, DistantObjectsRestUntilTheViewComesNear) {
  const auto rock = Build<Selectable>("{position: [35, 0, 0], components: {Selectable: {active_range: 12}}}");
  Build("components: {TheRender: {}}");
  // The rock has to be seen at rest first, otherwise the second wait could pass without any
  // waking. The player then stands 3 metres away, inside the active range of 12.
  StepUntil([&] { return !rock->AreScriptsActive(); });
  player->Owner()->SetPosition({35, 0, -3});
  StepUntil([&] { return rock->AreScriptsActive(); });
}

}  // namespace
}  // namespace Thornvale
