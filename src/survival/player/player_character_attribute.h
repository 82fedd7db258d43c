#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/assets/attribute_type.h"
#include "data/assets/bonus_type.h"
#include "data/tools/component_single_get.h"

namespace Thornvale {

class AttributeData;
class CraftData;
class GroupData;
class PlayerCharacter;
class PlayerCharacterData;
struct PlayerLevelData;

/// The rules of the player's needs, bonuses and levels. The values themselves are in the save.
class PlayerCharacterAttribute : public ComponentSingleGet<PlayerCharacterAttribute> {
 public:
  /// The track of the character's own level, which raises the maxima.
  static constexpr char kPlayerLevel[] = "PlayerLevel";

  std::vector<engine::Ref<AttributeData>> attributes;  ///< A type that is not listed is neither run nor changed.
  engine::Event<> onGainLevel;

  static void Describe(engine::Type<PlayerCharacterAttribute>& type);

  engine::Ref<PlayerCharacter> GetCharacter() const { return character; }
  std::shared_ptr<PlayerCharacterData> CharacterData() const;

  bool HasAttribute(AttributeType type) const;
  engine::Ref<AttributeData> GetAttribute(AttributeType type) const;
  engine::Ref<AttributeData> getAttributeDataByType(AttributeType type) const { return GetAttribute(type); }
  float GetAttributeValue(AttributeType type) const;
  /// With the level's and the bonuses' share.
  float GetAttributeMax(AttributeType type) const;
  void AddAttribute(AttributeType type, float value);
  void SetAttribute(AttributeType type, float value);
  void ResetAttribute(AttributeType type);

  /// From levels, equipment, auras and food: the bonuses against exactly that group, or those against none.
  float GetBonusEffectTotalSingle(BonusType type, engine::Ref<GroupData> target = nullptr) const;
  /// The bonuses against no group, plus those against each of `targets`.
  float GetBonusEffectTotal(BonusType type, const std::vector<engine::Ref<GroupData>>& targets = {}) const;

  /// The penalties of the attributes that have run out; never 0.
  float GetSpeedMult() const;
  float GetAttackMult() const;
  /// Whether an attribute that has run out is draining health.
  bool IsDepletingHP() const { return depleting; }
  /// The first attribute of the table that has run out and drains health, or none.
  engine::Ref<AttributeData> GetDepletingAttribute() const;

  void GainXP(const std::string& id, int xp);
  /// Gains every level that the track's experience has reached.
  void CheckLevel(const std::string& id);
  void GainLevel(const std::string& id);
  /// Works the level out from the experience, and unlocks the recipes up to it.
  int GetLevel(const std::string& id);
  int GetXP(const std::string& id) const;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Routine TakeLevelData();
  engine::Routine AnnounceLevel(std::string news, std::vector<engine::Ref<CraftData>> learnt);
  float StorableMax(AttributeType type) const;
  void ApplyHourlyRates(float game_hours);
  void ApplyDepletion(float game_hours);
  bool HasRunOut(const AttributeData& row) const;
  void ApplySleep(float game_hours);
  float EquipmentBonus(BonusType type, engine::Ref<GroupData> target) const;
  float AuraBonus(BonusType type, engine::Ref<GroupData> target) const;
  /// Answers the recipes that this unlocked, which the player did not know before.
  std::vector<engine::Ref<CraftData>> UnlockRecipes(const std::string& id, int level);

  engine::Ref<PlayerCharacter> character;
  float move_speed_mult = 1;
  float attack_mult = 1;
  bool depleting = false;
  std::shared_ptr<PlayerLevelData> levelData;            ///< Taken one frame after the start.
  std::unordered_map<std::string, int> unlocked_levels;  ///< By track: the level up to which recipes are unlocked.
};

}  // namespace Thornvale
