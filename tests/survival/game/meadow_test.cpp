// The shelter's meadow stays stocked over the days: what the player hunts there comes back to its own corner.

#include "data/assets/character_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "kit/survival_screen.h"
#include "scenes/events/attack_warning.h"
#include "support/journey.h"
#include "survival/game/the_game.h"
#include "survival/player/player_sur.h"
#include "world/creatures/character.h"
#include "world/objects/destructible.h"

namespace Thornvale {
namespace {

using namespace engine;
using namespace support;

struct Kind {
  const char* row;
  Vec3 home;  ///< Where the scene places it.
};
const std::vector<Kind> kHunted = {{"野鹿", {47, 0, 14}}, {"野猪", {34, 0, -12}}, {"灰狼", {54, 0, -9.5F}}};
constexpr float kCorner = 12;  // Metres from home: its own corner of the meadow, clear of the hamlet.

int Count(const Kind& kind, float within) {
  return Character::CountInRange(CharacterData::Get(kind.row), kind.home, within);
}

/// Lets the days go by quickly, with no attack, the player fed, watered and warm.
void PassDays(int days) {
  Destroy(L_碉堡怪物来袭提示::Instance->Owner());
  TheGame::Get()->SetGameSpeedMultiplier(150);
  const float end = PlayerData::Get()->GetTotalTime() + days * PlayerData::kHoursPerDay;
  StepUntil(
      [&] {
        for (const auto need : {AttributeType::饱食, AttributeType::水分, AttributeType::生命, AttributeType::温度})
          PlayerSur::f_设置角色属性值(need, PlayerSur::f_角色属性最大值(need));
        return PlayerData::Get()->GetTotalTime() >= end;
      },
      60 * days);
  TheGame::Get()->SetGameSpeedMultiplier(1);
}

TEST(Meadow, HuntedGameComesBackToItsCornerAndStays) {
  Play({.scene = "避难所"}, [](Driver&) {
    WaitForInterface();
    for (const Kind& kind : kHunted) {
      const auto placed = Character::GetAllOf(CharacterData::Get(kind.row));
      ASSERT_FALSE(placed.empty()) << kind.row;
      for (const auto animal : placed) animal->GetComponent<Destructible>()->Kill();
    }
    Step();
    for (const Kind& kind : kHunted) ASSERT_EQ(Count(kind, 1000), 0) << kind.row;

    PassDays(4);
    for (const Kind& kind : kHunted) EXPECT_GE(Count(kind, kCorner), 1) << kind.row;
    EXPECT_TRUE(PlayerData::Get()->Save());
  });
  Play({.scene = "避难所"}, [](Driver&) {  // The attack held back is overdue now: count before it comes.
    for (const Kind& kind : kHunted) EXPECT_GE(Count(kind, kCorner), 1) << kind.row << " after a reload";
  });
}

}  // namespace
}  // namespace Thornvale
