/*
 * Plays eating and drinking sounds through one shared audio source, and footsteps through
 * AudioPlayObject at the player's position, so a step leaves the clip on that source alone.
 */
#include "survival/player/player_ani_event.h"

#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "survival/player/player_sur.h"

using namespace engine;

ENGINE_REGISTER(PlayerAniEvent);

void PlayerAniEvent::Describe(Type<PlayerAniEvent>& type) {
  type.Field("audioSource", &PlayerAniEvent::audioSource).Required();
  type.Method("f_播放脚步声", &PlayerAniEvent::f_播放脚步声);
  type.Method("f_播放吃东西声音", &PlayerAniEvent::f_播放吃东西声音);
  type.Method("f_播放喝东西声音", &PlayerAniEvent::f_播放喝东西声音);
}

void PlayerAniEvent::f_播放脚步声() {
  const AudioSetting& sounds = AssetManager::m_音效();
  // An empty shoe slot gives the barefoot sound.
  const bool shod = PlayerSur::f_装备数据(Thornvale::EquipSlot::鞋子) != nullptr;
  AudioPlayObject::Play(shod ? sounds.m_堡垒地面靴子脚步声 : sounds.m_堡垒地面光脚脚步声, Position(),
                        AudioPlayObject::kUsualLifetime, false);
}

void PlayerAniEvent::f_播放吃东西声音() { Play(AssetManager::m_音效().m_吃东西音); }

void PlayerAniEvent::f_播放喝东西声音() { Play(AssetManager::m_音效().m_喝东西音); }

// The clip has to be set before playing starts, and it replaces whichever one the source held
// before.
void PlayerAniEvent::Play(Ref<AudioClip> clip) {
  audioSource->clip = clip;
  audioSource->Play();
}
