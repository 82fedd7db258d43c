/*
 * Puts traps, lures, towers, zones and weather into a live yard scene and checks what they do as
 * game time is stepped. Bodies come from the fixture's Put, other objects from Build or Create,
 * and nothing is read until enough steps have run for the component to react. The clock, the save
 * and the current entry live in PlayerData, which outlasts the scene, so the weather test can
 * reload with Enter and find what was kept.
 */
#include "data/assets/construction_data.h"
#include "world/creature_fixture.h"
#include "world/defences/lure.h"
#include "world/defences/tower_attack.h"
#include "world/defences/trap.h"
#include "world/objects/construction.h"
#include "world/objects/projectile.h"
#include "world/zones/exit_zone.h"
#include "world/zones/weather_system.h"
#include "world/zones/zone.h"

namespace Thornvale {
namespace {

using namespace engine;
using namespace support;

using Defences = CreatureTest;

// A trap needs time after being created or activated before it can spring, so a boar in the first
// steps is unhurt and one two seconds later loses 50.
TEST_F(Defences, ATrapSpringsOncePerSettingOnItsOwnGroupAndWears) {
  const Vec3 spot(8, 0, 0);
  const auto built = Construction::Create(ConstructionData::Get("陷阱"), spot);
  const auto trap = built->GetComponent<Trap>();
  // Each call uses a fresh animal of 200 hp that doesn't wander, so 150 left reads as 50 damage.
  // It is removed at once, or the next animal would share the trap with it.
  const auto damage_to = [&](const char* creature) {
    const auto victim = Put<Destructible>(creature, spot, "AnimalWild: {wander: None}, Destructible: {hp: 200}");
    Step(5);
    const int damage = 200 - victim->hp;
    DestroyImmediately(victim->Owner());
    return damage;
  };
  EXPECT_EQ(damage_to("creatures/boar"), 0) << "only just set";
  StepSeconds(2);
  // The horse goes before the boar on the armed trap: had it sprung the trap, the boar on the next
  // line would read 0.
  EXPECT_EQ(damage_to("creatures/horse"), 0);
  EXPECT_EQ(damage_to("creatures/boar"), 50);
  EXPECT_EQ(damage_to("creatures/boar"), 0) << "sprung";
  trap->Activate();
  EXPECT_EQ(damage_to("creatures/boar"), 0) << "only just set again";
  StepSeconds(2);
  EXPECT_EQ(damage_to("creatures/boar"), 50);
  // Six animals stood on the trap and two were hurt, so the wear is 2: visits that don't spring it
  // cost nothing.
  EXPECT_EQ(built->SaveData()->durability, built->data->durability - 2);
}

// At x 11 both lures reach, and the weak one wins at 1 m against 9. At x 12 the weak one is
// exactly its range of 2 away, which is too far. At x 8 the distances are 2 and 12, both on the
// limit, so neither draws.
TEST_F(Defences, TheNearestLureThatReachesAnAnimalDrawsIt) {
  const auto weak = Put<Lure>("world/constructions/lure", {10, 0, 0}, "Lure: {range: 2}");
  const auto strong = Put<Lure>("world/constructions/lure", {20, 0, 0}, "Lure: {range: 12}");
  EXPECT_EQ(Lure::GetNearestInRange({11, 0, 0}), weak);
  EXPECT_EQ(Lure::GetNearestInRange({12, 0, 0}), strong);
  EXPECT_FALSE(Lure::GetNearestInRange({8, 0, 0}));
}

TEST_F(Defences, ATowerKeepsItsPaceWithNobodyAboutAndShootsTheNearestEnemy) {
  const Vec3 base(8, 0, 0);
  const auto tower = Construction::Create(ConstructionData::Get("箭塔"), base)->GetComponent<TowerAttack>();
  StepSeconds(1);  // Of its 1.5 s, with nothing to shoot at.
  // No wandering and no detection keep the wolves at 6 and 9 m, and 900 hp lets the near one
  // outlive the arrows.
  const auto enemy = [&](Vec3 at) {
    return Put<Destructible>(
        "creatures/wolf", at,
        "AnimalWild: {wander: None, detect_range: 0, detect_360_range: 0}, Destructible: {hp: 900}");
  };
  const auto near = enemy(base + Vec3(0, 0, 6));
  enemy(base + Vec3(0, 0, -9));
  // The second already waited counts towards the pace, so 0.5 s remains. A timer that ran only
  // with a target in view would give 1.5.
  EXPECT_NEAR(StepUntil([] { return static_cast<bool>(Scene::Find<Projectile>()); }), 0.5f, 0.05f);

  const auto arrow = Scene::Find<Projectile>();
  EXPECT_EQ(arrow->damage, 15);
  EXPECT_EQ(arrow->shooter, tower->GetComponent<Destructible>());
  EXPECT_GT(arrow->dir.z, 0.5f) << "at the nearer one";
  // The first arrow may still be in the scene, so a second shot means a projectile other than that
  // one.
  const auto another_shot = [&] {
    return std::ranges::any_of(Scene::FindAll<Projectile>(), [&](Ref<Projectile> one) { return one != arrow; });
  };
  EXPECT_NEAR(StepUntil(another_shot), 1.5f, 0.05f);
  EXPECT_LT(near->hp, near->GetMaxHP());

  // Without a shoot root the shot starts 2 above the tower's own position.
  const auto bare = Put<TowerAttack>("world/constructions/tower", {-8, 0, 0}, "TowerAttack: {shoot_root: null}");
  EXPECT_EQ(bare->GetShootPos(), Vec3(-8, 2, 0));
}

using Zones = CreatureTest;

TEST_F(Zones, AZoneReportsThePlayerAndExcludesItsFaces) {
  const auto zone =
      Build<Zone>("{position: [10, 2, 0], components: {BoxCollider: {size: [4, 2, 4], trigger: true}, Zone: {}}}");
  int inside = 0;
  // Enter adds one and exit takes one away, so an event raised twice for one crossing would show
  // as 2 or -1.
  zone->onEnter.Add(zone.Get(), [&](Ref<PlayerCharacter> who) { inside += who == player; });
  zone->onExit.Add(zone.Get(), [&](Ref<PlayerCharacter> who) { inside -= who == player; });
  player->Owner()->SetPosition({10, 0, 0});
  Step(3);
  EXPECT_EQ(inside, 1);
  player->Owner()->SetPosition(kZero);
  Step(3);
  EXPECT_EQ(inside, 0);

  EXPECT_TRUE(zone->IsInside(zone->PickRandomPosition()));
  // The box is 4 wide around x 10, so 12 lies exactly on its face and counts as outside. The XZ
  // check ignores height and accepts y 50.
  EXPECT_FALSE(zone->IsInside({12, 2, 0}));
  EXPECT_TRUE(zone->IsInsideXZ({10, 50, 0}));
}

TEST_F(Zones, AnExitIgnoresAPlayerWhoStartsInsideIt) {
  WriteContent("scenes/beyond.yaml", "");
  Build("{extends: world/zones/exit, with: {scene: beyond}}");
  StepSeconds(3);
  ASSERT_EQ(Scene::CurrentName(), "yard");
  player->Owner()->SetPosition({0, 0, -5});
  // These steps let the exit see the player outside. Without them the two moves would fall in one
  // frame, and the player would seem never to have left.
  Step(3);
  player->Owner()->SetPosition(kZero);
  StepUntil([] { return Scene::CurrentName() == "beyond"; });
  EXPECT_EQ(PlayerData::Get()->current_entry_index, 1);
}

TEST_F(Zones, WeatherIsDrawnOnceADayAndKeptInTheSave) {
  const auto build = [] {
    return Build<WeatherSystem>(R"(
components:
  WeatherSystem: {group: g, default_weather: weather/晴天, weathers: [{extends: weather/晴天, probability: 0}, weather/雨天]})");
  };
  const auto rains_at = [](int day, float hour) {
    PlayerData::Get()->day = day;
    PlayerData::Get()->day_time = hour;
    StepSeconds(1.1F);
    return WeatherSystem::Get()->HasWeatherEffect(WeatherEffect::Rain);
  };
  build();
  EXPECT_FALSE(rains_at(0, 12));
  EXPECT_FALSE(rains_at(3, 5));
  // Clear weather has probability 0, so a draw can give nothing but rain. Dry at 5 and wet at 6
  // puts the day's draw between those hours.
  EXPECT_TRUE(rains_at(3, 6));

  Enter();
  // A new component after the load has drawn nothing itself, so rain here comes from the save.
  const auto weather = build();
  Step();
  EXPECT_TRUE(weather->HasWeatherEffect(WeatherEffect::Rain));
  weather->ChangeWeather(weather->default_weather);
  // A second draw on day 3 would bring the rain back, so staying dry shows that the day's draw is
  // spent.
  EXPECT_FALSE(rains_at(3, 12));
  EXPECT_FALSE(Scene::FindObject("Rain"));
}

TEST_F(Zones, ADrawOfWeathersThatWeighNothingFallsBackOnTheDefault) {
  const auto weather = Build<WeatherSystem>(R"(
components:
  WeatherSystem:
    group: g
    default_weather: weather/晴天
    weathers: [{extends: weather/雨天, probability: 0}, {extends: weather/阴天, probability: 0}])");
  Step();
  for (const auto& one : weather->weathers) {
    // Each weather is forced first, so that falling back on the default is a real change and not
    // the state it began in.
    weather->ChangeWeather(one);
    weather->ChangeWeatherRandom();
    EXPECT_EQ(weather->GetLightMult(), 1) << one->id;
    EXPECT_EQ(PlayerData::Get()->GetCustomString("weather_g"), "晴天");
  }
}

}  // namespace
}  // namespace Thornvale
