/*
 * Runs the player's needs, bonuses and experience levels against values that live in the save
 * record. Each unpaused frame of a living player applies hourly rates first, then the penalties of
 * attributes that have run out, then the death check, then sleep. Changes to attributes pass
 * through SetAttribute, which drops unlisted types and hands the record a ceiling once the level
 * data has arrived. Bonuses are summed afresh on request from levels, equipment, auras and timed
 * effects. Experience enters through GainXP, which may raise several levels, unlock recipes and
 * schedule the news for the next frame.
 */
#include "survival/player/player_character_attribute.h"

#include <algorithm>

#include "data/actions/action_sleep.h"
#include "data/assets/attribute_data.h"
#include "data/assets/bonus_effect_data.h"
#include "data/assets/level_data.h"
#include "data/items/group_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "engine/prelude.h"
#include "frontend/messages/message.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_craft.h"
#include "world/effects/bonus_aura.h"
#include "world/objects/world_helpers.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kEmpty = 0.01F;  ///< An attribute below this has run out.
constexpr float kLeastMultiplier = 0.01F;
constexpr float kDefaultMax = 100;
constexpr float kLevelMessageSeconds = 6;

// The match is exact: an effect against a group does not count when no group is asked for, nor the
// other way round. A missing effect counts 0.
float ValueIfMatching(Ref<BonusEffectData> effect, BonusType type, Ref<GroupData> target) {
  return effect && effect->type == type && effect->target == target ? effect->value : 0;
}

}  // namespace

ENGINE_REGISTER(PlayerCharacterAttribute);

void PlayerCharacterAttribute::Describe(Type<PlayerCharacterAttribute>& type) {
  type.Field("attributes", &PlayerCharacterAttribute::attributes);
  type.Field("onGainLevel", &PlayerCharacterAttribute::onGainLevel);
}

void PlayerCharacterAttribute::OnCreated() { character = GetComponent<PlayerCharacter>(); }

void PlayerCharacterAttribute::OnFirstFrame() {
  const auto record = CharacterData();
  for (const Ref<AttributeData> row : attributes) {
    // Only attributes that the record lacks get their start value, so a loaded game keeps its own.
    // A row added to the table later is filled in the same way.
    if (!record->HasAttribute(row->type)) record->SetAttributeValue(row->type, row->start_value, row->max_value);
  }
  StartRoutine(TakeLevelData());
}

// Until this has run, GetAttributeMax answers kDefaultMax and StorableMax sets no ceiling.
Routine PlayerCharacterAttribute::TakeLevelData() {
  co_await NextFrame();
  levelData = PlayerCharacterData::Get(0)->GetLevelData(kPlayerLevel);
}

void PlayerCharacterAttribute::OnFrame() {
  if (IsGamePaused() || character->IsDead()) return;

  const float game_hours = GameHoursThisFrame();
  // In a long frame, regeneration alone would undo a deadly blow.
  const bool struck_down = GetAttributeValue(AttributeType::生命) < kEmpty;
  // The order matters: health is sampled before the rates are applied, and tested again after
  // depletion has taken its share. Either test is enough to kill.
  ApplyHourlyRates(game_hours);
  ApplyDepletion(game_hours);
  if (struck_down || GetAttributeValue(AttributeType::生命) < kEmpty) character->Kill();
  // Comes after the death check, so health regained by sleeping cannot cancel a death found in
  // this frame.
  ApplySleep(game_hours);
}

void PlayerCharacterAttribute::ApplyHourlyRates(float game_hours) {
  for (const Ref<AttributeData> row : attributes) {
    const float regeneration = GetBonusEffectTotalSingle(BonusEffectData::GetAttributeBonusType(row->type));
    // Rates are signed and scaled by game time: -4 an hour with a bonus of 1 over half an hour
    // changes the value by -1.5.
    AddAttribute(row->type, (row->value_per_hour + regeneration) * game_hours);
  }
}

void PlayerCharacterAttribute::ApplyDepletion(float game_hours) {
  // All three results are rebuilt from neutral values each frame, so a penalty ends as soon as its
  // attribute recovers.
  depleting = false;
  move_speed_mult = 1;
  attack_mult = 1;
  for (const Ref<AttributeData> row : attributes) {
    if (!HasRunOut(*row)) continue;
    // Penalties multiply: two empty attributes with 0.5 and 0.8 leave a speed of 0.4.
    move_speed_mult *= row->deplete_move_mult;
    attack_mult *= row->deplete_attack_mult;
    // The loss is a signed hourly rate that is added, so a drain must be negative: -10 over 0.1
    // hours takes 1 health. A positive rate would heal and does not set the depleting flag.
    AddAttribute(AttributeType::生命, row->deplete_hp_loss * game_hours);
    if (row->deplete_hp_loss < 0) depleting = true;
  }
}

bool PlayerCharacterAttribute::HasRunOut(const AttributeData& row) const {
  return GetAttributeValue(row.type) < kEmpty;
}

Ref<AttributeData> PlayerCharacterAttribute::GetDepletingAttribute() const {
  const auto found = std::ranges::find_if(
      attributes, [&](Ref<AttributeData> row) { return HasRunOut(*row) && row->deplete_hp_loss < 0; });
  return found == attributes.end() ? nullptr : *found;
}

// These rates come on top of the ordinary hourly ones, which go on during sleep.
void PlayerCharacterAttribute::ApplySleep(float game_hours) {
  const Ref<ActionSleep> sleep = character->GetSleepTarget();
  if (!character->IsSleeping() || !sleep) return;
  AddAttribute(AttributeType::生命, sleep->sleep_hp_hour * game_hours);
  AddAttribute(AttributeType::饱食, sleep->sleep_hunger_hour * game_hours);
  AddAttribute(AttributeType::水分, sleep->sleep_thirst_hour * game_hours);
  AddAttribute(AttributeType::精神, sleep->sleep_hapiness_hour * game_hours);
}

std::shared_ptr<PlayerCharacterData> PlayerCharacterAttribute::CharacterData() const { return character->SaveData(); }

bool PlayerCharacterAttribute::HasAttribute(AttributeType type) const { return GetAttribute(type) != nullptr; }

Ref<AttributeData> PlayerCharacterAttribute::GetAttribute(AttributeType type) const {
  const auto found = std::ranges::find(attributes, type, [](Ref<AttributeData> row) { return row->type; });
  return found == attributes.end() ? nullptr : *found;
}

float PlayerCharacterAttribute::GetAttributeValue(AttributeType type) const {
  return CharacterData()->GetAttributeValue(type);
}

float PlayerCharacterAttribute::GetAttributeMax(AttributeType type) const {
  const Ref<AttributeData> row = GetAttribute(type);
  if (!row || !levelData) return kDefaultMax;
  // The parts add up: a base of 100, 20 for the level and 15 from bonuses give 135.
  return row->max_value + row->f_等级加成(levelData->level) +
         GetBonusEffectTotalSingle(BonusEffectData::GetAttributeMaxBonusType(type));
}

float PlayerCharacterAttribute::StorableMax(AttributeType type) const {
  // Until the level is known the maximum is only a stand-in, which would cut down a loaded value.
  return levelData ? GetAttributeMax(type) : kInfinity;
}

// Reads the stored value and writes back the sum, so a negative value takes away. For an unlisted
// type, SetAttribute discards the result.
void PlayerCharacterAttribute::AddAttribute(AttributeType type, float value) {
  SetAttribute(type, GetAttributeValue(type) + value);
}

void PlayerCharacterAttribute::SetAttribute(AttributeType type, float value) {
  if (HasAttribute(type)) CharacterData()->SetAttributeValue(type, value, StorableMax(type));
}

void PlayerCharacterAttribute::ResetAttribute(AttributeType type) {
  if (const Ref<AttributeData> row = GetAttribute(type)) SetAttribute(type, row->start_value);
}

float PlayerCharacterAttribute::GetBonusEffectTotalSingle(BonusType type, Ref<GroupData> target) const {
  if (type == BonusType::None) return 0;
  const auto record = CharacterData();
  // Timed bonuses are looked up without a group, so they count only in the call without a target.
  // Otherwise GetBonusEffectTotal with two targets would add the same timed bonus three times.
  const float timed = target ? 0 : record->GetTotalTimedBonus(type);
  return record->GetLevelBonusValue(type, target) + EquipmentBonus(type, target) + AuraBonus(type, target) + timed;
}

float PlayerCharacterAttribute::GetBonusEffectTotal(BonusType type, const std::vector<Ref<GroupData>>& targets) const {
  float total = GetBonusEffectTotalSingle(type);
  // A group that stands twice in the list is counted twice.
  for (const Ref<GroupData> target : targets) total += GetBonusEffectTotalSingle(type, target);
  return total;
}

float PlayerCharacterAttribute::EquipmentBonus(BonusType type, Ref<GroupData> target) const {
  const auto equipment = character->EquipData();
  float total = 0;
  for (const auto& [slot, entry] : equipment->items) {
    const Ref<ItemData> item = entry->GetItem();
    // An entry whose item cannot be found adds nothing.
    if (!item) continue;
    for (const Ref<BonusEffectData> effect : item->equip_bonus) total += ValueIfMatching(effect, type, target);
  }
  return total;
}

float PlayerCharacterAttribute::AuraBonus(BonusType type, Ref<GroupData> target) const {
  float total = 0;
  for (const Ref<BonusAura> aura : BonusAura::GetAll()) {
    // Auras stack, and one exactly at its range no longer reaches the player.
    if (Distance(aura->Position(), Position()) < aura->range) total += ValueIfMatching(aura->effect, type, target);
  }
  return total;
}

// The floor applies on reading, so a row with a multiplier of 0 still leaves 0.01.
float PlayerCharacterAttribute::GetSpeedMult() const { return std::max(move_speed_mult, kLeastMultiplier); }

float PlayerCharacterAttribute::GetAttackMult() const { return std::max(attack_mult, kLeastMultiplier); }

void PlayerCharacterAttribute::GainXP(const std::string& id, int xp) {
  // Experience can only grow here; zero or a negative amount does not even trigger a level check.
  if (xp <= 0) return;
  CharacterData()->GainXP(id, xp);
  CheckLevel(id);
}

void PlayerCharacterAttribute::CheckLevel(const std::string& id) {
  const auto track = CharacterData()->GetLevelData(id);
  // Starting one below the level lets the loop run once; after that it goes on only if the last
  // pass raised the level. With 250 experience at level 1 and thresholds of 100, 200 and 400, two
  // passes reach level 3 and the third gains nothing, which ends it.
  for (int before = track->level - 1; track->level > before;) {
    before = track->level;
    const Ref<LevelData> next = LevelData::GetLevel(id, before + 1);
    // Also rejects a row that is not above the present level, so that an answer for a lower level
    // cannot cause a gain.
    if (next && next->level > before && track->xp >= next->xp_required) GainLevel(id);
  }
}

void PlayerCharacterAttribute::GainLevel(const std::string& id) {
  const auto track = CharacterData()->GetLevelData(id);
  // The old level is kept because the same track is read again after the record has changed it. If
  // it did not rise, there is neither news nor an event.
  const int before = track->level;
  CharacterData()->GainLevel(id);
  std::vector<Ref<CraftData>> learnt = UnlockRecipes(id, track->level);
  if (track->level <= before) return;
  // Only the player's own level has a name that the player knows.
  std::string news = id == kPlayerLevel ? fmt::format("<color=#FFD45E>升到{}级！</color>", track->level) : "";
  StartRoutine(AnnounceLevel(std::move(news), std::move(learnt)));
  // Listeners are called at once, whereas the message waits for the next frame.
  onGainLevel.Invoke();
}

// The arguments are taken by value because the routine goes on after GainLevel has returned.
Routine PlayerCharacterAttribute::AnnounceLevel(std::string news, std::vector<Ref<CraftData>> learnt) {
  // What brought the experience reports itself first, so that the news is the newest of the two lines shown.
  co_await NextFrame();
  if (!news.empty()) Message::LogOfSystem(news, kLevelMessageSeconds);
  PlayerCharacterCraft::AnnounceLearnt(learnt);
}

int PlayerCharacterAttribute::GetLevel(const std::string& id) {
  const int level = CharacterData()->GetLevel(id);
  // The list of new recipes is dropped, so unlocking through this query is silent.
  UnlockRecipes(id, level);
  return level;
}

int PlayerCharacterAttribute::GetXP(const std::string& id) const { return CharacterData()->GetXP(id); }

std::vector<Ref<CraftData>> PlayerCharacterAttribute::UnlockRecipes(const std::string& id, int level) {
  std::vector<Ref<CraftData>> learnt;
  // Counting from the first level in each scene also catches the levels that were gained away from the shelter.
  for (int& unlocked = unlocked_levels[id]; unlocked < level;) {
    const Ref<LevelData> row = LevelData::GetLevel(id, ++unlocked);
    // A row is used only if it is the one for this very level; otherwise a substitute answer would
    // unlock its recipes at the wrong step.
    if (!row || row->level != unlocked) continue;
    for (const Ref<CraftData> recipe : row->unlock_craft) {
      // Tested before unlocking, or no recipe would ever count as new. A recipe listed in two rows
      // is thus reported once.
      if (!CharacterData()->IsIDUnlocked(recipe->id)) learnt.push_back(recipe);
      CharacterData()->UnlockID(recipe->id);
    }
  }
  return learnt;
}

}  // namespace Thornvale
