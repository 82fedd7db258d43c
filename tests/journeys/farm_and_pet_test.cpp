/*
 * Plays one session in which tomatoes are grown, a dog is tamed and follows the player to a dig
 * spot, and both then leave through the exit. The steps share one scene and run in a fixed order:
 * the dog that Tame gives a master is the same one that LetItDig and the final count rely on.
 * Input goes through the driver, while the checks read plants, pets and items straight from the
 * scene.
 */
#include "data/save/player_data.h"
#include "kit/homestead.h"
#include "kit/survival_screen.h"
#include "kit/walking.h"
#include "support/journey.h"
#include "survival/game/the_game.h"
#include "survival/player/player_sur.h"
#include "world/creatures/pet.h"
#include "world/objects/item.h"
#include "world/plants/plant.h"
#include "world/zones/dig_spot.h"
#include "world/zones/exit_zone.h"

using namespace engine;
using namespace support;
using namespace Thornvale;

namespace {

// Search radius for the dig spot, wide enough that the player's own position hardly matters.
constexpr float kAnywhere = 1000;  // Metres.

/// Lets game time run quickly until the condition holds.
void Idle(const std::function<bool()>& until) {
  constexpr float kHurry = 100;
  TheGame::Get()->SetGameSpeedMultiplier(kHurry);
  StepUntil(until, 30);
  // Back to normal speed before returning, since the fixed waits that follow are counted on an
  // unhurried game.
  TheGame::Get()->SetGameSpeedMultiplier(1);
}

void GrowTomatoes(Driver& game) {
  // The bed position is the crop's only lasting identity: each call of crop looks up the plant
  // within 1 metre of it.
  const Vec3 bed = OpenFloor();
  // The object changes with every stage.
  const auto crop = [bed] { return Plant::GetNearest(bed, 1); };
  ChooseAction(game, "番茄种子", "种植");
  StepSeconds(1);
  game.Click(bed);
  StepUntil([&] { return static_cast<bool>(crop()); });
  StepSeconds(1.5f);

  ChooseAction(game, "洒水壶", "装备");
  StepSeconds(0.5f);
  TapThing(game, crop());
  EXPECT_TRUE(crop()->HasWater());
  game.Picture("watering");

  const float sown = PlayerData::Get()->GetTotalTime();
  // Both values are read just after watering. Stage 1 must arrive in under three quarters of
  // grow_time: with a grow_time of 8, before 6 have passed.
  const float dry_hours = crop()->grow_time;
  Idle([&] { return crop()->growth_stage == 1; });
  EXPECT_LT(PlayerData::Get()->GetTotalTime() - sown, dry_hours * 0.75f);
  Idle([&] { return crop()->HasFruit(); });
  game.Picture("ripe");

  TapThing(game, crop());
  StepSeconds(0.25f);
  game.Picture("harvest");
  CellWith("番茄");
  // Harvesting takes the fruit but leaves a plant standing, as crop() is still read here.
  EXPECT_FALSE(crop()->HasFruit());
}

void Tame(Driver& game, Ref<Pet> dog) {
  // It may stroll off just as the player comes near.
  for (int tries = 0; tries < 3 && !game.Sees("驯服"); ++tries) {
    WalkTo(game, dog->Position(), 3);
    // A tap aimed at a walking dog could miss, so it waits for a halt. The loop ends early once
    // the option shows.
    StepUntil([&] { return !dog->IsMoving(); });
    TapThing(game, dog);
  }
  game.WaitForText("驯服");
  CheckedPicture(game, "tame");
  game.Click("驯服");
  EXPECT_TRUE(dog->HasMaster());
  game.WaitForText("小狗认你做主人了");
  StepSeconds(2);
}

void LetItDig(Driver& game, Ref<Pet> dog) {
  const Ref<DigSpot> spot = DigSpot::GetNearest(PlayerSur::Pos(), kAnywhere);
  ASSERT_TRUE(spot);
  // Copied while the spot exists, because the dig removes it and the later checks still need the
  // place.
  const Vec3 place = spot->Position();
  WalkTo(game, place, 2);
  StepUntil([&] { return !spot; }, 30);
  EXPECT_LT(Distance(dog->Position(), place), 2);
  EXPECT_TRUE(Item::GetNearest(place, 2));
  StepSeconds(0.3f);
  game.Picture("dug");
}

TEST(Journey, FarmAndPet) {
  Play({.scene = "避难所"}, [](Driver& game) {
    StartWith({{"番茄种子", 1}, {"洒水壶", 1}});
    GrowTomatoes(game);

    const Ref<Pet> dog = Scene::Find<Pet>();
    ASSERT_TRUE(dog);
    Tame(game, dog);
    LetItDig(game, dog);

    const Ref<ExitZone> exit = Scene::Find<ExitZone>();
    // The exit can vanish with its scene during the walk, so the reference is tested before its
    // position is read.
    WalkUntil(game, exit->Position(), [&] { return !exit || Distance(PlayerSur::Pos(), exit->Position()) < 0.5f; });
    game.WaitForScene("荒野");
    WaitForInterface();
    StepSeconds(3);
    const auto tamed = Scene::FindAll<Pet>();
    // Exactly one: a dog left behind gives 0, and a doubled one gives 2.
    EXPECT_EQ(
        std::ranges::count_if(
            tamed, [](Ref<Pet> pet) { return pet->HasMaster() && Distance(pet->Position(), PlayerSur::Pos()) < 6; }),
        1);
    game.Picture("wilds");
  });
}

}  // namespace
