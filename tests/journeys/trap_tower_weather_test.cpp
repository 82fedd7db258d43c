/*
 * Plays one journey at the shelter in which a trap kills a deer and is set again, a tower shoots a
 * wolf, and rain is made to fall. The test fills the bag once, and both building steps draw on
 * that stock. The steps share one running scene, so what one builds or changes is still there for
 * the next. The weather step comes last, as it moves the save to another day and dims the light.
 */
#include "data/assets/character_data.h"
#include "data/save/player_data.h"
#include "engine/content/content.h"
#include "engine/prelude.h"
#include "engine/render/environment.h"
#include "kit/homestead.h"
#include "kit/survival_screen.h"
#include "kit/walking.h"
#include "support/journey.h"
#include "survival/game/the_game.h"
#include "survival/player/player_sur.h"
#include "world/creatures/character.h"
#include "world/defences/trap.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"
#include "world/objects/projectile.h"

using namespace engine;
using namespace support;
using namespace Thornvale;

namespace {

void TrapAnAnimal(Driver& game) {
  const Vec3 camp = PlayerSur::Pos();
  const auto lure = BuildFromMenu(game, "诱饵");
  const auto built = BuildFromMenu(game, "陷阱");
  const auto trap = built->GetComponent<Trap>();
  // The lure is moved one unit to the right of the trap, and the deer appears six units forward of
  // the lure.
  lure->Owner()->SetPosition(built->Position() + kRight);
  const auto deer = Character::Create(CharacterData::Get("野鹿"), lure->Position() + kForward * 6.0F + kUp);
  StepUntil([&] { return deer->IsDead(); }, 900);
  StepSeconds(1);
  game.Picture("trapped");
  // A trap that has sprung is inactive until it is used again, which the click on 使用 below does.
  EXPECT_FALSE(trap->IsActive());

  // The loot lies on top of it, and may take the first taps.
  for (int taps = 0; taps < 5 && !game.Sees("使用"); ++taps) TapThing(game, trap);
  game.Click("使用");
  StepUntil([&] { return trap->IsActive(); });
  // Back to the starting place, so that the next building does not go up beside the trap.
  WalkTo(game, camp);
}

void LetATowerShoot(Driver& game) {
  const auto tower = BuildFromMenu(game, "箭塔");
  const auto wolf = Character::Create(CharacterData::Get("灰狼"), tower->Position() + kForward * 5.0F + kUp);
  StepUntil([] { return static_cast<bool>(Scene::Find<Projectile>()); });
  // The projectile has only just appeared when the wait ends, so it gets a moment to fly before
  // the picture.
  StepSeconds(0.15F);
  game.Picture("tower");
  StepUntil([&] { return wolf->IsDead(); }, 30);
}

void WaitForRain(Driver& game) {
  EXPECT_FALSE(TheGame::Get()->IsWeather(WeatherEffect::Rain));
  // Read before the weather turns, as the measure that the light in the rain must fall below.
  const float daylight = Environment::Current()->ambient_intensity;
  // With so high a probability, rain is as good as certain to be picked. The clock is set just
  // short of 6 on the following day, so that the wait soon crosses that hour.
  Content::Load<WeatherData>("weather/雨天")->probability = 1e9F;
  const auto save = PlayerData::Get();
  save->day += 1;
  save->day_time = 5.99F;
  StepUntil([] { return TheGame::Get()->IsWeather(WeatherEffect::Rain); });
  StepSeconds(6);
  EXPECT_TRUE(Scene::FindObject("Rain"));
  EXPECT_LT(Environment::Current()->ambient_intensity, daylight);
  game.Picture("rain");
}

TEST(Journey, TrapTowerWeather) {
  Play({.scene = "避难所", .adjust = StartInDaylight}, [](Driver& game) {
    StartWith({{"树枝", 6}, {"燧石", 2}, {"绳子", 4}, {"浆果", 4}, {"纤维", 2}, {"木板", 8}, {"钉子", 4}, {"齿轮", 1}});
    TrapAnAnimal(game);
    LetATowerShoot(game);
    WaitForRain(game);
  });
}

}  // namespace
