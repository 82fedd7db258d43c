#pragma once

#include "data/tools/asset_single_get.h"

namespace Thornvale {

/// The tuning of the survival world: its clock, its light and its culling.
class GameData : public AssetSingleGet<GameData> {
 public:
  float game_time_mult = 24;  ///< Game hours per real hour.

  float day_light_dir_intensity = 1;
  float day_light_ambient_intensity = 1;
  float night_light_dir_intensity = 0.2f;
  float night_light_ambient_intensity = 0.5f;
  bool rotate_shadows = true;  ///< The sun turns with the time of day.

  float optim_refresh_rate = 0.5f;  ///< Seconds between two culling passes.
  float optim_distance_multiplier = 1;
  float optim_facing_offset = 10;           ///< Metres by which the culling centre lies ahead of the camera's target.
  bool optim_turn_off_gameobjects = false;  ///< Cull whole objects, not only their behaviour.

  int m_丢弃物品刷新时间 = 10;   ///< Refresh time of dropped items.
  int m_丢弃上限 = 20;           ///< Most dropped items that a save keeps. Read through `Instance`, scene or no scene.
  int m_消息栏默认滞留时间 = 5;  ///< Default seconds for which a message stays.
  bool m_开启广告 = false;       ///< Advertisements on. The switch in force is the remote configuration's.

  static void Describe(engine::Type<GameData>& type);

  /// The one that the scene's `TheData` names.
  static engine::Ref<GameData> Get();
};

}  // namespace Thornvale
