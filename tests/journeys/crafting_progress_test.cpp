/*
 * Plays one journey twice, with the default start and then as a phone of 2400 by 1080, each time
 * from the same freshly written save. Crafting a rope lifts the survivor over a level, then the
 * workbench's bar is measured against the view buttons, and long item names are selected beside
 * texts they could run into. The steps share one running game, so each has to leave the screen
 * clear for the next. Layout is judged by whether screen areas overlap, which is why both screen
 * shapes run the same steps.
 */
#include <algorithm>

#include "data/items/inventory_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/soundscape.h"
#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/text_audit.h"
#include "kit/survival_screen.h"
#include "kit/touch_targets.h"
#include "support/journey.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_inventory.h"
#include "survival_ui/crafting/craft_panel.h"
#include "survival_ui/items/item_slot.h"
#include "world/objects/construction.h"

using namespace engine;
using namespace support;
using namespace Thornvale;

namespace {

constexpr int kXpBeforeLevelTwo = 98;  // The rope's 3 points cross the 100 of the second level.

/// A survivor two points short of the second level, with fibre for a rope and a bag on the back.
void WriteApprenticeSave() {
  const auto record = PlayerData::NewGame();
  record->day_time = 10;
  PlayerCharacterData::Get(0)->SetXP("PlayerLevel", kXpBeforeLevelTwo);
  record->GetInventory(InventoryType::Inventory, 0)->AddItem("纤维", 3);
  // The bag has to be worn: the last step of the journey fills cells 0 to 2 of the Bag panel.
  record->GetEquipInventory(InventoryType::Equipment, 0)->EquipItem(EquipSlot::背包, "小背包", 100, "bag", 0);
  ASSERT_TRUE(record->Save());
}

// Sees only the playbacks of this moment, so a short sound has to be polled for. The match is by
// clip reference and needs Load to answer the same clip for the same name.
bool Heard(const char* clip_name) {
  const Ref<AudioClip> clip = Content::Load<AudioClip>(clip_name);
  return std::ranges::any_of(Soundscape::Get().Playbacks(), [&](const Playback& sound) { return sound.clip == clip; });
}

// Each label appears through the click before it, hence the pause after every one. The level is
// read only after the sound has been waited for, which gives the craft time to finish.
void CraftARopeAndLevelUp(Driver& game) {
  for (const char* step : {"制作", "材料", "绳子", "开始制作"}) {
    game.Click(step);
    StepSeconds(0.4f);
  }
  EXPECT_TRUE(StepsTo([] { return Heard("ui/level_up"); }, 3)) << "the new level is silent";
  EXPECT_EQ(PlayerCharacterData::Get(0)->GetLevel("PlayerLevel"), 2);
}

ui::Area AreaOf(Ref<SceneObject> object) { return object->GetComponent<ui::Rect>()->ScreenArea(); }

/// A workbench offers all eight categories, the longest the bar becomes.
void OpenTheWorkbenchBar(Driver& game) {
  // Aims half a unit above the bench's origin, at its body and not at the ground it stands on.
  game.Click(BuildBesidePlayer("工作台")->Position() + kUp * 0.5f);
  game.WaitForText("护甲");
  StepSeconds(0.5f);
  // The width in the name keeps the pictures of the two runs apart.
  CheckedPicture(game, fmt::format("workbench-{}", Screen::Width()));
  ExpectTouchSized("workbench");
  const ui::Area bar = AreaOf(CraftPanel::Get(0)->Owner());
  for (const char* button : {"ViewControls/Far", "ViewControls/Middle", "ViewControls/Near"}) {
    const ui::Area below = AreaOf(Scene::FindObject(button));
    // Screen y grows upwards: the message sets the bar's lower edge, min.y, against the button's
    // upper edge, max.y.
    EXPECT_FALSE(bar.Overlaps(below)) << button << " at " << Screen::Width() << ": the bar reaches down to "
                                      << bar.min.y << ", the button up to " << below.max.y;
  }
  game.Click(Target::Named("Craft/Header/Close"));
}

// Matches the whole text exactly and keeps every occurrence; the result is empty when the text is
// not on screen.
std::vector<ui::Area> AreasOfText(const std::string& text) {
  std::vector<ui::Area> areas;
  for (const ui::VisibleText& shown : ui::VisibleTexts()) {
    if (shown.text == text) areas.push_back(shown.screen_area);
  }
  return areas;
}

// Looks for the text component itself, since the same wording may be shown elsewhere too. When it
// is not shown, the test is marked as failed but runs on with a default area.
ui::Area AreaOfText(Ref<ui::Text> source) {
  for (const ui::VisibleText& shown : ui::VisibleTexts()) {
    if (shown.source == source) return shown.screen_area;
  }
  ADD_FAILURE() << source->Owner()->Path() << " is not shown";
  return {};
}

/// Where a selected cell's name, shown above it, could meet another text.
struct NameBeside {
  const char* panel;
  std::vector<int> cells;
  const char* neighbour;
};

/// The longest names stay off the bag's heading above its first row, and off the caption that hangs below the jump
/// button above the right end of the bar.
void SelectLongNamesBesideOtherTexts(Driver& game) {
  constexpr char kLongName[] = "重型防弹衣";
  const auto character = PlayerCharacter::GetFirst();
  for (const auto& [panel, cells, neighbour] :
       {NameBeside{"Bag", {0, 1, 2}, "背包"}, NameBeside{"Inventory", {12, 13, 14}, "跳跃"}}) {
    // The bag and the bar are separate inventories, so an index counts cells within its own panel.
    // The panel becomes a std::string because two char pointers would be compared by address.
    const auto inventory = std::string(panel) == "Bag" ? character->Inventory()->BagData() : character->InventoryData();
    for (const int index : cells) {
      inventory->AddItemAt(kLongName, index, 1, 100, fmt::format("vest{}", index), 0);
      StepSeconds(0.3f);
      const Ref<ItemSlot> cell = CellAt(panel, index);
      game.Click(cell);
      StepSeconds(0.3f);
      CheckedPicture(game, fmt::format("{}{}-{}", panel, index, Screen::Width()));
      const ui::Area name = AreaOfText(cell->title);
      const std::vector<ui::Area> others = AreasOfText(neighbour);
      // With no neighbour on screen the loop below would check nothing and pass.
      EXPECT_FALSE(others.empty()) << neighbour << " is not shown";
      for (const ui::Area& other : others) {
        EXPECT_FALSE(name.Overlaps(other)) << panel << " cell " << index << " at " << Screen::Width();
      }
      // The second click lifts the selection, and the vest is taken out again, so that no name is
      // left over when the next cell is measured.
      game.Click(cell);
      inventory->RemoveItemAt(index, 1);
    }
  }
}

}  // namespace

TEST(Journey, CraftingProgress) {
  for (const Start& start :
       {Start{.scene = "避难所", .save = WriteApprenticeSave},
        Start{.scene = "避难所", .width = 2400, .height = 1080, .phone = true, .save = WriteApprenticeSave}}) {
    Play(start, [](Driver& game) {
      WaitForInterface();
      CraftARopeAndLevelUp(game);
      OpenTheWorkbenchBar(game);
      SelectLongNamesBesideOtherTexts(game);
    });
  }
}
