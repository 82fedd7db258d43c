/*
 * Finds cells in the survival interface, clicks them, and sets up what the player carries or has
 * built. Cell lookups by content go through WaitForCell(), which steps the game until a visible
 * cell shows the wanted item; CellAt() takes an index and does not wait. GiveItem() and
 * BuildBesidePlayer() change the game directly, without the interface.
 */
#include "kit/survival_screen.h"

#include <gtest/gtest.h>

#include "data/assets/construction_data.h"
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_audit.h"
#include "survival/camera/the_camera.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_inventory.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/items/item_slot_panel.h"
#include "survival_ui/the_ui.h"
#include "world/objects/construction.h"

using namespace engine;
using namespace Thornvale;

namespace support {
namespace {

constexpr float kSettleSeconds = 0.4f;  ///< Longer than a panel's fade, and than a double click.

Ref<ItemSlotPanel> PanelNamed(const std::string& name) {
  // Inactive panels are included, so a panel can be found by name while it is closed.
  const auto panels = TheUI::Get()->GetComponentsInChildren<ItemSlotPanel>(Inactive::kInclude);
  const auto found = std::ranges::find(panels, name, [](Ref<ItemSlotPanel> each) { return each->Owner()->GetName(); });
  return found == panels.end() ? nullptr : *found;
}

// A null `item` asks for an empty cell, because such a cell has a null item to compare with;
// EmptyCell() relies on this.
Ref<ItemSlot> WaitForCell(const std::string& panel, Ref<ItemData> item) {
  StepSeconds(kSettleSeconds);
  Ref<ItemSlot> cell;
  StepUntil([&] {
    // The panel and its slots are read again on each try, so cells that appear during the wait are
    // found. A hidden cell is passed over even if it holds the item.
    const std::vector<Ref<UISlot>>& slots = PanelNamed(panel)->slots;
    const auto found = std::ranges::find_if(
        slots, [&](Ref<UISlot> slot) { return slot->IsVisible() && slot.As<ItemSlot>()->GetItem() == item; });
    if (found != slots.end()) cell = found->As<ItemSlot>();
    return static_cast<bool>(cell);
  });
  return cell;
}

}  // namespace

void WaitForInterface() {
  // The test for the interface itself comes first because it may not exist yet. An alpha of
  // exactly 1 means that the fade is over, not merely under way.
  StepUntil([] { return TheUI::Get() && TheUI::Get()->GetComponent<ui::CanvasGroup>()->alpha == 1; });
}

Ref<ItemSlot> CellAt(const std::string& panel, int index) { return PanelNamed(panel)->GetSlotByIndex(index); }

Ref<ItemSlot> CellWith(const std::string& item_id, const std::string& panel) {
  // An id without an item would give WaitForCell() a null, and it would then return an empty cell
  // as if all were well. This check records the mistake.
  EXPECT_TRUE(ItemData::Get(item_id)) << "no such item: " << item_id;
  return WaitForCell(panel, ItemData::Get(item_id));
}

Ref<ItemSlot> EmptyCell(const std::string& panel) { return WaitForCell(panel, nullptr); }

void ChooseAction(Driver& game, const std::string& item_id, const std::string& action, const std::string& panel) {
  game.Click(CellWith(item_id, panel));
  StepSeconds(kSettleSeconds);
  game.Click(action);
}

void GiveItem(const std::string& item_id, int quantity) {
  EXPECT_NE(PlayerCharacter::GetFirst()->InventoryData()->AddItem(item_id, quantity), InventoryData::kNoSlot);
}

int CountCarried(const std::string& item_id) {
  return PlayerCharacter::GetFirst()->Inventory()->CountItem(ItemData::Get(item_id));
}

Ref<Construction> BuildBesidePlayer(const std::string& construction_id) {
  constexpr float kDistance = 2.2f;  // Metres.
  const Vec3 spot = PlayerCharacter::GetFirst()->Position() + TheCamera::Get()->GetFacingRight() * kDistance;
  // The construction is created straight from its data, so no recipe, material or placing click is
  // involved.
  const Ref<Construction> built = Construction::Create(ConstructionData::Get(construction_id), spot);
  StepSeconds(kSettleSeconds);
  return built;
}

void CheckedPicture(Driver& game, const std::string& moment) {
  StepSeconds(kSettleSeconds);
  game.Picture(moment);
  // The picture is saved before this check, so it is there to look at when the check fails.
  // Comparing with an empty list, and not just asking for emptiness, puts the problems found into
  // the failure message.
  EXPECT_EQ(ui::FindTextProblems(), std::vector<std::string>()) << moment;
}

}  // namespace support
