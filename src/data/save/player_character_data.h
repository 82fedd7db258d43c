#pragma once

#include <memory>
#include <string>

#include "data/assets/attribute_type.h"
#include "data/assets/bonus_type.h"
#include "data/save/pose_data.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"

namespace Thornvale {

class GroupData;

/// Progress on one level track.
struct PlayerLevelData {
  std::string id;
  int level = 1;
  int xp = 0;

  static void Describe(engine::Type<PlayerLevelData>& type);
};

/// A bonus that runs out.
struct TimedBonusData {
  BonusType bonus = BonusType::None;
  float time = 0;  ///< Game hours left.
  float value = 0;

  static void Describe(engine::Type<TimedBonusData>& type);
};

/// A pet. Its body is the trained creature with the same uid.
struct PlayerPetData {
  std::string pet_id;
  std::string uid;

  static void Describe(engine::Type<PlayerPetData>& type);
};

/// What a save holds of one player.
class PlayerCharacterData {
 public:
  int player_id = 0;
  Vector3Data position;
  Vector3Data rotation;  ///< Euler angles, in degrees.
  int gold = 0;          ///< Not the game's money, which is `PlayerData::m_金币`.
  bool m_长袖 = false;   ///< Wears long sleeves.
  engine::OrderedMap<std::string, std::shared_ptr<PlayerLevelData>> levels;
  engine::OrderedMap<AttributeType, float> attributes;
  engine::OrderedMap<AttributeType, float> attributesMax;
  engine::OrderedMap<BonusType, std::shared_ptr<TimedBonusData>> timed_bonus_effects;
  engine::OrderedMap<std::string, int> crafted_count;
  engine::OrderedMap<std::string, int> kill_count;
  engine::OrderedMap<std::string, bool> unlocked_ids;
  engine::OrderedMap<std::string, std::shared_ptr<PlayerPetData>> pets;  ///< By uid.

  PlayerCharacterData() = default;
  explicit PlayerCharacterData(int player_id) : player_id(player_id) {}

  static void Describe(engine::Type<PlayerCharacterData>& type);

  /// The player's record in the current save, created if it is new.
  static std::shared_ptr<PlayerCharacterData> Get(int player_id);

  /// Drops the keys that a loaded file lists without a record.
  void FixData();

  bool HasAttribute(AttributeType type) const;
  float GetAttributeValue(AttributeType type) const;
  /// Both keep the value within 0..`max`.
  void SetAttributeValue(AttributeType type, float value, float max);
  void AddAttributeValue(AttributeType type, float amount, float max);

  /// Replaces a running bonus of the type only if it lasts longer, however strong either is.
  void AddTimedBonus(BonusType type, float value, float game_hours);
  void RemoveTimedBonus(BonusType type);
  float GetTotalTimedBonus(BonusType type) const;

  /// All of these begin a track that is new at level 1.
  std::shared_ptr<PlayerLevelData> GetLevelData(const std::string& id);
  void GainXP(const std::string& id, int xp);
  void SetXP(const std::string& id, int xp);
  int GetXP(const std::string& id);
  /// Both go no higher than the track's rows, and raise the experience to what the level requires.
  void GainLevel(const std::string& id);
  void SetLevel(const std::string& id, int level);
  /// Works the level out from the experience, and stores it.
  int GetLevel(const std::string& id);
  /// The bonus that the current levels of all tracks give against exactly that group, or against none.
  float GetLevelBonusValue(BonusType type, engine::Ref<GroupData> target = {}) const;

  void UnlockID(const std::string& id);
  void RemoveUnlockedID(const std::string& id);
  bool IsIDUnlocked(const std::string& id) const;

  void AddCraftCount(const std::string& craft_id, int amount = 1);
  int GetCraftCount(const std::string& craft_id) const;
  void ResetCraftCount(const std::string& craft_id);
  void ResetCraftCount();

  void AddKillCount(const std::string& id, int amount = 1);
  int GetKillCount(const std::string& id) const;
  void ResetKillCount(const std::string& id);
  void ResetKillCount();

  void AddPet(const std::string& uid, const std::string& pet_id);
  void RemovePet(const std::string& uid);
};

}  // namespace Thornvale
