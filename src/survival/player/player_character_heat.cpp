/*
 * Works out the temperature around the player and lets the body follow it at a limited speed. Each
 * physics step sets the base temperature from the hour and the day; each frame blends it with
 * nearby heat sources, moves the stored body temperature toward the result and takes health while
 * the body is too cold. Body temperature, health and resistance live in the player's attributes,
 * so this component keeps only settings and the base value. A static list of live instances serves
 * the lookups by player.
 */
#include "survival/player/player_character_heat.h"

#include "data/assets/attribute_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_attribute.h"
#include "world/objects/world_helpers.h"
#include "world/stations/heat_source.h"

using namespace engine;

namespace Thornvale {

namespace {

// Lets a temperature exactly at a threshold count as below it: with a threshold of 10, anything
// under 10.01 is cold.
constexpr float kThresholdMargin = 0.01F;  ///< Degrees.
constexpr float kLeastDifference = 0.1F;   ///< Degrees; a smaller gap to the surroundings is left alone.
constexpr float kMaxShownResistance = 30;

}  // namespace

ENGINE_REGISTER(PlayerCharacterHeat);

void PlayerCharacterHeat::Describe(Type<PlayerCharacterHeat>& type) {
  type.Field("m_四季温度曲线", &PlayerCharacterHeat::m_四季温度曲线);
  type.Field("m_一天温度曲线", &PlayerCharacterHeat::m_一天温度曲线);
  type.Field("global_heat", &PlayerCharacterHeat::global_heat);
  type.Field("global_heat_weight", &PlayerCharacterHeat::global_heat_weight);
  type.Field("heat_change_speed", &PlayerCharacterHeat::heat_change_speed);
  type.Field("cold_resist", &PlayerCharacterHeat::cold_resist);
  type.Field("cold_threshold", &PlayerCharacterHeat::cold_threshold);
  type.Field("damage_threshold", &PlayerCharacterHeat::damage_threshold);
  type.Field("damage_hp_loss", &PlayerCharacterHeat::damage_hp_loss);
}

Ref<PlayerCharacterHeat> PlayerCharacterHeat::Get(int player_id) {
  return character_list.First(
      [player_id](Ref<PlayerCharacterHeat> heat) { return heat->character->player_id == player_id; });
}

void PlayerCharacterHeat::SetGlobalHeat(float value) {
  for (const Ref<PlayerCharacterHeat> heat : GetAll()) heat->global_heat = value;
}

void PlayerCharacterHeat::OnCreated() {
  character_list.Add(this);
  character = GetComponent<PlayerCharacter>();
}

void PlayerCharacterHeat::OnDestroyed() { character_list.Remove(this); }

void PlayerCharacterHeat::OnPhysicsStep() {
  const auto save = PlayerData::Get();
  // Replaces the value on every step, so both the configured starting value and one given to
  // SetGlobalHeat are short-lived.
  global_heat = m_一天温度曲线.Evaluate(save->day_time) + m_四季温度曲线.Evaluate(static_cast<float>(save->day));
}

void PlayerCharacterHeat::OnFrame() {
  const Ref<PlayerCharacterAttribute> attributes = character->Attributes();
  const Ref<AttributeData> resistance_row = attributes->GetAttribute(AttributeType::严寒抵抗);
  // A character without a resistance attribute is left out entirely: its temperature does not
  // change and the cold does no damage.
  if (IsGamePaused() || !resistance_row) return;

  const float resistance = resistance_row->start_value + attributes->GetBonusEffectTotalSingle(BonusType::抗寒);
  PlayerCharacterData::Get(0)->SetAttributeValue(AttributeType::严寒抵抗, resistance, kMaxShownResistance);

  const float game_hours = GameHoursThisFrame();
  const float gap = TargetTemperature() - Temperature();
  if (std::abs(gap) > kLeastDifference) {
    // Resistance slows cooling only, never warming. With a speed of 25 and a total resistance of
    // 4, the body loses 25 / 5 = 5 degrees a game hour but still gains 25. The added 1 keeps the
    // divisor from being zero without resistance.
    const float rate = gap < 0 ? -heat_change_speed / (resistance + cold_resist + 1) : heat_change_speed;
    attributes->AddAttribute(AttributeType::温度, rate * game_hours);
  }
  if (IsColdDamage()) attributes->AddAttribute(AttributeType::生命, damage_hp_loss * game_hours);
}

float PlayerCharacterHeat::Temperature() const {
  return character->Attributes()->GetAttributeValue(AttributeType::温度);
}

// A weighted mean, not a sum. Surroundings of 0 with weight 1 and one source of 40 with weight 3
// give 120 / 4 = 30.
float PlayerCharacterHeat::TargetTemperature() const {
  float sum = global_heat * global_heat_weight;
  float weight = global_heat_weight;
  for (const Ref<HeatSource> source : HeatSource::GetAll()) {
    // Inside its range a source counts in full; distance does not weaken it.
    if (!source->IsEnabled() || Distance(source->Position(), Position()) >= source->heat_range) continue;
    sum += source->heat * source->heat_weight;
    weight += source->heat_weight;
  }
  return sum / weight;
}

bool PlayerCharacterHeat::IsCold() const { return Temperature() < cold_threshold + kThresholdMargin; }

bool PlayerCharacterHeat::IsColdDamage() const { return Temperature() < damage_threshold + kThresholdMargin; }

}  // namespace Thornvale
