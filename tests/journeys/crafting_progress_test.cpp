#include <algorithm>

#include "data/items/inventory_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/soundscape.h"
#include "kit/survival_screen.h"
#include "support/journey.h"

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
  record->GetEquipInventory(InventoryType::Equipment, 0)->EquipItem(EquipSlot::背包, "小背包", 100, "bag", 0);
  ASSERT_TRUE(record->Save());
}

bool Heard(const char* clip_name) {
  const Ref<AudioClip> clip = Content::Load<AudioClip>(clip_name);
  return std::ranges::any_of(Soundscape::Get().Playbacks(), [&](const Playback& sound) { return sound.clip == clip; });
}

void CraftARopeAndLevelUp(Driver& game) {
  for (const char* step : {"制作", "材料", "绳子", "开始制作"}) {
    game.Click(step);
    StepSeconds(0.4f);
  }
  EXPECT_TRUE(StepsTo([] { return Heard("ui/level_up"); }, 3)) << "the new level is silent";
  EXPECT_EQ(PlayerCharacterData::Get(0)->GetLevel("PlayerLevel"), 2);
}

}  // namespace

TEST(Journey, CraftingProgress) {
  for (const Start& start :
       {Start{.scene = "避难所", .save = WriteApprenticeSave},
        Start{.scene = "避难所", .width = 2400, .height = 1080, .phone = true, .save = WriteApprenticeSave}}) {
    Play(start, [](Driver& game) {
      WaitForInterface();
      CraftARopeAndLevelUp(game);
    });
  }
}
