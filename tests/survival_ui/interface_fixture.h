/*
 * Puts the player tests behind a live interface: the base setup runs first, then the input driver,
 * then a wait for the interface.
 */
#pragma once

#include "kit/survival_screen.h"
#include "survival/player/player_fixture.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/the_ui.h"

namespace Thornvale {

/// The bare yard, once the shipped interface takes clicks.
class InterfaceTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    game.emplace();
    support::WaitForInterface();
  }

  void Put(int slot, const std::string& item_id, int quantity = 1, float durability = 100) const {
    player->InventoryData()->AddItemAt(item_id, slot, quantity, durability, UniqueID::GenerateUniqueID(), 0);
    // Lets frames pass so that a test can read the filled cell straight away.
    support::StepSeconds(0.2f);
  }
  static engine::Ref<ItemSlot> Cell(int index) { return support::CellAt("Inventory", index); }

  std::optional<support::Driver> game;
};

}  // namespace Thornvale
