#pragma once

#include <string>
#include <vector>

#include "data/assets/bonus_type.h"
#include "engine/content/asset.h"

namespace Thornvale {

class CraftData;
class GroupData;

/// A bonus that holds while a track stands at one level.
struct LevelUnlockBonus {
  BonusType bonus = BonusType::None;
  float bonus_value = 0;
  engine::Ref<GroupData> target_group;

  static void Describe(engine::Type<LevelUnlockBonus>& type);
};

/// One level of a level track. An asset named "fishing 3" is level 3.
class LevelData : public engine::Asset {
 public:
  std::string id;  ///< The track.
  int level = 0;
  int xp_required = 0;  ///< Total experience at which the level begins.
  std::vector<LevelUnlockBonus> unlock_bonuses;
  std::vector<engine::Ref<CraftData>> unlock_craft;

  static void Describe(engine::Type<LevelData>& type);

  /// Refills the table from a folder of the resources; "" is their root.
  static void Load(const std::string& folder);
  /// Where no row fits, these give the track's highest; nothing only if the track has no rows.
  static engine::Ref<LevelData> GetLevel(const std::string& id, int level);
  static engine::Ref<LevelData> GetLevelByXP(const std::string& id, int xp);
  static engine::Ref<LevelData> GetMaxLevel(const std::string& id);

 private:
  void OnLoaded() override;

  static inline std::vector<engine::Ref<LevelData>> level_data;
};

}  // namespace Thornvale
