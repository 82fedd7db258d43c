// These drive the shipped enemies' motors as a mind would, against the real player.

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/entity/player.h"
#include "fps/core/interaction/equipment_pickup.h"
#include "kit/battlefield.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_health.h"
#include "scenes/enemies/body/characters.h"
#include "scenes/enemies/body/hix_collision.h"
#include "scenes/enemies/layers.h"
#include "scenes/enemies/npc.h"
#include "scenes/enemies/overlays/enemy_health_bar.h"
#include "scenes/enemies/util.h"
#include "scenes/enemies/weapons/grenade.h"
#include "scenes/enemies/weapons/gun.h"
#include "support/driver.h"
#include "support/fixture.h"

using namespace engine;
using namespace support;
using namespace kit;
using Brackfell::DamageType;

namespace Mirelock {
namespace {

// Spawns the shipped enemies near the player, feeds their motors wishes frame by frame, and checks
// what comes of it: movement, cover, blows, shots, damage and death. A typical test loads a
// battlefield, takes a mindless enemy from Puppet, and repeats its wishes through Drive or
// DriveFor while the simulation steps, because a wish has to be renewed to stay in force. Strike
// works the other way and sends the player's damage into an enemy. The tests reckon with a player
// near the origin and enemies at positive z, so an enemy faces kBack, its left is +x and its right
// is -x. Where one test runs through several enemies, the player's health is refilled and the old
// enemy is removed before the next measurement.
constexpr Vec3 kPlayerChest{0, 1.2F, 0};
/// In every model, from its head's joint.
constexpr Vec3 kMiddleOfTheHead{0, .18F, .03F};

/// An enemy without its mind, so that only the test gives it orders.
Ref<CharacterMotor> Puppet(const std::string& name, Vec3 position) {
  // The mind goes before the first step, so it never gets to issue an order. The waits then let
  // the weapon be drawn, and a test starts with a motor that can already aim and fight.
  const Ref<CharacterMotor> motor = SpawnEnemy(name, position);
  RemoveMind(motor);
  motor->IsEquipped = true;
  motor->SetBodyTarget(kPlayerChest);
  motor->SetAimTarget(kPlayerChest);
  StepUntil([&] { return motor->IsInAimableState(); });
  Step(4);
  return motor;
}

/// Repeats the wishes in every frame until `done`, and answers the seconds taken.
float Drive(const std::function<void()>& wishes, const std::function<bool()>& done, float limit = 10) {
  // Asking `done` before sending the wishes means that no order goes out in the frame where the
  // condition first holds. A test can therefore look at the motor as the last needed wish left it.
  return StepUntil(
      [&] {
        if (done()) return true;
        wishes();
        return false;
      },
      limit);
}

// The limit lies one second beyond the wanted time, so that the clock ends the drive and not the
// limit.
void DriveFor(float seconds, const std::function<void()>& wishes) {
  const float end = Time::Now() + seconds;
  Drive(
      wishes, [&] { return Time::Now() >= end; }, seconds + 1);
}

// Walks straight at `place` and asks for cover only within 0.2 of it, so that the motor takes the
// cover meant by the test and not one it passes on the way. The search is renewed in each frame,
// since taking cover needs a cover to have been found. The last second lets the body settle before
// a test measures its position or height.
void WalkIntoCover(Ref<CharacterMotor> motor, Vec3 place) {
  Drive(
      [&] {
        motor->InputMovement({Normalized(Flat(place - motor->Position())), CharacterMovement::kWalk});
        motor->InputImmediateCoverSearch();
        if (Distance(place, motor->Position()) < 0.2F) motor->InputTakeCover();
      },
      [&] { return motor->IsInCover(); });
  StepSeconds(1);
}

// Empty when the weapon is no gun, which the test of heads and bellies uses to pick out the
// brawlers.
Ref<Gun> GunOf(Ref<CharacterMotor> motor) { return motor->EquippedWeapon().Gun().As<Gun>(); }

/// Sends the player's damage to whatever lies first on a level line from in front, as his weapons do.
void Strike(Ref<CharacterMotor> motor, float height, DamageType type, float damage, float penetration) {
  // The ray starts 1.2 in front of the enemy and runs 2 towards it, so the height alone chooses
  // what is struck: 1.65 meets a gunner's head zone and 1.1 its body.
  const auto hit =
      Physics::Raycast({motor->Position() + kUp * height + kBack * 1.2F, kForward}, 2, Layers::Character());
  // A fatal assertion in a helper leaves only the helper. The calling test goes on, and its own
  // expectations then fail as well.
  ASSERT_TRUE(hit);
  hit->object->GetComponent<Brackfell::IDamageable>()->TakeDamage({.Delta = -damage,
                                                                   .DamageType = type,
                                                                   .HitPoint = hit->point,
                                                                   .HitNormal = hit->normal,
                                                                   .m_穿透 = penetration,
                                                                   .m_攻击者 = FPS_Player::Instance()->Owner()});
}

TEST(EnemyMotor, MovesAtItsGaitsAndForgetsWishes) {
  LoadBattlefield();
  const auto motor = Puppet("gunner", {10, 0, 30});
  // The body target lies far down the path, so the facing stays the same while the motor walks.
  // The three gaits take two seconds each and cover at most about 2 × (1.5 + 4 + 6) = 23 of the 30
  // units before the player.
  motor->SetBodyTarget({10, 1, -1000});
  int steps = 0;
  motor->Stepped.Add(motor.Get(), [&] { ++steps; });
  for (const auto& [magnitude, speed] : {std::pair(0.5F, 1.5F), {1.0F, 4.0F}, {2.0F, 6.0F}}) {
    const CharacterMovement movement(kBack, magnitude);
    // The first second brings the motor up to speed, and only the second one is measured. Without
    // it the acceleration would pull the average below the expected speed.
    DriveFor(1, [&] { motor->InputMovement(movement); });
    const Vec3 start = motor->Position();
    DriveFor(1, [&] { motor->InputMovement(movement); });
    EXPECT_NEAR(Distance(start, motor->Position()), speed, speed * 0.1F);
  }
  EXPECT_GT(steps, 10);
  // With no new wish the movement has to end by itself within two frames.
  Step(2);
  EXPECT_FALSE(motor->IsMoving());

  // The third value keeps this wish alive for half a second. The empty wishes that follow do not
  // cut it short, so the motor should stop about 0.5 seconds later.
  motor->InputMovement({kRight, 1, 0.5F});
  Step(2);
  EXPECT_NEAR(Drive([&] { motor->InputMovement({}); }, [&] { return !motor->IsMoving(); }), 0.5, 0.06);
}

TEST(EnemyMotor, FallsLandsRollsJumpsAndVaults) {
  LoadBattlefield("  - {extends: covers/sandbags, position: [-10, 0, 9.4]}\n");
  // Spawned directly, because Puppet steps the scene before it returns and the fall could begin
  // before the handlers are added.
  const auto motor = SpawnEnemy("gunner", {0, 5, 20});
  int landings = 0;
  motor->Landed.Add(motor.Get(), [&] { ++landings; });
  StepUntil([&] { return motor->IsFalling(); });
  StepUntil([&] { return landings == 1; });
  StepSeconds(1);
  EXPECT_NEAR(motor->Position().y, 0, 0.03);

  // A yaw of 90 points along +x, so the roll shows up in x alone.
  motor->InputRoll(90);
  StepUntil([&] { return motor->IsRolling(); });
  StepUntil([&] { return !motor->IsRolling(); });
  EXPECT_GT(motor->Position().x, 1.8);

  motor->InputJump(0);
  StepUntil([&] { return motor->Position().y > 1; });
  // The count must reach exactly two, one for the fall and one for the jump. A landing reported by
  // the roll would spoil it.
  StepUntil([&] { return landings == 2 && !motor->IsJumping(); });

  const auto vaulter = Puppet("gunner", {-10, 0, 10});
  // The cover named "Far" belongs to the sandbags at z 9.4. The vaulter starts behind them at 10
  // and must come down beyond 8.9.
  vaulter->InputClimbOrVault(Scene::FindObject("Far")->GetComponent<Cover>());
  StepSeconds(2);
  EXPECT_LT(vaulter->Position().z, 8.9);
  EXPECT_FALSE(vaulter->IsClimbing());
}

TEST(EnemyMotor, EveryBrawlerReachesThePlayerAndCombos) {
  Driver game;
  LoadBattlefield();
  for (const std::string name : {"mutant", "skeleton", "shield_bearer", "goblin"}) {
    for (const float distance : {0.8F, 1.5F}) {
      SCOPED_TRACE(fmt::format("{} at {}", name, distance));
      // Refilled for each pass, because every sum below counts the damage down from 100.
      Brackfell::Player::Instance()->Health.Set(100);
      const auto motor = Puppet(name, {0, 0, distance});
      // The expected blow is 0.3 of the enemy's attack value. The 15 percent of tolerance leaves
      // room for the player's own resistance, and the later blows are compared with the damage
      // really dealt.
      const float blow = static_cast<float>(motor->GetComponent<NPC>()->m_属性.m_攻击) * 0.3F;
      motor->InputMelee(kZero);
      StepUntil([&] { return PlayerHealth() < 100; }, 1);
      const float dealt = 100 - PlayerHealth();
      EXPECT_NEAR(dealt, blow, blow * 0.15F);  // Less what the player resists.
      if (distance > 1) game.Picture(name);

      // Two more blows, and their repeats of a half and of the whole; claws repeat the right hand's last contact.
      // The lunges close in to arm's length, never into the player, whom they would blind.
      float nearest = distance;
      Drive(
          [&] {
            motor->InputCombo(kZero);
            nearest = std::min(nearest, Length(Flat(motor->Position())));
          },
          [&] { return !motor->IsPerformingMelee(); });
      // Health is not refilled after the first blow, so the total includes it: 1 + 2 further blows
      // + 0.5 + 1 for the repeats = 4.5 times the first.
      EXPECT_NEAR(100 - PlayerHealth(), dealt * 4.5F, 0.1);
      // From 0.8 the brawler may not come closer at all, which gives a bound of 0.79. From 1.5 it
      // may close in, but only to 0.94.
      EXPECT_GT(nearest, std::min(distance, 0.95F) - 0.01F);
      DestroyImmediately(motor->Owner());
    }
  }
}

TEST(EnemyMotor, EveryBrawlerLeftToItsMindFightsAtArmsLengthWhereAShotAtItsHeadStrikesIt) {
  Driver game;
  // Unlike the puppets, these enemies keep their minds and find their own way, so the battlefield
  // is loaded with navigation.
  LoadBattlefield(kNavigation);
  for (const std::string name : {"goblin", "skeleton", "mutant"}) {
    SCOPED_TRACE(name);
    const auto motor = SpawnEnemy(name, {0, 0, 4});
    const Ref<SceneObject> head = motor->Owner()->FindDescendant("Head");
    const Ref<Camera> camera = Camera::Main();
    float nearest = 4;
    int missed = 0;
    int blinded = 0;
    DriveFor(6, [&] {
      // Healing in every frame keeps the player alive through six seconds of blows, so the fight
      // never ends early.
      Brackfell::Player::Instance()->Health.Set(100);
      nearest = std::min(nearest, Length(Flat(motor->Position())));
      const Vec3 eye = camera->Position();
      // A shot from inside a collider would pass through it.
      if (!Physics::OverlapSphere(eye, camera->near_clip, LayerMask::Of(motor->Owner()->Layer())).empty()) ++blinded;
      // The first thing met in layer 0 or in the enemy's own layer decides. Anything there that
      // covers the head's zone counts as a miss, even if the line would have reached the head
      // behind it.
      const auto hit =
          Physics::Linecast(eye, head->PointToWorld(kMiddleOfTheHead), LayerMask::Of(0, motor->Owner()->Layer()));
      if (!hit || !hit->object->GetComponent<HixCollision>()) ++missed;
    });
    // Shows that the enemy really came to fight. Without this, one that stood still at 4 would
    // pass the checks of distance and sight below.
    EXPECT_TRUE(motor->IsPerformingMelee() || PlayerHealth() < 100 || nearest < 1.5F);
    EXPECT_GT(nearest, 0.95F);
    EXPECT_EQ(blinded, 0);
    EXPECT_EQ(missed, 0);
    game.Picture(name);
    DestroyImmediately(motor->Owner());
  }
}

TEST(EnemyMotor, AMissedAttackRepeatsNoOldContact) {
  LoadBattlefield();
  const auto motor = Puppet("skeleton", {0, 0, 1.2F});
  motor->InputMelee(kZero);
  StepSeconds(2);
  const float health = PlayerHealth();
  // The first attack must have landed, or there would be no old contact that the second one could
  // wrongly repeat.
  ASSERT_LT(health, 100);

  // Ten units away nothing can touch the player, so any further loss of health could come only
  // from a remembered contact.
  motor->Owner()->SetPosition({0, 0, 10});
  motor->InputMelee(kZero);
  DriveFor(4, [&] { motor->InputCombo(kZero); });
  EXPECT_EQ(PlayerHealth(), health);
}

TEST(EnemyMotor, EveryGunHitsRunsDryAndReloads) {
  Driver game;
  LoadBattlefield();
  for (const std::string name : {"gunner", "rifleman", "shotgunner", "sniper"}) {
    SCOPED_TRACE(name);
    Brackfell::Player::Instance()->Health.Set(100);
    const auto motor = Puppet(name, {1, 0, 5});
    // The body is turned aside while the aim stays on the player's chest, so the gun has to be
    // brought onto its target apart from the body's facing.
    motor->SetBodyTarget({-4, 1, 1});
    const Ref<Gun> gun = GunOf(motor);
    // Three rounds are enough to hit and to run dry without emptying a whole magazine.
    gun->LoadedBullets = 3;
    DriveFor(1, [&] { motor->InputAim(); });
    EXPECT_LT(Angle(gun->Direction(), kPlayerChest - gun->Origin()), 1);
    Drive([&] { motor->InputFire(); }, [&] { return gun->LoadedBullets == 0; });
    PictureFrom(game, name, {-1.2F, 1.5F, 3}, motor->VirtualHead() + kDown * 0.5F);
    Step(2);
    EXPECT_LT(PlayerHealth(), 100);

    // The wish is repeated until the magazine is full, and the time taken proves that the reload
    // plays out instead of filling the gun at once.
    const float seconds = Drive([&] { motor->InputReload(); }, [&] { return gun->IsFullyLoaded(); });
    EXPECT_GT(seconds, 1.5);
    DestroyImmediately(motor->Owner());
  }
}

TEST(EnemyMotor, HoldsFireForAFriendAndMissesIntoTheSky) {
  LoadBattlefield();
  const auto motor = Puppet("rifleman", {0, 0, 8});
  // The mutant stands at 6, on the line between the rifleman at 8 and the player. The conditional
  // fire must then spend no round at all in two seconds.
  Puppet("mutant", {0, 0, 6});
  const Ref<Gun> gun = GunOf(motor);
  DriveFor(2, [&] { motor->InputFireOnCondition(1); });
  EXPECT_TRUE(gun->IsFullyLoaded());

  // From z 8 this target lies high above the player's head. Rounds have to leave the gun, yet none
  // may hurt the player.
  motor->SetAimTarget({0, 12, 0});
  DriveFor(2, [&] { motor->InputFire(); });
  EXPECT_FALSE(gun->IsFullyLoaded());
  EXPECT_EQ(PlayerHealth(), 100);
}

TEST(EnemyMotor, AShieldStopsTheShotsThatComeAtItsFront) {
  LoadBattlefield();
  const auto motor = Puppet("rifleman", {0, 0, 6});
  const auto shield =
      Build("{position: [0, 1.2, 3], components: {BoxCollider: {size: [3, 3, 0.1], trigger: true}, BulletShield: {}}}");
  const Ref<Gun> gun = GunOf(motor);
  gun->Bullet = nullptr;  // So that the gun's own trace decides, as at point-blank range; a visible bullet stops at
                          // whatever it meets on its layers.
  DriveFor(1, [&] { motor->InputAim(); });
  // Stops once at least three rounds are gone, so the untouched health comes from shots that were
  // fired and stopped, not from a silent gun.
  Drive([&] { motor->InputFire(); }, [&] { return gun->LoadedBullets < gun->MagazineSize - 2; });
  EXPECT_EQ(PlayerHealth(), 100);

  // Half a turn shows the shooter the shield's back, and the same fire must now reach the player.
  shield->SetEulerAngles({0, 180, 0});
  Drive([&] { motor->InputFire(); }, [&] { return PlayerHealth() < 100; });
}

TEST(EnemyMotor, ChangesWeaponsThroughItsAnimations) {
  LoadBattlefield();
  const auto motor = Puppet("gunner", {0, 0, 8});
  const Ref<SceneObject> pistol = motor->Weapon.RightItem;
  // Assigning the item is the whole order. The motor notices the change and plays its animations,
  // which is why the gun may not be ready again within half a second.
  const Ref<SceneObject> rifle = motor->Weapon.RightItem = motor->Owner()->FindDescendant("Rifle");
  EXPECT_GT(StepUntil([&] { return motor->IsGunReady(); }), 0.5);
  EXPECT_TRUE(rifle->IsActive());
  EXPECT_FALSE(pistol->IsActive());

  motor->IsEquipped = false;
  StepUntil([&] { return motor->WeaponEquipState() == WeaponEquipState::unequipped; });
  EXPECT_FALSE(rifle->IsActive());
}

TEST(EnemyMotor, HidesBehindLowCoverRisesToFireAndWalksOut) {
  Driver game;
  LoadBattlefield("  - {extends: covers/sandbag_line, position: [0, 0, 6]}\n");
  const auto motor = Puppet("rifleman", {1, 0, 9});
  WalkIntoCover(motor, {1, 0, 6.6F});
  // Kept to compare with the cover used later, since the sandbag line is made up of more than one.
  const Ref<Cover> first = motor->Cover();
  EXPECT_TRUE(motor->IsInLowCover());
  EXPECT_LT(motor->CurrentHeight(), 1);
  EXPECT_EQ(first->Users().size(), 1U);
  PictureFrom(game, "hidden", {3.5F, 1.5F, 8}, motor->Position() + kUp * 0.7F);

  // Firing from low cover has to raise the body first, as the crouched motor stands less than 1
  // high. When the wishes stop it must sink back below that height.
  Drive([&] { motor->InputFire(); }, [&] { return PlayerHealth() < 100; }, 2);
  game.Picture("firing");
  StepSeconds(1);
  EXPECT_LT(motor->CurrentHeight(), 1);

  // Walking along the line passes from one cover to its neighbour without leaving cover. The first
  // must drop the motor from its users when the second takes it, or it would stay marked as
  // occupied.
  Drive([&] { motor->InputMovement({kLeft, 1}); }, [&] { return motor->Position().x < -1; }, 4);
  ASSERT_TRUE(motor->IsInCover());
  EXPECT_NE(motor->Cover(), first);
  EXPECT_TRUE(first->Users().empty());

  const Ref<Cover> second = motor->Cover();
  // Forward is +z, straight away from the sandbags, so this wish leaves the cover and must free it
  // too.
  DriveFor(1, [&] { motor->InputMovement({kForward, 1}); });
  EXPECT_FALSE(motor->IsInCover());
  EXPECT_TRUE(second->Users().empty());
}

TEST(EnemyMotor, InLowCoverPushesAgainstItInVainAndTurnsAlongItNoFasterThanItsDelay) {
  LoadBattlefield("  - {extends: covers/sandbag_line, position: [0, 0, 6]}\n");
  const auto motor = Puppet("rifleman", {0, 0, 9});
  WalkIntoCover(motor, {0, 0, 6.6F});
  ASSERT_TRUE(motor->IsInLowCover());
  const Vec3 place = motor->Position();
  // 30 degrees off straight into it.
  DriveFor(1, [&] { motor->InputMovement({Util::HorizontalVector(210), CharacterMovement::kRun}); });
  EXPECT_TRUE(motor->IsInLowCover());
  EXPECT_LT(Distance(motor->Position(), place), 0.05F);

  // Asked to go the other way every few frames, it changes sides only as often as its delay lets it.
  std::vector<float> changes;
  bool wasLeft = motor->IsStandingLeftInCover();
  int frames = 0;
  DriveFor(1.5F, [&] {
    // The wanted side flips every fourth frame: frames 1 to 3 ask for left, 4 to 7 for right, 8 to
    // 11 for left again.
    motor->InputMovement({++frames / 4 % 2 == 0 ? kLeft : kRight, CharacterMovement::kWalk});
    if (std::exchange(wasLeft, motor->IsStandingLeftInCover()) != wasLeft) changes.push_back(Time::Now());
  });
  ASSERT_GE(changes.size(), 3U);
  // Each gap between two changes must last at least the delay. The 0.02 allows for times that are
  // read only once a frame.
  for (size_t i = 1; i < changes.size(); ++i)
    EXPECT_GE(changes[i] - changes[i - 1], motor->CoverSettings.DirectionChangeDelay - 0.02F);
}

TEST(EnemyMotor, KeepsItsCoverWhileOffTheGround) {
  LoadBattlefield("  - {extends: covers/sandbag_line, position: [0, 0, 6]}\n");
  const auto motor = Puppet("rifleman", {1, 0, 9});
  WalkIntoCover(motor, {1, 0, 6.6F});
  const Ref<Cover> cover = motor->Cover();
  ASSERT_TRUE(cover);
  motor->Owner()->SetPosition(motor->Position() + kUp * 0.4F);  // Still low enough for the cover to hide it.
  Step(1);
  // Makes sure that the motor really hangs in the air, or the searches below would not test
  // anything.
  ASSERT_FALSE(motor->IsGrounded());
  Drive([&] { motor->InputImmediateCoverSearch(); }, [&] { return motor->IsGrounded(); }, 3);
  EXPECT_EQ(motor->Cover(), cover);
  // Searches on after the landing as well, since the cover could also be lost once the feet are
  // back on the ground.
  DriveFor(0.5F, [&] { motor->InputImmediateCoverSearch(); });
  EXPECT_EQ(motor->Cover(), cover);
}

TEST(EnemyMotor, PeeksRoundBothEndsOfATallCover) {
  Driver game;
  LoadBattlefield("  - {extends: covers/wall, position: [0, 0, 7]}\n");
  for (const float x : {1.3F, -1.3F}) {
    SCOPED_TRACE(x);
    Brackfell::Player::Instance()->Health.Set(100);
    const auto motor = Puppet("rifleman", {x, 0, 9});
    WalkIntoCover(motor, {x, 0, 7.6F});
    ASSERT_TRUE(motor->IsInTallCover());
    // Facing the player, the motor has its left at +x. The pass at 1.3 therefore stands left and
    // the one at -1.3 stands right, each next to its own end of the wall.
    const auto standAtCorner = [&] { x > 0 ? motor->InputStandLeft() : motor->InputStandRight(); };
    DriveFor(0.5F, standAtCorner);
    EXPECT_TRUE(x > 0 ? motor->IsByAnOpenLeftCorner() : motor->IsByAnOpenRightCorner());
    if (x < 0) PictureFrom(game, "hidden", {-2.5F, 1.6F, 11}, {0, 0.8F, 7.5F});
    const Vec3 hidden = motor->Position();
    // In tall cover the motor turns its back to the wall, so its forward axis points along +z,
    // away from the player.
    EXPECT_GT(motor->Forward().z, 0.9);

    const auto fire = [&] {
      standAtCorner();
      motor->InputFire();
    };
    Drive(
        fire, [&] { return PlayerHealth() < 100; }, 2);
    DriveFor(0.5F, fire);
    // The peek carries the body outwards past the corner. Comparing absolute values lets one line
    // serve both ends.
    EXPECT_GT(std::abs(motor->Position().x), std::abs(hidden.x) + 0.2F);
    game.Picture(x > 0 ? "left" : "right");

    // Without the wish to fire, the motor must return to within 0.08 of the place it hid in.
    DriveFor(1.5F, standAtCorner);
    EXPECT_LT(Distance(motor->Position(), hidden), 0.08);
    const Ref<Cover> cover = motor->Cover();
    ASSERT_TRUE(cover);
    // One pass ends by death and the other by destruction, because either way out has to free the
    // cover.
    if (x > 0) motor->Die();
    if (x < 0) DestroyImmediately(motor->Owner());
    EXPECT_TRUE(cover->Users().empty());
  }
}

TEST(EnemyMotor, InTheMiddleOfATallCoverFollowsItsAimToASideAndStepsBackToFire) {
  LoadBattlefield("  - {extends: covers/wall, position: [0, 0, 7]}\n");
  const auto motor = Puppet("rifleman", {0, 0, 9});
  WalkIntoCover(motor, {0, 0, 7.6F});
  ASSERT_TRUE(motor->IsInTallCover());
  // The motor starts out standing left. The rows below build on each other, and only the last one
  // turns it to the right.
  DriveFor(0.5F, [&] { motor->InputStandLeft(); });
  const Vec3 hidden = motor->Position();

  // Yaws to the right of the cover's forward axis, which faces the origin.
  struct Case {
    float degreesRight;
    bool aims;
    bool standsLeft;
  };
  // In order: straight ahead it stays left, 60 degrees to the right without aiming changes
  // nothing, 10 degrees while aiming is too little, and 30 degrees while aiming turns it round.
  for (const Case each : {Case{0, true, true}, Case{60, false, true}, Case{10, true, true}, Case{30, true, false}}) {
    SCOPED_TRACE(each.degreesRight);
    SCOPED_TRACE(each.aims);
    const Vec3 target = hidden + Util::HorizontalVector(180 + each.degreesRight) * 10.0F + kPlayerChest;
    motor->SetBodyTarget(target);
    motor->SetAimTarget(target);
    float farthest = 0;
    DriveFor(1.5F, [&] {
      if (each.aims) motor->InputAim();
      // Away from the wall is +z, so this keeps the longest step back, even if the motor has
      // returned by the end.
      farthest = std::max(farthest, motor->Position().z - hidden.z);
    });
    EXPECT_EQ(motor->IsStandingLeftInCover(), each.standsLeft);
    // Straight over the top, away from the corners, it steps back from the wall instead of round an end.
    if (each.degreesRight == 0) {
      EXPECT_GT(farthest, 0.4F);
      EXPECT_LT(std::abs(motor->Position().x - hidden.x), 0.1F);
    }
    motor->SetBodyTarget(kPlayerChest);
    motor->SetAimTarget(kPlayerChest);
    // Empty wishes for a moment bring the motor back into hiding before the next row is measured
    // from the same place.
    DriveFor(1.5F, [] {});
  }
}

TEST(EnemyMotor, StaysOutRoundACornerUntilItsAimTurnsFiveDegreesFurtherOutAndEndsAStepThatIsCutShort) {
  LoadBattlefield("  - {extends: covers/wall, position: [0, 0, 7]}\n");
  const auto motor = Puppet("rifleman", {1.3F, 0, 9});
  WalkIntoCover(motor, {1.3F, 0, 7.6F});
  ASSERT_TRUE(motor->IsInTallCover());
  const auto aim = [&] {
    motor->InputStandLeft();
    motor->InputAim();
  };
  DriveFor(0.5F, [&] { motor->InputStandLeft(); });
  const Vec3 hidden = motor->Position();
  // Far off, so that the step itself hardly turns the aim. Yaws below 180 lie past the left end, at +x.
  const auto aimAt = [&](float yaw) {
    const Vec3 target = motor->VirtualHead() + Util::HorizontalVector(yaw) * 100.0F;
    motor->SetBodyTarget(target);
    motor->SetAimTarget(target);
  };
  // Being far enough out is not sufficient. The step must also be over, or the start of a later
  // step could not be told from the end of this one.
  const auto isOut = [&] { return motor->Position().x > hidden.x + 0.2F && !motor->IsMovingToCoverOffset(); };

  aimAt(175);
  Drive(aim, isOut, 3);
  ASSERT_TRUE(isOut());
  // This is 4 degrees further out than 175, still within the five, so no new step may begin during
  // a whole second. At 169 it is 6 degrees, and the step must begin within 0.2 seconds.
  aimAt(171);
  bool hasMoved = false;
  DriveFor(1, [&] {
    aim();
    hasMoved = hasMoved || motor->IsMovingToCoverOffset();
  });
  EXPECT_FALSE(hasMoved);
  EXPECT_TRUE(isOut());
  aimAt(169);
  const float out = motor->Position().x;
  EXPECT_LT(Drive(
                aim, [&] { return motor->IsMovingToCoverOffset(); }, 1),
            0.2F);

  // A blow that breaks off the step back leaves the body where the step would have ended.
  Drive(
      aim, [&] { return motor->Position().x < out - 0.03F; }, 1);
  ASSERT_TRUE(motor->IsMovingToCoverOffset());
  motor->OnHit({motor->Position(), kBack, 1, nullptr, motor->Owner(), HitType::Rifle});
  EXPECT_LT(Drive(
                aim, [&] { return !motor->IsMovingToCoverOffset(); }, 1),
            0.15F);
  EXPECT_TRUE(motor->IsGettingHit());
  // The step back was leading to the hiding place, so that is where the broken-off step must leave
  // the body.
  EXPECT_NEAR(motor->Position().x, hidden.x, 0.05);
}

TEST(EnemyMotor, LobsAGrenadeOverAWallOntoItsTarget) {
  Driver game;
  LoadBattlefield("  - {extends: covers/wall, position: [0, 0, 5]}\n");
  const auto gunner = Puppet("gunner", {6, 0, 14});
  // A gunner carries no grenades, so the order must be ignored without starting a throw.
  gunner->InputThrowGrenade(kZero);
  EXPECT_FALSE(gunner->IsThrowingGrenade());

  const auto motor = Puppet("grenadier", {0, 0, 14});
  motor->InputThrowGrenade(Vec3(0, 0, 2));
  StepSeconds(0.55F);
  PictureFrom(game, "throw", {-1.5F, 1.5F, 11.5F}, motor->VirtualHead());
  StepUntil([] { return !Grenade::All().empty(); }, 1);
  const Ref<Grenade> grenade = Grenade::All().front();
  // Stops 0.1 seconds before the fuse runs out, when the grenade has come to rest but still exists
  // to be measured.
  StepSeconds(grenade->Timer - 0.1F);
  const Vec3 landed = grenade->Position();
  EXPECT_LT(Distance(landed, {0, 0, 2}), 0.6);
  EXPECT_TRUE(motor->IsGunReady());
  PictureFrom(game, "landed", {0, 2.5F, -6}, landed);

  // The reference turns empty when the grenade is destroyed, which marks the explosion.
  StepUntil([&] { return !grenade; }, 1);
  Step(10);
  PictureFrom(game, "blast", {0, 2.5F, -6}, landed);
  const float distance = Distance(landed, FPS_Player::Instance()->Position());
  // The blast falls off evenly from 150 at its centre to nothing at 4.5, and 0.3 of it gets
  // through. At a distance of 2 that is 150 × 0.556 × 0.3, or about 25.
  EXPECT_NEAR(100 - PlayerHealth(), 150 * (1 - distance / 4.5F) * 0.3F, 3);
}

TEST(EnemyMotor, TakesBodyAndHeadHitsDiesDropsItsGunAndSinks) {
  Driver game;
  LoadBattlefield();
  const auto motor = Puppet("gunner", {0, 0, 4});
  const Ref<NPC> npc = motor->GetComponent<NPC>();
  npc->m_属性.m_身体防御 = 5;
  npc->m_属性.m_头部防御 = 50;
  int deaths = 0;
  npc->DieEvent.Add(npc.Get(), [&] { ++deaths; });

  // Penetration 6 beats the body's 5, so the full 20 counts plus the excess of 1, which gives the
  // 21 shown.
  Strike(motor, 1.1F, DamageType::Bullet, 20, 6);
  Step(8);
  EXPECT_TRUE(motor->IsGettingHit());
  EXPECT_TRUE(game.Sees("幸存者 被击中 造成伤害： 21"));
  StepSeconds(1);
  // The head triples 20 to 60, but penetration 10 does not beat 50, so only 0.3 of it counts,
  // which is 18. Together with the 21 this leaves 41 of 80.
  Strike(motor, 1.65F, DamageType::Bullet, 20, 10);
  Step(5);
  EXPECT_TRUE(game.Sees("幸存者 被击中头部 造成伤害18"));
  EXPECT_TRUE(game.Sees("41/80(幸存者Lv1)"));
  // The screen shows the plain words, while the label itself holds the colour markup around the
  // level.
  EXPECT_EQ(L_敌方血条::Instance->m_InfoText->text, "41/80(幸存者<color=5CC8F5FF>Lv1</color>)");
  game.Picture("hit");
  const auto health = motor->GetComponent<Mirelock::CharacterHealth>();
  // The value just below 36.4 must still read as 36.4, so the label has to round it and not cut it
  // off or print all its digits.
  health->Health = std::nextafter(36.4F, 0.0F);  // What a few fractional hits leave.
  L_敌方血条::Instance->f_显示(health);
  Step();
  EXPECT_TRUE(game.Sees("36.4/80(幸存者Lv1)"));

  Strike(motor, 1.1F, DamageType::Bullet, 5000, 6);
  // The blow has already killed it. Dying a second time must not raise the event again, as the
  // count of one confirms.
  motor->Die();
  StepSeconds(2);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(Characters::Count(), 0);
  EXPECT_LT(motor->Owner()->FindDescendant("Head")->Position().y, 0.4);
  // The head's zone has to go with its owner, so that a corpse takes no more head hits.
  EXPECT_FALSE(Scene::Find<HixCollision>());
  EXPECT_TRUE(Scene::Find<Brackfell::EquipmentPickup>());
  game.Picture("dead");
  // Two seconds have passed since the death, so the body vanishes about 15 seconds after it.
  EXPECT_NEAR(StepUntil([&] { return !motor; }, 20), 13, 0.3);
}

TEST(EnemyMotor, TakesEachBlowOnceThroughOneDoorAndWithinBounds) {
  struct Case {
    float height;  // 1.65 meets the head's zone, 1.1 the body.
    DamageType type;
    float damage;
    float penetration;
    // What the health must lose. The last two rows show the bounds: 0.5 × 0.3 = 0.15 is raised to
    // 1, and 2000 + 1 is cut to 999.
    float expected;
  };
  LoadBattlefield();
  const auto motor = Puppet("gunner", {0, 0, 4});
  const Ref<NPC> npc = motor->GetComponent<NPC>();
  const Ref<CharacterHealth> health = motor->GetComponent<CharacterHealth>();
  npc->m_属性.m_身体防御 = 5;
  npc->m_属性.m_头部防御 = 50;
  for (const Case& row : {Case{1.65F, DamageType::Explosion, 20, 0, 0},  // Blasts come only through the body,
                          {1.1F, DamageType::Explosion, 20, 0, 6},       // and unbroken armour lets 0.3 through.
                          {1.1F, DamageType::Bullet, 20, 5, 6},          // Equal penetration breaks nothing.
                          {1.65F, DamageType::Bullet, 20, 51, 61},       // The zone triples before the armour.
                          {1.1F, DamageType::Bullet, 0.5F, 0, 1},
                          {1.1F, DamageType::Bullet, 2000, 6, 999}}) {
    health->MaxHealth = health->Health = 10000;
    Strike(motor, row.height, row.type, row.damage, row.penetration);
    EXPECT_FLOAT_EQ(10000 - health->Health, row.expected) << row.height << " " << row.damage;
  }

  const auto ally = Puppet("gunner", {2, 0, 4});
  const auto zones = Scene::FindAll<HixCollision>();
  // The ally has a head zone too, so the one belonging to the struck motor is picked out.
  const Ref<HixCollision> zone = *std::ranges::find(zones, motor, &HixCollision::motor);
  health->Health = 10000;
  // Each hit goes once through the head's zone and once straight to the motor, first from an ally
  // and then from nobody.
  for (const Ref<SceneObject> attacker : {ally->Owner(), Ref<SceneObject>()}) {
    const Hit hit(motor->Position(), kBack, 20, attacker, motor->Owner(), HitType::Rifle);
    zone->OnHit(hit);
    motor->OnHit(hit);
  }
  // Between allies nothing counts; without an attacker the head takes 60 × 0.3 and the body 20 × 0.3.
  EXPECT_FLOAT_EQ(10000 - health->Health, 18 + 6);
}

TEST(EnemyMotor, StaggersNoSoonerThanTheBlowAndItsControlsAllow) {
  LoadBattlefield();
  const auto motor = Puppet("gunner", {0, 0, 4});
  const Ref<CharacterHealth> health = motor->GetComponent<CharacterHealth>();
  // Plenty of health keeps the gunner alive through all five blows, so that only the stagger
  // varies.
  health->MaxHealth = health->Health = 10000;
  const auto strike = [&](float reactionDelay) {
    const float before = health->Health;
    motor->OnHit({motor->Position(), kBack, 20, nullptr, motor->Owner(), HitType::Rifle, reactionDelay});
    // Every blow must hurt, even one that causes no stagger, because the delay and the prevention
    // hold back only the reaction.
    EXPECT_LT(health->Health, before);
    Step(8);
    const bool staggers = motor->IsGettingHit();
    // Lets a stagger play out, so that the next blow does not mistake the old one for its own.
    StepUntil([&] { return !motor->IsGettingHit(); });
    return staggers;
  };
  StepSeconds(3);  // The scene's start counts as the last stagger.
  EXPECT_TRUE(strike(3));
  // Too little time has passed since the stagger just before, so a blow that asks for three
  // seconds between them gets none.
  EXPECT_FALSE(strike(3));
  StepSeconds(3);
  motor->CancelAndPreventGetHit(1, false);
  // With a delay of 0 only the prevention can hold the stagger back, and one second later it must
  // be over.
  EXPECT_FALSE(strike(0));
  StepSeconds(1);
  EXPECT_TRUE(strike(0));
}

TEST(EnemyMotor, LooksForItsTargetInTheLayersOfOneFrame) {
  LoadBattlefield();
  const auto motor = Puppet("gunner", {0, 0, 4});
  const auto target = [&] {
    motor->InputAim();
    const Ref<SceneObject> seen = motor->AskForTarget();
    return seen && seen->IsWithin(FPS_Player::Instance()->Owner());
  };
  // The search serves both as the wish and as the condition, since it renews the aim itself each
  // time it is asked.
  Drive(
      target, [&] { return target(); }, 2);
  // The player is not in this layer, so he is lost for one frame. The wish then lapses like any
  // other, and the next frame finds him again.
  motor->InputLayer(Layers::Geometry);
  Step(1);
  EXPECT_FALSE(target());
  Step(1);
  EXPECT_TRUE(target());
}

TEST(EnemyMotor, EveryKindTakesAShotAtItsFaceInTheHeadAndOneAtItsBellyInTheBody) {
  struct Case {
    std::string enemy;
    Vec3 eye;  // Points of the model, from its head's joint.
    Vec3 mouth;
  };
  constexpr Vec3 kSkull[] = {{.058F, .185F, .125F}, {0, .055F, .128F}};
  constexpr Vec3 kFace[] = {{.052F, .165F, .137F}, {0, .07F, .13F}};
  constexpr Vec3 kBelly{0, .1F, .1F};  // From the spine's joint.
  Driver game;
  LoadBattlefield();
  for (const Case& row : {Case{"goblin", {.09F, .23F, .195F}, {0, .085F, .19F}},
                          {"mutant", {.06F, .185F, .185F}, {0, .035F, .21F}},
                          {"skeleton", kSkull[0], kSkull[1]},
                          {"shield_bearer", kSkull[0], kSkull[1]},
                          {"rifleman", kFace[0], kFace[1]},
                          {"grenadier", kFace[0], kFace[1]}}) {
    for (const float distance : {1.0F, 3.0F}) {
      const auto motor = Puppet(row.enemy, {0, 0, distance});
      const Ref<SceneObject> head = motor->Owner()->FindDescendant("Head");
      const Ref<SceneObject> spine = motor->Owner()->FindDescendant("Spine");
      const auto part = [&](Vec3 point) -> std::string {
        const Vec3 eye = Camera::Main()->Position();
        // The ray ends 5 units from the eye and may pass beyond the point, so the name belongs to
        // whatever is met first in that direction.
        const auto hit = Physics::Raycast({eye, point - eye}, 5, LayerMask::Of(0, motor->Owner()->Layer()));
        return !hit ? "nothing" : hit->object->GetComponent<HixCollision>() ? "head" : "body";
      };
      const auto expectParts = [&](int frame) {
        SCOPED_TRACE(fmt::format("{} at {}, frame {}", row.enemy, distance, frame));
        EXPECT_EQ(part(head->PointToWorld(row.eye)), "head");
        EXPECT_EQ(part(head->PointToWorld(row.mouth)), "head");
        // At arm's length a lunge holds the head in front of the belly.
        if (frame == 0 || distance > 2) {
          EXPECT_EQ(part(spine->PointToWorld(kBelly)), "body");
        }
      };
      expectParts(0);
      // Only brawlers swing here, as their lunges move head and belly about. A gun bearer is
      // checked in its stance alone.
      if (motor->EquippedWeapon().HasMelee() && !GunOf(motor)) {
        // Samples every fourth of 60 frames of attack, so that the zones are checked in many poses
        // and not just at rest.
        for (int frame = 1; frame <= 60; ++frame) {
          motor->InputMelee(kZero);
          Step();
          if (frame % 4 == 0) expectParts(frame);
        }
      }
      if (distance > 2) game.Picture(row.enemy);
      DestroyImmediately(motor->Owner());
    }
  }
}

TEST(EnemyMotor, BlocksOnlyWhatItsWeaponCan) {
  struct Case {
    std::string enemy;
    HitType type;
    // Points from the enemy towards the attacker, so kBack means a blow from the front, where the
    // player stands, and kForward one from behind.
    Vec3 from;
    bool isBlocked;
  };
  LoadBattlefield();
  for (const Case& row : {Case{"shield_bearer", HitType::Machete, kBack, true},
                          {"shield_bearer", HitType::Machete, kForward, false},
                          {"shield_bearer", HitType::Rifle, kBack, false},
                          {"skeleton", HitType::Machete, kBack, true},
                          {"mutant", HitType::Fist, kBack, true},
                          {"mutant", HitType::Machete, kBack, false}}) {
    const auto motor = Puppet(row.enemy, {0, 0, 4});
    // The block needs a moment to be raised before the blow comes.
    DriveFor(0.3F, [&] { motor->InputBlock(); });
    motor->OnHit({motor->Position(), row.from, 20, nullptr, motor->Owner(), row.type});
    // A blocked blow costs nothing at all, so full health is the sign of a block.
    EXPECT_EQ(motor->GetComponent<Actor>()->HealthFraction() == 1, row.isBlocked)
        << row.enemy << static_cast<int>(row.type);
    DestroyImmediately(motor->Owner());
  }
}

}  // namespace
}  // namespace Mirelock
