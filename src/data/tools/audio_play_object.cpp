/*
 * Plays a sound through a fresh copy of the player template, which receives the clip and a time to
 * be destroyed.
 */
#include "data/tools/audio_play_object.h"

#include "data/settings/asset_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

using namespace engine;

ENGINE_REGISTER(AudioPlayObject);

void AudioPlayObject::Play(Ref<AudioClip> clip, Vec3 pos, float desTime, bool DontDestroy) {
  const Ref<AudioPlayObject> player =
      Instantiate(AssetManager::Instance()->m_预制件列表.m_音频播放器预制件, pos, kIdentity);
  if (DontDestroy) Scene::KeepAcrossLoads(player->Owner());
  player->GetComponent<AudioSource>()->clip = clip;
  Destroy(player->Owner(), desTime);
}

void AudioPlayObject::Play(const std::vector<Ref<AudioClip>>& clips, Vec3 pos, float desTime, bool DontDestroy) {
  // An empty list is silent and creates no object.
  if (!clips.empty()) Play(Random::Pick(clips), pos, desTime, DontDestroy);
}

// Runs on the copy, after `Play` has given it the clip; starting any earlier would find no clip
// set.
void AudioPlayObject::OnFirstFrame() { GetComponent<AudioSource>()->Play(); }
