/*
 * Plays out the behaviour of animals around a player: what wild ones notice, flee, chase and give
 * up, how a mount obeys its rider, and how a tamed dog follows, fights, digs and survives a load.
 * Creatures are put at chosen spots, time is stepped until a state is reached, and states,
 * positions and save records are compared. The distances and waits belong together, since sight,
 * reach and timing decide which branch an animal takes.
 */
#include <cmath>

#include "data/actions/s_action.h"
#include "engine/animation/animator.h"
#include "survival/player/player_character_ride.h"
#include "world/creature_fixture.h"
#include "world/creatures/animal_ride.h"
#include "world/creatures/animal_wild.h"
#include "world/creatures/bird.h"
#include "world/creatures/pet.h"
#include "world/objects/selectable.h"
#include "world/zones/dig_spot.h"

namespace Thornvale {
namespace {

using namespace engine;
using namespace support;

class WildAnimal : public CreatureTest {
 protected:
  /// It stands still until something happens, and faces +z.
  static Ref<AnimalWild> PutAnimal(std::string_view behavior, Vec3 pos) {
    // The doubled braces are the format library's escape and come out as single ones, so the
    // result is a nested settings map.
    return Put<AnimalWild>("creatures/_predator", pos,
                           fmt::format("AnimalWild: {{behavior: {}, wander: None, run_speed: 2}}", behavior));
  }
};

TEST_F(WildAnimal, AnswersSightAndBlowsByItsTemperament) {
  using enum AnimalState;
  // The columns are the behaviour, the state after seeing the player and the state after a blow.
  // PassiveEscape, for one, goes on wandering at the sight and flees only once it is hit.
  const std::tuple<const char*, AnimalState, AnimalState> cases[] = {
      {"None", Wander, Wander},           {"Escape", Escape, Escape},     {"PassiveEscape", Wander, Escape},
      {"PassiveDefense", Wander, Attack}, {"Aggressive", Attack, Attack}, {"VeryAggressive", Attack, Attack}};
  for (const auto& [behavior, on_sight, when_hit] : cases) {
    // Facing +z from z -4, the animal has the player in front of it.
    const auto animal = PutAnimal(behavior, {0, 0, -4});
    StepSeconds(2.6F);
    EXPECT_EQ(animal->GetState(), on_sight) << behavior;
    animal->GetComponent<Destructible>()->TakeDamage(player, 1);
    EXPECT_EQ(animal->GetState(), when_hit) << behavior;
    // Removed at once, since the next animal is put on the same spot.
    DestroyImmediately(animal->Owner());
  }
}

TEST_F(WildAnimal, NoticesWhatIsBehindItOnlyFromNearby) {
  // From z 4 the animal looks away from the player, who goes unnoticed 4 units behind it. Moved up
  // to 2 units behind, the player is noticed, so the near range lies between the two.
  const auto animal = PutAnimal("Escape", {0, 0, 4});
  StepSeconds(3);
  EXPECT_FALSE(animal->GetTarget());
  player->Owner()->SetPosition({0, 0, 2});
  StepSeconds(1);
  EXPECT_EQ(animal->GetTarget(), player->Owner());
}

TEST_F(WildAnimal, OnlyAnUnorderedAggressiveOneGivesUpAndItWalksHome) {
  const Vec3 home(-20, 0, -20);
  const auto fickle = PutAnimal("Aggressive", home);
  const auto dogged = PutAnimal("VeryAggressive", home + kRight * 3.0F);
  const auto ordered = PutAnimal("Aggressive", home + kLeft * 3.0F);
  player->Owner()->SetPosition(home + kForward * 3.0F);
  // The first two must already be chasing before the player vanishes, or there would be no chase
  // to give up.
  StepUntil([&] { return fickle->GetState() == AnimalState::Attack && dogged->GetState() == AnimalState::Attack; });
  // Has the same temperament as the one that gives up, so only this order can explain why it keeps
  // attacking.
  ordered->AttackTarget(player);
  player->Owner()->SetPosition({25, 0, 25});

  // MoveTo is the walk home and Wander the arrival, so the two waits check that it returns on foot
  // before it settles.
  StepUntil([&] { return fickle->GetState() == AnimalState::MoveTo; });
  StepUntil([&] { return fickle->GetState() == AnimalState::Wander; }, 12);
  EXPECT_LT(Distance(fickle->Position(), home), 0.5F);
  EXPECT_EQ(dogged->GetState(), AnimalState::Attack);
  EXPECT_EQ(ordered->GetState(), AnimalState::Attack);
}

TEST_F(WildAnimal, ALureNarrowsItsStrollsByHalvesAndAnyNewStateWidensThemAgain) {
  const Vec3 spot(-15, 0, 15);
  Build(fmt::format("{{position: [{}, {}, {}], components: {{Selectable: {{}}, Lure: {{range: 50}}}}}}", spot.x, spot.y,
                    spot.z));
  // Standing on the lure, so that every stroll is measured from its own feet.
  const auto deer = Put<AnimalWild>(
      "creatures/deer", spot, "AnimalWild: {wander_range: 9, wander_interval: 0.5}, Character: {move_enabled: false}");
  const auto body = deer->GetComponent<Character>();
  // Finds the length of a stroll by bisection, as only a yes or no can be asked of the body. For a
  // target 8 away, 10 counts as reached, 5 and 7.5 do not, and 8.75 does again. Thirty halvings of
  // 20 leave far less than a hundredth, and the rounding then allows exact comparison.
  const auto next_stroll = [&] {
    // Waits for a target more than half a unit away, which means that a new stroll has begun.
    StepUntil([&] { return !body->HasReachedMoveTarget(0.5f); });
    float near = 0;
    float far = 20;
    for (int halving = 0; halving < 30; ++halving) {
      const float middle = (near + far) / 2;
      (body->HasReachedMoveTarget(middle) ? far : near) = middle;
    }
    body->Stop();  // So that the next one shows.
    return std::round(far * 100) / 100;
  };
  EXPECT_EQ(next_stroll(), 8);
  EXPECT_EQ(next_stroll(), 4);
  // The third stroll would have measured 2. Setting the state, even to the one it is in, starts
  // the series at 8 again.
  deer->ChangeState(AnimalState::Wander);
  // The length halves down to 1 and stays there for three strolls, after which it returns to 8
  // with no state change from the test.
  const std::vector<float> expected{8, 4, 2, 1, 1, 1, 8};
  std::vector<float> strolls;
  strolls.reserve(expected.size());
  for (size_t stroll = 0; stroll < expected.size(); ++stroll) strolls.push_back(next_stroll());
  EXPECT_EQ(strolls, expected);
}

TEST_F(WildAnimal, PreyFleesHuntersButNotItsOwnGroup) {
  const auto rabbit = Put<AnimalWild>("creatures/rabbit", {10, 0, 0}, "AnimalWild: {wander: None}");
  Put<AnimalWild>("creatures/boar", {10, 0, 2}, "AnimalWild: {wander: None}");
  StepSeconds(3);
  EXPECT_FALSE(rabbit->GetTarget());
  // The wolf stands about 2.2 units away, slightly farther than the ignored boar at 2, so distance
  // can't be what makes the rabbit flee.
  const auto wolf = Put<AnimalWild>("creatures/wolf", {12, 0, 1}, "AnimalWild: {wander: None}");
  StepSeconds(1);
  EXPECT_EQ(rabbit->GetTarget(), wolf->Owner());
}

TEST_F(WildAnimal, AToadHurtsFromADistanceAndNotItself) {
  const auto toad = Put<Destructible>("creatures/toad", {0, 0, -4}, "AnimalWild: {wander: None}");
  const float health = Health();
  StepUntil([&] { return Health() < health - 3; });
  // The toad started 4 units off and is still more than 3 away, so the harm came from range and
  // not from touch.
  EXPECT_GT(Distance(toad->Position(), player->Position()), 3);
  EXPECT_EQ(toad->hp, toad->GetMaxHP());
}

TEST_F(WildAnimal, ABirdWithNoGroundToLandOnStaysPerchedAndOneWithGroundLeavesWhenBored) {
  // Placed far out, with no ground beneath to land on.
  const auto stranded = Put<Bird>("creatures/bird", {100, 0, 0});
  const auto bird = Put<Bird>("creatures/bird", {15, 0, 0}, "Bird: {sit_duration: 3}");
  Step(2);
  EXPECT_EQ(stranded->GetState(), BirdState::Sit);
  StepUntil([&] { return bird->GetState() == BirdState::Sit; });
  EXPECT_NEAR(StepUntil([&] { return bird->GetState() == BirdState::Fly; }), 3, 1.1);
  // Its flying model is switched off when the flight is over, at a height of about 20.
  StepUntil([&] { return !bird->fly_model->Owner()->IsActive(); });
  EXPECT_NEAR(bird->Position().y, 20, 0.2);
}

TEST_F(WildAnimal, AMountTakesTheRidersOrdersAndGetsItsOwnSettingsBack) {
  Driver game;
  const auto horse = Put<AnimalRide>("creatures/horse", {1.5F, 0, 0});
  const auto body = horse->GetCharacter();
  // Read before mounting, as riding replaces the settings of the body.
  const float own_speed = body->move_speed;
  Step();
  player->Riding()->RideAnimal(horse);
  // Its own behaviour is switched off for the ride, so that it can't give orders against the
  // rider's.
  EXPECT_FALSE(horse->GetComponent<AnimalWild>()->IsEnabled());
  game.Hold(Key::W, 2);
  // From z 0 in 2 s, that is more than 5.5 units a second.
  EXPECT_GT(horse->Position().z, 11);

  game.Press(Key::MouseRight);
  EXPECT_FALSE(player->IsRiding());
  EXPECT_EQ(body->move_speed, own_speed);
  EXPECT_TRUE(body->avoid_obstacles && !body->use_navmesh);
  EXPECT_TRUE(horse->GetComponent<AnimalWild>()->IsEnabled());
}

// Begins with a dog that has been tamed from an animal placed as "stray" and is already following
// the player.
class TamedPet : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    dog = Put<Pet>("creatures/dog", {2, 0, 0}, "", "stray");
    Step();
    dog->TamePet(player);
    StepUntil([&] { return dog->GetState() == PetState::Follow; });
  }

  // Belongs to the current scene, so a test that loads again has to look the dog up by its UID.
  Ref<Pet> dog;
};

TEST_F(TamedPet, ReplacesThePlacedAnimalAndKnowsItsMasterAfterALoad) {
  const std::string uid = dog->GetUID();
  // The tamed dog lives under a UID of its own. The placed one is marked as removed, or a load
  // would bring back the stray beside it.
  EXPECT_TRUE(PlayerData::Get()->IsObjectRemoved("stray"));
  Enter();
  dog = Character::GetByUID(uid)->GetComponent<Pet>();
  EXPECT_EQ(dog->GetMaster(), player);
  // Far enough to make the dog run, which shows that it acts on its master and doesn't merely
  // remember one.
  player->Owner()->SetPosition({15, 0, 0});
  StepUntil([&] { return !dog->PlayerIsFar(dog->follow_range); });

  dog->UntamePet();
  Enter();
  // Letting the dog go keeps the animal in the world and takes only its master and its entry in
  // the pet list.
  EXPECT_FALSE(Character::GetByUID(uid)->GetComponent<Pet>()->HasMaster());
  EXPECT_EQ(player->SaveData()->pets.size(), 0U);
}

TEST_F(TamedPet, LeavesNoRecordInTheSaveWhenTakenBack) {
  const std::string uid = dog->GetUID();
  ASSERT_EQ(player->SaveData()->pets.size(), 1U);
  Content::Load<SAction>("actions/收回")->DoAction(player, dog->GetComponent<Selectable>());
  Step();
  EXPECT_FALSE(dog);
  EXPECT_TRUE(player->InventoryData()->HasItem("狗哨"));
  const auto save = PlayerData::Get();
  // The dog is recorded in three places: the player's pets, the characters and the scene objects.
  // All three have to be empty.
  EXPECT_EQ(player->SaveData()->pets.size(), 0U);
  EXPECT_FALSE(save->GetCharacter(uid));
  EXPECT_FALSE(save->GetSceneObject(uid));
  // Loading again must bring back neither the dog nor its record.
  Enter();
  EXPECT_FALSE(Character::GetByUID(uid));
  EXPECT_FALSE(save->GetSceneObject(uid));
}

TEST_F(TamedPet, FightsAnEnemyNearItsMasterAndThenStays) {
  const auto foe = Put<Destructible>("creatures/_creature", {5, 0, 0}, "Destructible: {hp: 10, target_team: Enemy}");
  StepUntil([&] { return foe->IsDead(); });
  Step(2);
  EXPECT_EQ(dog->GetState(), PetState::Idle);
  EXPECT_FALSE(dog->IsFollow());
}

TEST_F(TamedPet, LeavesWhatNeedsAToolAndEverythingWhileItsMasterIsFar) {
  const auto foe = [](Vec3 at, std::string_view more = "") {
    return Put<Destructible>("creatures/_creature", at,
                             fmt::format("Destructible: {{hp: 10, target_team: Enemy{}}}", more));
  };
  const auto fights_within = [&](float seconds) {
    return StepsTo([&] { return dog->GetState() == PetState::Attack; }, seconds);
  };
  // Within easy reach, but it can be hurt only with an axe, so the dog must leave it alone.
  const auto armoured = foe(dog->Position() + kForward * 2.0F, ", required_item: groups/斧头");
  EXPECT_FALSE(fights_within(2));
  DestroyImmediately(armoured->Owner());

  // The master goes 7 units to one side while the foe appears 2 units to the other, so only the
  // master's distance holds the dog back.
  player->Owner()->SetPosition(dog->Position() + kLeft * 7.0F);
  foe(dog->Position() + kRight * 2.0F);
  EXPECT_FALSE(fights_within(0.3F)) << "its master is beyond its sight";
  // The same foe is attacked once the master is near, which proves that it was a fit target all
  // along.
  player->Owner()->SetPosition(dog->Position() + kLeft * 2.0F);
  EXPECT_TRUE(fights_within(2));
}

TEST_F(TamedPet, DigsOnceAndNotAfterItIsCalledOffSoThatTheNextOrderStands) {
  const auto spot = Put<DigSpot>("world/zones/dig_spot", {4, 0, 0});
  StepUntil([&] { return !spot; });
  dog->Follow();
  // Long enough for anything left over from the finished dig to run and show whether it ends the
  // follow.
  StepSeconds(1.5F);
  EXPECT_TRUE(dog->IsFollow());

  const auto lost = Put<DigSpot>("world/zones/dig_spot", dog->Position());
  StepSeconds(0.5F);
  ASSERT_EQ(dog->GetState(), PetState::Dig);
  dog->StopFollow();
  // Destroying the spot keeps the dog from starting on it again, so only the dig that was called
  // off could disturb the new order.
  DestroyImmediately(lost->Owner());
  dog->Follow();
  StepSeconds(1.5F);
  EXPECT_TRUE(dog->IsFollow()) << "the dig that was called off ended the order that came after it";
}

TEST_F(TamedPet, StaysDeadWhenKilledInTheMiddleOfADig) {
  const auto spot = Put<DigSpot>("world/zones/dig_spot", dog->Position());
  StepSeconds(0.5F);
  // Half a second in, the dig is still under way. Neither its end nor the order to follow may lift
  // the dog out of Dead, and the spot stays undug.
  dog->GetComponent<Character>()->Kill();
  dog->Follow();
  StepSeconds(1);
  EXPECT_EQ(dog->GetState(), PetState::Dead);
  EXPECT_TRUE(spot);
}

}  // namespace
}  // namespace Thornvale
