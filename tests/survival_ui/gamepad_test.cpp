/*
 * Drives the interface by keys alone and checks where the focus goes: between panels, along links,
 * through menus and back. The fixture turns gamepad mode on after the interface is up, and each
 * test sends short key sequences and then reads the selected slot, the focused panel or the game
 * state. Order matters within a sequence, since every key acts on the focus left by the one
 * before.
 */
#include "interface_fixture.h"
#include "survival/controls/player_controls.h"
#include "survival_ui/crafting/craft_info_panel.h"
#include "survival_ui/crafting/craft_sub_panel.h"
#include "survival_ui/items/inventory_panel.h"
#include "survival_ui/items/storage_panel.h"
#include "survival_ui/navigation/key_controls_ui.h"

using namespace engine;
using namespace support;

namespace Thornvale {

namespace {

/// The interface with its controls in gamepad mode, which the keys then stand in for.
class Gamepad : public InterfaceTest {
 protected:
  void SetUp() override {
    // The controls exist only once the base fixture has set up the scene, so the mode is switched
    // afterwards.
    InterfaceTest::SetUp();
    PlayerControls::Get()->gamepad_controls = true;
  }

  void Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      game->Press(key);
      // The pause lets panels and focus react before the next key arrives.
      StepSeconds(0.4f);
    }
  }
};

TEST_F(Gamepad, StepsThroughAPanelAndOffItsEdge) {
  const Ref<KeyControlsUI> keys = KeyControlsUI::Get();
  const Ref<StoragePanel> storage = TheUI::Get()->storagePanel;
  Press({Key::LeftArrow});
  EXPECT_FALSE(keys->IsPanelFocus()) << "no panel lies to the left";

  storage->ShowStorage(player, "box", 10);
  // Up enters the box at slot 0, two steps right reach 2, and down adds a row of five: 2 + 5 = 7.
  // Another step down would be 12, beyond the ten slots, so the flag decides whether the focus
  // stays or is released.
  Press({Key::UpArrow, Key::RightArrow, Key::RightArrow, Key::DownArrow});
  EXPECT_EQ(keys->GetSelectedIndex(), 7);
  storage->unfocus_when_out = false;
  Press({Key::DownArrow});
  EXPECT_EQ(keys->GetSelectedIndex(), 7);
  storage->unfocus_when_out = true;
  Press({Key::DownArrow});
  EXPECT_FALSE(keys->IsPanelFocus());
}

TEST_F(Gamepad, FollowsLinksButNeverIntoAHiddenPanel) {
  const Ref<StoragePanel> storage = TheUI::Get()->storagePanel;
  storage->ShowStorage(player, "box", 10);
  Cell(0)->top = CellAt("Storage", 6);
  Press({Key::DownArrow, Key::UpArrow});
  EXPECT_EQ(KeyControlsUI::Get()->GetSelectedSlot(), Ref<UISlot>(CellAt("Storage", 6)));

  Press({Key::Backspace});
  // Cell 0 still links to slot 6, which now links to itself. Following either link into the closed
  // storage would take the focus away from the inventory.
  CellAt("Storage", 6)->top = CellAt("Storage", 6);
  Press({Key::DownArrow, Key::UpArrow});
  EXPECT_EQ(UISlotPanel::GetFocusedPanel(), Ref<UISlotPanel>(InventoryPanel::Get()));
}

TEST_F(Gamepad, EatsFromTheItemMenuAndReturnsToTheInventory) {
  Put(1, "浆果", 3, 40);
  // Down enters the inventory, right reaches slot 1, the first Return opens the item's menu and
  // the second picks eating.
  Press({Key::DownArrow, Key::RightArrow, Key::Return, Key::Return});
  EXPECT_EQ(player->InventoryData()->CountItem("浆果"), 2);
  EXPECT_TRUE(InventoryPanel::Get()->focused);
}

TEST_F(Gamepad, OpensCategoriesAndRecipesAsTheFocusReachesThem) {
  Press({Key::C});
  const Ref<GroupData> first = CraftSubPanel::Get()->GetCurrentCategory();
  Press({Key::DownArrow});
  EXPECT_NE(CraftSubPanel::Get()->GetCurrentCategory(), first);
  Press({Key::Return});
  EXPECT_TRUE(CraftInfoPanel::Get()->IsVisible());
  // One Backspace closes the recipe sheet and the next leaves crafting altogether.
  Press({Key::Backspace, Key::Backspace});
  EXPECT_FALSE(TheUI::m_打开工造栏);
}

TEST_F(Gamepad, WalksThePauseMenuFromTheTop) {
  Press({Key::Escape, Key::UpArrow, Key::DownArrow, Key::Return});
  EXPECT_TRUE(PlayerData::HasLastSave());
  Press({Key::Escape, Key::Escape, Key::Return});
  EXPECT_FALSE(TheGame::Get()->IsPaused());
}

}  // namespace

}  // namespace Thornvale
