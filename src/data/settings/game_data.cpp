/*
 * Describes an asset of game-wide tuning values, from the pace of time and the light to dropped
 * items, messages and advertising, and looks up the one in use through `TheData`.
 */
#include "data/settings/game_data.h"

#include "data/the_data.h"
#include "engine/reflect/type.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(GameData);

void GameData::Describe(Type<GameData>& type) {
  type.Field("game_time_mult", &GameData::game_time_mult);
  type.Field("day_light_dir_intensity", &GameData::day_light_dir_intensity);
  type.Field("day_light_ambient_intensity", &GameData::day_light_ambient_intensity);
  type.Field("night_light_dir_intensity", &GameData::night_light_dir_intensity);
  type.Field("night_light_ambient_intensity", &GameData::night_light_ambient_intensity);
  type.Field("rotate_shadows", &GameData::rotate_shadows);
  type.Field("optim_refresh_rate", &GameData::optim_refresh_rate);
  type.Field("optim_distance_multiplier", &GameData::optim_distance_multiplier);
  type.Field("optim_facing_offset", &GameData::optim_facing_offset);
  type.Field("optim_turn_off_gameobjects", &GameData::optim_turn_off_gameobjects);
  type.Field("m_丢弃物品刷新时间", &GameData::m_丢弃物品刷新时间);
  type.Field("m_丢弃上限", &GameData::m_丢弃上限);
  type.Field("m_消息栏默认滞留时间", &GameData::m_消息栏默认滞留时间);
  type.Field("m_开启广告", &GameData::m_开启广告);
}

// Works like `AssetData::Get`, but follows `data` instead of `assets`. Nothing is cached, so the
// values come from whichever asset `TheData` names at the time of the call.
Ref<GameData> GameData::Get() { return TheData::Get()->data; }

}  // namespace Thornvale
