// The shipped enemies, left to their own minds, against a player with mouse and keys.

#include "engine/content/content.h"
#include "engine/prelude.h"
#include "fps/core/interaction/equipment_pickup.h"
#include "kit/battlefield.h"
#include "kit/first_person.h"
#include "kit/gunfight.h"
#include "scenes/enemies/body/character_health.h"
#include "scenes/enemies/mind/ai_waypoints.h"
#include "scenes/enemies/mind/fighter_brain.h"
#include "scenes/enemies/npc.h"
#include "scenes/enemies/weapons/grenade.h"
#include "scenes/enemies/weapons/gun.h"
#include "support/journey.h"

using namespace engine;
using namespace kit;
using namespace support;

namespace Mirelock {
namespace {

using Enemy = Ref<CharacterMotor>;

/// The share of an enemy's damage that the player feels.
constexpr float kFelt = 0.3F;

// The children are scene text appended straight after kNavigation, so their list items need the
// two-space indent that the callers give them.
void WriteField(const std::string& scene, const std::string& children = "") {
  WriteBattlefield(scene, kNavigation + children);
}

Ref<FighterBrain> BrainOf(Enemy enemy) { return enemy->GetComponent<FighterBrain>(); }

bool IsIn(Enemy enemy, FighterState state) { return BrainOf(enemy)->State() == state; }

float LifeOf(Enemy enemy) { return enemy->GetComponent<CharacterHealth>()->Health; }

/// Keeps the player alive until `done`, and answers the health that he lost meanwhile.
float Endure(const std::function<bool()>& done, float limit) {
  float lost = 0;
  Fighter().Health.Set(100);
  StepUntil(
      [&] {
        // Losses are added up and refilled at every check, so two hits of 9 count as 18 while the
        // player never drops below 91. The sum is made before done() is asked, so a hit in the
        // last step counts too.
        lost += 100 - PlayerHealth();
        Fighter().Health.Set(100);
        return done();
      },
      limit);
  return lost;
}

/// Answers the health that the next hit takes from the player.
float TakeAHit(float limit) {
  // Refilled first, so that earlier wounds are not taken for this hit. The health is left lowered
  // afterwards.
  Fighter().Health.Set(100);
  StepUntil([] { return PlayerHealth() < 100; }, limit);
  return 100 - PlayerHealth();
}

/// Shoots at a bone until the feed shows `line`.
void ShootFor(Driver& game, Enemy enemy, std::string_view bone, const std::string& line) {
  // Aiming, shooting and reloading happen inside the condition, so Endure refills the player's
  // health between the shots.
  Endure(
      [&] {
        if (game.Sees(line)) return true;
        // A function and not a fixed point, so that each call gives the bone's position at that
        // moment.
        game.LookAt([&] { return enemy->Owner()->FindDescendant(bone)->Position(); });
        game.Press(LoadedRounds() > 0 ? Key::MouseLeft : Key::R);
        StepSeconds(0.3F);
        return false;
      },
      1);
}

// Works like ShootFor, but ends on the enemy's death instead of a line in the feed, and aims at
// the head throughout.
void Kill(Driver& game, Enemy enemy) {
  Endure(
      [&] {
        if (!enemy->IsAlive) return true;
        if (LoadedRounds() == 0) game.Press(Key::R);
        game.LookAt([&] { return enemy->Owner()->FindDescendant("Head")->Position(); });
        game.Press(Key::MouseLeft);
        StepSeconds(0.2F);
        return false;
      },
      4);
}

void ExpectComboByTheFormulas(Driver& game, Enemy brawler) {
  // An attack of 20, say, would be felt as 20 * 0.3 = 6, and the first blow may then differ from
  // it by 0.9.
  const float blow = static_cast<float>(brawler->GetComponent<NPC>()->m_属性.m_攻击) * kFelt;
  const float first = TakeAHit(15);
  EXPECT_NEAR(first, blow, blow * 0.15F);  // Less what the player resists.
  game.Picture("blow");
  // Two more blows, with their repeats of a half and of the whole.
  EXPECT_NEAR(Endure([&] { return !brawler->IsPerformingMelee(); }, 6), first * 3.5F, 0.1);
}

void FightABrawler(Driver& game) {
  Draw(game, "手枪");
  const Enemy mutant = SpawnEnemy("mutant", {1, 0, 14});
  // It starts at z 14, so being under 5 shows that it has charged and not merely changed its
  // state.
  StepUntil([&] { return IsIn(mutant, FighterState::assault) && mutant->Position().z < 5; });
  game.Picture("charge");
  ExpectComboByTheFormulas(game, mutant);

  ShootFor(game, mutant, "Spine", "畸变体 被击中 造成伤害");
  EXPECT_TRUE(game.Sees(fmt::format("{}/", ToText(LifeOf(mutant)))));
  EXPECT_TRUE(game.Sees("(畸变体Lv1)"));
  ShootFor(game, mutant, "HeadZone", "畸变体 被击中头部 造成伤害");
  game.Picture("hits");

  Kill(game, mutant);
  StepSeconds(2);
  // Two seconds after death the head must be near the ground, which shows that the body has
  // collapsed.
  EXPECT_LT(mutant->Owner()->FindDescendant("Head")->Position().y, 0.5);
  game.LookAt(mutant->Position());
  game.Picture("fallen");
  StepUntil([&] { return mutant->Position().y < -1; }, 15);
  // The reference turns false once the sunken body is destroyed.
  StepUntil([&] { return !mutant; });
}

void FallToThePack(Driver& game) {
  const std::vector<Enemy> pack = {SpawnEnemy("skeleton", {-3, 0, 12}), SpawnEnemy("shield_bearer", {3, 0, 12}),
                                   SpawnEnemy("goblin", {0, 0, 15})};
  const Vec3 post(0, 0, 20);
  // The post lies behind all three starting places, at z 20 against 12 and 15, so an enemy found
  // near it later must have walked there.
  for (const Enemy enemy : pack) enemy->GetComponent<AIWaypoints>()->Waypoints = {{post}, {post + kRight * 8.0F}};
  game.LookAt(Vec3(0, 1.2F, 10));
  // StepUntil and not Endure: here the player's health must be allowed to run out.
  StepUntil([] { return PlayerHealth() < 70; }, 20);
  game.Picture("pack");
  StepUntil([] { return PlayerHealth() <= 0; }, 40);
  for (const Enemy enemy : pack) {
    // With the player dead, each enemy has to go back to its rounds and forget him. They are
    // awaited one after another, and the later ones walk on meanwhile.
    StepUntil([&] { return IsIn(enemy, FighterState::patrol) && Distance(enemy->Position(), post) < 3; }, 40);
    EXPECT_FALSE(BrainOf(enemy)->Threat());
  }
}

/// A goblin that fights with a dagger such as the player's: once it falls, the dagger lies by it, and is his to take.
void TakeUpTheKnifeOfAFallenGoblin(Driver& game) {
  Draw(game, "手枪");
  // Counted beforehand, because the player may already carry such daggers; the pickup must add
  // exactly one.
  const int knives = Holster().GetItemCount("战术匕首");
  const Enemy goblin = SpawnEnemy("knife_goblin", {0.5F, 0, 9});
  StepUntil([&] { return IsIn(goblin, FighterState::assault) && goblin->Position().z < 4; });
  game.Picture("charge");
  const Vec3 hand = goblin->Owner()->FindDescendant("Cleaver")->Position();
  PictureFrom(game, "held", hand + Vec3(-1, 0.3F, 0.2F), hand);
  Kill(game, goblin);
  EXPECT_TRUE(game.Sees("持刀哥布林 被击中"));
  StepSeconds(2);
  const Ref<Brackfell::EquipmentPickup> knife = Scene::Find<Brackfell::EquipmentPickup>();
  // Stops here when nothing was dropped, since the lines below read through the reference.
  ASSERT_TRUE(knife);
  EXPECT_EQ(knife->m_Item, "战术匕首");
  EXPECT_FALSE(goblin->Owner()->FindDescendant("Cleaver")->IsActive()) << "the goblin's hand is empty";
  EXPECT_LT(Distance(Flat(knife->Position()), Flat(goblin->Position())), 2);
  EXPECT_LT(knife->Position().y, 0.3) << "it has fallen to the ground";
  PictureFrom(game, "dropped", knife->Position() + Vec3(-1.2F, 1.4F, -1.2F), knife->Position());

  // Covers 60 percent of the level distance, so from 5 away he stops 2 short of the knife instead
  // of standing on it.
  StrideTo(game, Fighter().Position() + Flat(knife->Position() - Fighter().Position()) * 0.6F);
  PickUp(game, knife->Owner()->GetName());
  game.WaitForText("拾取 战术匕首");
  EXPECT_FALSE(knife);
  EXPECT_EQ(Holster().GetItemCount("战术匕首"), knives + 1);
  StepSeconds(1);
  game.Picture("taken");  // He draws it.
}

/// One of an encounter, who takes cover as soon as he sees the player.
Enemy SpawnWaryGunner(Vec3 position) {
  // Turned towards the origin, so the position must not be the origin itself. The chance of 1
  // below makes taking cover certain.
  const Ref<SceneObject> gunner = Instantiate(Content::Template("enemies/gunner"), position, LookRotation(-position));
  gunner->GetComponent<FighterBrain>()->TakeCoverImmediatelyChance = 1;
  return gunner->GetComponent<CharacterMotor>();
}

// Asks for both the brain's state and the motor's cover, as the decision alone does not show that
// the gunner has arrived. The player is kept alive meanwhile.
void WaitUntilDugIn(Enemy gunner) {
  Endure([&] { return IsIn(gunner, FighterState::fightInCover) && gunner->IsInCover(); }, 20);
}

void ExpectHitFromCover(Driver& game, Enemy gunner, std::string_view moment) {
  game.LookAt(gunner->Position() + kUp);
  const Ref<Cover> cover = gunner->Cover();
  // Waits out any aim already taken, so that the hit comes from a new one. The unchanged cover
  // afterwards shows that the gunner fired without giving up his place.
  Endure([&] { return !gunner->IsAimingGun(); }, 4);
  EXPECT_GT(TakeAHit(9), 0);
  EXPECT_EQ(gunner->Cover(), cover);
  game.Picture(moment);
}

// Follows one gunner from the low sandbags to the tall wall, through a reload and to his death,
// then sends a second to the same wall. The wall and the place are noted while the first still
// holds them.
void FightGunners(Driver& game) {
  Draw(game, "手枪");
  const Enemy gunner = SpawnWaryGunner({3, 0, 20});
  WaitUntilDugIn(gunner);
  ASSERT_TRUE(gunner->IsInLowCover());
  ExpectHitFromCover(game, gunner, "low");

  Endure([&] { return IsIn(gunner, FighterState::switchCover); }, 12);
  WaitUntilDugIn(gunner);
  ASSERT_TRUE(gunner->IsInTallCover());
  const Ref<Cover> wall = gunner->Cover();
  const Vec3 place = gunner->Position();
  ExpectHitFromCover(game, gunner, "tall");

  // Sees the reload begin before waiting for a full gun; otherwise a gun that was still full would
  // satisfy the second wait at once.
  Endure([&] { return gunner->IsReloading(); }, 40);
  Endure([&] { return gunner->EquippedWeapon().Gun()->IsFullyLoaded(); }, 6);

  Kill(game, gunner);
  // The dead gunner must have let go of the wall, which the next one is expected to take.
  EXPECT_TRUE(wall->Users().empty());
  StepSeconds(2);
  const Ref<Brackfell::EquipmentPickup> dropped = Scene::Find<Brackfell::EquipmentPickup>();
  ASSERT_TRUE(dropped);
  EXPECT_LT(Distance(dropped->Position(), gunner->Position()), 2.5);
  PictureFrom(game, "dropped", gunner->Position() + Vec3(-2, 2, 2), gunner->Position());

  const Enemy next = SpawnWaryGunner(place + Vec3(0.5F, 0, 2));
  WaitUntilDugIn(next);
  EXPECT_EQ(next->Cover(), wall);
  EXPECT_LT(Distance(next->Position(), place), 0.6);
}

/// The player stands behind a long wall. He fires, slips away, and the listener combs the field for him in vain.
void ShootFromHiding(Driver& game, Vec3 hiding_place) {
  Draw(game, "手枪");
  const Enemy listener = SpawnEnemy("gunner", {0, 0, 9});
  const Vec3 post = listener->Position();
  StepSeconds(5);
  // The wall stands between the two, so five seconds must pass without the listener noticing the
  // player or leaving his post.
  EXPECT_FALSE(BrainOf(listener)->IsAlerted());
  EXPECT_LT(Distance(listener->Position(), post), 0.2);

  game.Press(Key::MouseLeft);
  StepUntil([&] { return IsIn(listener, FighterState::investigate); }, 1);
  // Moves the player behind the far screen at z -41, so the listener finds only the place of the
  // shot.
  Fighter().Owner()->SetPosition({0, 0, -43});
  StepUntil([&] { return IsIn(listener, FighterState::search); }, 30);
  EXPECT_LT(listener->Position().z, 4);
  StepUntil([&] { return Distance(listener->Position(), hiding_place) < 2; }, 60);
  PictureFrom(game, "search", listener->Position() + Vec3(3, 2.5F, 3), listener->Position() + kUp);
  StepUntil([&] { return !BrainOf(listener)->Threat(); }, 90);
  EXPECT_FALSE(BrainOf(listener)->IsAlerted());
  // No Endure is used in this step, so any hit on the way would still show here.
  EXPECT_EQ(PlayerHealth(), 100);
}

void WriteWalledField(const std::string& scene, Vec3 hiding_place) {
  // Doubled braces come out of the formatting as single ones; the two plain pairs take the x and z
  // of the hiding place, whose height is ignored.
  WriteField(scene, fmt::format(R"(
  - {{name: Wall, static: true, position: [0, 1.5, 3], components: {{BoxCollider: {{size: [8, 3, 0.5]}}}}}}
  - {{name: Screen, static: true, position: [0, 1.5, -41], components: {{BoxCollider: {{size: [20, 3, 0.5]}}}}}}
  - {{extends: covers/sandbags, position: [{}, 0, {}]}}
  - {{extends: combat/search_zone, position: [0, 1, 14], scale: [6, 2, 6]}}
)",
                                hiding_place.x, hiding_place.z));
}

/// The thrower leaves the field, so that only his grenade can hurt.
Ref<Grenade> WaitForGrenade() {
  const Enemy grenadier = SpawnEnemy("grenadier", {0, 0, 17});
  // Needs a field without grenades at the start, or an older one would be answered at once. The
  // second call therefore comes only after the first grenade has gone off.
  Endure([] { return !Grenade::All().empty(); }, 40);
  Destroy(grenadier->Owner());
  return Grenade::All().front();
}

void FaceGrenadiers(Driver& game) {
  const Ref<Grenade> grenade = WaitForGrenade();
  const float blast_time = Time::Now() + grenade->Timer;
  StepSeconds(2);
  game.LookAt(grenade->Position());
  // Stops a tenth of a second before the blast, so that the distance is measured where the grenade
  // has come to rest.
  StepUntil([&] { return Time::Now() > blast_time - 0.1F; });
  game.Picture("landed");
  const float distance = Distance(grenade->Position(), Fighter().Position());
  // The damage falls evenly to nothing at the radius. With 100 at the centre, half the radius away
  // leaves 50, of which the player feels 15.
  const float damage = grenade->CenterDamage * (1 - distance / grenade->ExplosionRadius) * kFelt;
  EXPECT_LT(distance, 3);
  EXPECT_NEAR(Endure([&] { return !grenade; }, 1), damage, damage * 0.15F);
  Step(6);
  game.Picture("blast");

  const Ref<Grenade> second = WaitForGrenade();
  StepSeconds(2);
  const Vec3 landed = Flat(second->Position());
  // Puts the ally 2.5 beyond the grenade, on the line from the origin through it. Ending up
  // farther away than that shows that it fled.
  const Enemy ally = SpawnEnemy("skeleton", landed + Normalized(landed) * 2.5F);
  Endure([&] { return IsIn(ally, FighterState::avoidGrenade); }, 1);
  Endure([&] { return !second; }, 2);
  EXPECT_GT(Distance(ally->Position(), landed), 2.5);
  EXPECT_TRUE(ally->IsAlive);
  Endure([&] { return IsIn(ally, FighterState::assault); }, 4);
}

TEST(Journey, Brawler) {
  WriteField("field");
  Play({.scene = "field"}, [](Driver& game) {
    FightABrawler(game);
    FallToThePack(game);
  });
}

TEST(Journey, KnifeOfAFallenGoblin) {
  WriteField("field");
  Play({.scene = "field"}, TakeUpTheKnifeOfAFallenGoblin);
}

TEST(Journey, GunnerTakesCover) {
  // The sandbags lie 4 in front of the gunner's start and give the low cover; the wall is the tall
  // one he changes to.
  WriteField("field", R"(
  - {extends: covers/sandbags, position: [3, 0, 16]}
  - {extends: covers/wall, position: [-3, 0, 9]}
)");
  Play({.scene = "field"}, FightGunners);
}

// The two fields differ only in where the sandbags stand, and the listener has to reach them in
// both. Loading the second scene gives the second search a new listener.
TEST(Journey, InvestigateAndSearch) {
  constexpr Vec3 kEastCover{14, 0, 0};
  constexpr Vec3 kWestCover{-14, 0, 6};
  WriteWalledField("east", kEastCover);
  WriteWalledField("west", kWestCover);
  Play({.scene = "east"}, [&](Driver& game) {
    ShootFromHiding(game, kEastCover);
    LoadScene("west");
    ShootFromHiding(game, kWestCover);
  });
}

TEST(Journey, Grenadier) {
  WriteField("field", "  - {extends: covers/sandbags, position: [0, 0, 14]}\n");
  Play({.scene = "field"}, FaceGrenadiers);
}

}  // namespace
}  // namespace Mirelock
