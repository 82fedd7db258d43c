/*
 * Writes a small scene into the test content, loads it and hands each derived test references to
 * the player and two of its components. SetUp writes the scene before Enter loads it, and Enter
 * looks the references up afresh. The helpers then change the save data directly, so a test
 * usually has to step the game before components show the effect.
 */
#pragma once

#include <fmt/format.h>

#include "data/assets/attribute_type.h"
#include "data/items/inventory_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "data/save/unique_id.h"
#include "support/driver.h"
#include "support/item_rows.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_attribute.h"
#include "survival/player/player_character_combat.h"

namespace Thornvale {

/// The shipped player, with no belongings, at the middle of a bare floor.
class PlayerTest : public testing::Test {
 protected:
  static constexpr float kForever = 1000;  ///< Game hours.

  void SetUp() override {
    // The floor box is 1 high and centred at -0.5, so its top lies at height 0. The empty starting
    // lists let item counts begin at zero.
    support::WriteContent("scenes/yard.yaml", R"(
children:
  - {extends: services/the_data}
  - {name: Game, components: {TheGame: {}, L_游戏实例管理器: {}}}
  - {name: Keys, components: {PlayerControls: {}}}
  - {name: Pointer, components: {PlayerControlsMouse: {}}}
  - {name: Camera, position: [0, 4, -12], rotation: [18, 0, 0],
     components: {Camera: {}, TheCamera: {follow_offset: [0, 4, -12]}}}
  - {name: Floor, layer: 9, position: [0, -0.5, 0], components: {BoxCollider: {size: [80, 1, 80]}}}
  - {extends: survival/player, components: {PlayerCharacterInventory: {starting_items: [], starting_Equip: []}}})");
    Enter();
  }

  /// Loads the yard, keeping the save that is held.
  void Enter() {
    support::LoadScene("yard");
    support::Step(5);
    player = PlayerCharacter::GetFirst();
    attributes = player->Attributes();
    combat = player->Combat();
  }

  float Value(AttributeType type) const { return attributes->GetAttributeValue(type); }
  // Any timed bonus of this type goes first, so a second call replaces the value instead of
  // building on the earlier one.
  void GiveBonus(BonusType type, float value) const {
    player->SaveData()->RemoveTimedBonus(type);
    player->SaveData()->AddTimedBonus(type, value, kForever);
  }
  // Puts the item straight into the equipment data at durability 100, without passing through the
  // main inventory. The fresh id matters for bags, whose contents are stored under it.
  void Wear(EquipSlot slot, const std::string& item_id) const {
    player->EquipData()->EquipItem(slot, item_id, 100, UniqueID::GenerateUniqueID(), 0);
  }

  /// Lets that much game time go by, quickly.
  static void PassHours(float hours) {
    constexpr float kHurry = 150;
    // The target is fixed before the speed changes, and the speed returns to 1 afterwards,
    // whatever it was before.
    const float end = PlayerData::Get()->GetTotalTime() + hours;
    TheGame::Get()->SetGameSpeedMultiplier(kHurry);
    support::StepUntil([&] { return PlayerData::Get()->GetTotalTime() >= end; }, 60);
    TheGame::Get()->SetGameSpeedMultiplier(1);
  }

  engine::Ref<PlayerCharacter> player;
  engine::Ref<PlayerCharacterAttribute> attributes;
  engine::Ref<PlayerCharacterCombat> combat;
};

}  // namespace Thornvale
