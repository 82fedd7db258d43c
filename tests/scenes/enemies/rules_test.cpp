/*
 * Exercises the enemy rules by building small scenes from inline text or spawning characters on
 * the battlefield kit, then reading back what the real components computed. The cover, alert,
 * visibility and gun tests place bare objects at chosen coordinates, so their expected values
 * follow from plain geometry. The character tests spawn whole enemies, overwrite the fields that
 * enter a formula, and drive health, sounds, the character list and the markers through calls and
 * sent messages. A change that takes a frame to show is followed by Step or StepSeconds before its
 * effect is read.
 */
#include <gtest/gtest.h>

#include "data/tools/audio_play_object.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "kit/battlefield.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/actors/alerts.h"
#include "scenes/enemies/body/body_part_health.h"
#include "scenes/enemies/body/character_health.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/body/characters.h"
#include "scenes/enemies/cover/cover.h"
#include "scenes/enemies/cover/cover_search.h"
#include "scenes/enemies/feedback/character_sounds.h"
#include "scenes/enemies/npc.h"
#include "scenes/enemies/npc_manage_asset.h"
#include "scenes/enemies/overlays/gun_ammo.h"
#include "scenes/enemies/overlays/health_bar.h"
#include "scenes/enemies/util.h"
#include "scenes/enemies/weapons/bullet_shield.h"
#include "scenes/enemies/weapons/gun.h"
#include "scenes/enemies/weapons/melee.h"
#include "support/driver.h"
#include "support/fixture.h"

using namespace engine;
using namespace support;

namespace Mirelock {
namespace {

/// Counts the alerts that reach it.
class Ear : public Component, public IAlertListener {
 public:
  int heard = 0;

  void OnAlert(const GeneratedAlert& /*alert*/) override { ++heard; }
};
ENGINE_REGISTER(Ear);

// The box is 4 wide and 0.5 deep, and its centre sits at half its height so that the base rests on
// y = 0. The y of the given position is therefore ignored.
Ref<Cover> CoverAt(Vec3 position, float yaw, float height = 1) {
  return Build<Cover>(fmt::format("{{extends: covers/_box, position: [{}, {}, {}], rotation: {}, scale: [4, {}, 0.5]}}",
                                  position.x, height / 2, position.z, yaw, height));
}

TEST(CoverBox, MeasuresAndJudgesPlaces) {
  const Ref<Cover> cover = CoverAt(kZero, 90, 1.2F);
  // The limit for a tall cover lies between these two heights: 1.2 still counts as low, 1.21 does
  // not.
  EXPECT_FALSE(cover->IsTall());
  EXPECT_TRUE(CoverAt({50, 0, 0}, 0, 1.21F)->IsTall());
  // Turned by 90, the box spans z from -2 to 2 and its near face is at x = -0.25. The result
  // stands 0.5 off that face, at x = -0.75, and is held 0.3 inside the end, at z = -1.7, while y
  // passes through unchanged.
  EXPECT_LT(Distance(cover->ClosestPointTo({-3, 1, -9}, 0.3F, 0.5F), {-0.75F, 1, -1.7F}), 1e-4);
  // The end is at z = -2, so a point 0.2 past it still counts as in front and one 0.5 past it does
  // not, unless the flag is set. The flag does not excuse a point on the far side, such as x = 1.
  EXPECT_TRUE(cover->IsInFront({-1.25F, 0, -2.2F}, false));
  EXPECT_FALSE(cover->IsInFront({-1.25F, 0, -2.5F}, false));
  EXPECT_TRUE(cover->IsInFront({-1.25F, 0, -2.5F}, true));
  EXPECT_FALSE(cover->IsInFront({1, 0, 0}, true));
  // The cover faces heading 90, so heading 20 is 70 degrees to its left. That is more than half of
  // 120, which puts it outside a front field of that full width.
  EXPECT_TRUE(cover->IsLeft(20, 60));
  EXPECT_FALSE(cover->IsRight(20));
  EXPECT_FALSE(cover->IsFrontField(20, 120));
}

TEST(CoverBox, FindsNeighboursAcrossSmallGapsAndInnerCorners) {
  const Ref<Cover> middle = CoverAt(kZero, 0);
  // This box ends at x = -2.9, a gap of 0.9 from the middle one, which still joins them. The next
  // box ends at x = -8.4, leaving a gap of 1.5 from x = -6.9, which is too wide.
  const Ref<Cover> left = CoverAt({-4.9F, 0, 0}, 0);
  CoverAt({-10.4F, 0, 0}, 0);
  // Turned by 90, this box has its near face at x = 2, flush with the right end of the middle one,
  // and its left end at z = -0.25, flush with the middle one's near face. The two form an inner
  // corner, so the link must hold from both sides.
  const Ref<Cover> corner = CoverAt({2.25F, 0, -2.25F}, 90);
  Step();
  EXPECT_EQ(middle->LeftAdjacent(), left);
  EXPECT_EQ(middle->RightAdjacent(), corner);
  EXPECT_EQ(corner->LeftAdjacent(), middle);
  EXPECT_FALSE(left->LeftAdjacent());
}

TEST(CoverBox, IsTakenOnlyWhereItHidesAndKeptWithLessRoomAtItsEnd) {
  // Its near face runs along z = -0.25 from x = -2 to 2; a body of radius 0.3 touches it with its feet at z = -0.6.
  const Ref<Cover> wall = CoverAt(kZero, 0, 2);
  // A low box, 0.45 high, whose near face is at z = 19.75. It stands far enough from the wall not
  // to compete with it in a search.
  CoverAt({0, 0, 20}, 0, 0.45F);
  Step();
  const CoverSettings settings;
  // Each call starts a new search, so nothing carries over from an earlier position. The held
  // state passed in is the sole difference between taking a cover and keeping it.
  const auto fitting = [&](const CoverState& held, Vec3 feet) {
    CoverSearch search;
    search.Update(held, feet, feet + kUp * 1.6F, 0.3F, settings);
    return search.FindClosest();
  };
  CoverState none;
  CoverState holding;
  holding.Main = wall;
  struct Case {
    Vec3 feet;
    bool isTaken;
    bool isKept;
  };
  // The wall ends at x = 2. At 1.9 it can be taken; at 2.1 it is too late to take it but a holder
  // keeps it; at 2.3 the holder loses it too. The last case is level with the middle but 0.3
  // further back than touching, which is too far for both.
  for (const Case& each : {Case{{1.9F, 0, -0.6F}, true, true}, Case{{2.1F, 0, -0.6F}, false, true},
                           Case{{2.3F, 0, -0.6F}, false, false}, Case{{0, 0, -0.9F}, false, false}}) {
    SCOPED_TRACE(each.feet.x);
    EXPECT_EQ(fitting(none, each.feet) == wall, each.isTaken);
    EXPECT_EQ(fitting(holding, each.feet) == wall, each.isKept);
  }
  // Less than half a metre above the feet it hides nothing.
  EXPECT_FALSE(fitting(none, {0, 0, 19.4F}));
  // With the feet lowered by 0.1 the top of the box is 0.55 above them, past the half metre, and
  // the same box now hides the body.
  EXPECT_TRUE(fitting(none, {0, -0.1F, 19.4F}));
}

TEST(Alerts, ReachOnlyEnabledListenersWithinTheirHearing) {
  const Ref<Ear> ear = Build<Ear>("{layer: 12, components: {SphereCollider: {}, AIListener: {Hearing: 0.5}, Ear: {}}}");
  // Hearing scales the range of the alert: 0.5 of 20 gives 10, so the alert from 9 away is heard
  // and the one from 11 away is not.
  for (const float distance : {9.0F, 11.0F}) Alerts::Broadcast({distance, 0, 0}, 20, true, nullptr, true);
  // An alert with no range reaches nobody, even at the listener's own position.
  Alerts::Broadcast(kZero, 0, true, nullptr, true);
  ear->Owner()->SetActive(false);
  Alerts::Broadcast(kZero, 20, true, nullptr, true);
  EXPECT_EQ(ear->heard, 1);
}

TEST(VisibilityZones, DarknessHidesUnlessLitAndGrassOnlyThoseWhoCrouch) {
  const auto zone = [](const std::string& component) {
    return Build("{layer: 11, components: {BoxCollider: {size: 4, trigger: true}, " + component + "}}");
  };
  const Ref<Actor> actor = Build<Actor>("{layer: 10, components: {SphereCollider: {}, Actor: {}}}");
  zone("DarkZone: {}");
  zone("GrassZone: {}");
  Step(3);
  // The actor is standing, so the grass it shares with the darkness has no say, and darkness alone
  // cuts 25 to 4, or to 10 with the flag set.
  EXPECT_EQ(actor->GetViewDistance(25, false), 4);
  EXPECT_EQ(actor->GetViewDistance(25, true), 10);
  // A bare point gets 1 where the standing actor got 4, so the two lookups are not
  // interchangeable.
  EXPECT_EQ(Util::GetViewDistance(kZero, 25, false), 1);
  // Light overrules the darkness that is still there and scales the full distance: 0.8 of 25 is
  // 20.
  zone("LightZone: {Value: 0.8}");
  Step(3);
  EXPECT_EQ(actor->GetViewDistance(25, false), 20);
  // The zones reach 2 from the origin, so here the actor has left them and the full distance must
  // return.
  actor->Owner()->SetPosition({10, 0, 0});
  Step(3);
  EXPECT_EQ(actor->GetViewDistance(25, false), 25);
}

TEST(EnemyGun, LosesWhatIsLeftInTheOldMagazine) {
  const Ref<Gun> gun = Build<Gun>("components: {Mirelock.Gun: {LoadedBullets: 3, BulletInventory: 25}}");
  EXPECT_TRUE(gun->LoadMagazine());
  // A full magazine refuses a reload, which keeps a second call from costing another ten bullets.
  EXPECT_FALSE(gun->LoadMagazine());
  EXPECT_EQ(gun->LoadedBullets, 10);
  // 25 less a full magazine of 10 leaves 15. Had the 3 loaded bullets been returned to the
  // inventory, 18 would remain.
  EXPECT_EQ(gun->BulletInventory, 15);
}

TEST(EnemyGun, StopsAtWhatIsSolidAndAtAShieldThatFacesIt) {
  const Ref<Gun> gun = Build<Gun>("{position: [0, 1, 0], components: {Mirelock.Gun: {}}}");
  const auto pane = [](float z, const std::string& components) {
    return Build(fmt::format("{{position: [0, 1, {}], components: {{{}}}}}", z, components));
  };
  const std::string glass = "BoxCollider: {size: [4, 4, 0.2], trigger: true}";
  const Ref<SceneObject> wall = pane(10, "BoxCollider: {size: [4, 4, 0.2]}");
  // A trigger pane without a shield stands nearest to the gun and must not stop the aim in either
  // half of the test.
  pane(3, glass);
  const Ref<SceneObject> shield = pane(6, glass + ", Mirelock.BulletShield: {}");
  // Turned by 180, the shield faces back along z towards the gun and stops the aim. With no
  // rotation it faces away, and the aim passes through to the solid wall.
  shield->SetRotation(AngleAxis(180, kUp));
  Step(1);
  EXPECT_EQ(gun->FindCurrentAimedTarget(), shield);
  shield->SetRotation(kIdentity);
  Step(1);
  EXPECT_EQ(gun->FindCurrentAimedTarget(), wall);
}

TEST(Enemies, EveryDefinitionSpawnsArmedAndAsPreviewed) {
  kit::LoadBattlefield();
  ASSERT_GE(NPCManageAsset::GetNPCAsset().size(), 4U);
  for (const Ref<NPCAsset> asset : NPCManageAsset::GetNPCAsset()) {
    SCOPED_TRACE(asset->id);
    const Ref<NPC> npc = Instantiate(asset->nPC_Template, {0, 0, 40}, kIdentity);
    // Level 500 must give the same health as the preview for 100, so the level is capped on its
    // way into the attributes. It is set before the first step.
    npc->m_等级 = 500;
    Step(4);
    const NPCAttribute preview = asset->f_综合属性(100);
    EXPECT_EQ(npc->pCAsset, asset);
    EXPECT_EQ(npc->characterHealth->Health, preview.m_生命);
    // Combat power adds weapon and armour to life, and is 0 without a weapon, so a value above
    // life shows that the enemy came armed.
    EXPECT_GT(npc->m_角色战斗力, preview.m_生命);
    // The next definition spawns at the same spot, so this one has to be gone first.
    DestroyImmediately(npc->Owner());
  }
}

TEST(Enemies, CombatPowerWeighsTheRightHandsWeaponWithHalfTheArmourAndTheLife) {
  kit::LoadBattlefield();
  const auto gunner = kit::SpawnEnemy("gunner", {0, 0, 40});
  const auto skeleton = kit::SpawnEnemy("skeleton", {4, 0, 40});
  Step(2);
  // Fixes armour and life before asking, so that the weapon is the remaining variable, whatever
  // the enemy spawned with.
  const auto power_of = [](Ref<CharacterMotor> motor) {
    const Ref<NPC> npc = motor->GetComponent<NPC>();
    npc->m_属性.m_头部防御 = 5;
    npc->m_属性.m_身体防御 = 6;  // Half of 11 counts as 5.
    npc->m_属性.m_生命 = 100;
    return npc->m_评估战力();
  };

  const Ref<Gun> gun = gunner->Weapon.RightItem->GetComponent<Gun>();
  gun->m_伤害 = 10;
  gun->m_穿透 = 2;
  gun->Rate = 3;
  // Damage and penetration are added before the rate multiplies them: 5 + 36 + 100 = 141.
  EXPECT_EQ(power_of(gunner), 5 + (10 + 2) * 3 + 100);

  const Ref<Melee> blade = skeleton->Weapon.RightItem->GetComponent<Melee>();
  blade->m_伤害 = 10.9F;
  blade->m_穿透 = 2;
  // 5 + 10.9 + 2 + 100 = 117.9. The fraction survives until the whole sum is cut.
  EXPECT_EQ(power_of(skeleton), 117) << "the sum is cut to a whole number, and a blade has no rate";

  skeleton->Weapon.RightItem = nullptr;
  // An empty hand brings the power to 0, not to the 105 that armour and life would still give.
  EXPECT_EQ(power_of(skeleton), 0);
}

TEST(Enemies, HealingBringsTheDeadBack) {
  kit::LoadBattlefield();
  const auto motor = kit::SpawnEnemy("skeleton", {0, 0, 40});
  const Ref<CharacterHealth> health = motor->GetComponent<CharacterHealth>();
  health->Deal(999);
  // A negative amount must not count as healing, or it would revive the dead.
  health->Heal(-5);
  EXPECT_FALSE(motor->IsAlive);
  health->Heal(10);
  EXPECT_TRUE(motor->IsAlive);
  // Healing starts from 0, so the damage dealt beyond the last of the health is not owed.
  EXPECT_EQ(health->Health, 10);
}

TEST(Enemies, HealthScalesBlowsTakesThemFromLimbsAndEndsOnce) {
  kit::LoadBattlefield();
  const auto motor = kit::SpawnEnemy("skeleton", {0, 0, 40});
  // With no defence, the whole penetration of the later hit adds to its damage.
  motor->GetComponent<NPC>()->m_属性.m_身体防御 = 0;
  const Ref<CharacterHealth> health = motor->GetComponent<CharacterHealth>();
  int deaths = 0;
  health->Died.Add(health.Get(), [&] { ++deaths; });
  health->MaxHealth = health->Health = 100;
  health->DamageMultiplier = 0.5F;
  health->Deal(30);
  EXPECT_EQ(health->Health, 85);
  health->DamageMultiplier = 1;

  const Ref<SceneObject> limb = motor->Owner()->Child(0);
  // The limb doubles the 20 but not the penetration of 10, so the hit costs 50 and leaves 35.
  // Doubling both would cost 60.
  limb->AddComponent<BodyPartHealth>()->DamageScale = 2;
  limb->Send("OnHit", Hit(limb->Position(), kBack, 20, nullptr, limb, HitType::Rifle, 0, 10));
  EXPECT_EQ(health->Health, 85 - (2 * 20 + 10));  // Penetration beyond the defence adds to the damage.

  // 0.2 seconds at this rate would restore 200, so the result also shows that regeneration stops
  // at the maximum.
  health->Regeneration = 1000;
  StepSeconds(0.2F);
  EXPECT_EQ(health->Health, 100);
  health->Deal(500);
  health->Deal(10);
  // Regeneration is still 1000 here, so health that stays at 0 shows that the dead do not
  // regenerate. The second blow lands on a dead body and must not report another death.
  StepSeconds(0.5F);
  EXPECT_EQ(health->Health, 0);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(motor->IsAlive);
}

TEST(Characters, ListEachLiveMotorOnceInItsPlace) {
  kit::LoadBattlefield();
  const auto first = kit::SpawnEnemy("skeleton", {0, 0, 40});
  const auto second = kit::SpawnEnemy("goblin", {3, 0, 40});
  Step(1);
  ASSERT_EQ(Characters::Count(), 2);
  // The motor is already listed by now, and registering it again must not add a second entry.
  Characters::Register(first);
  EXPECT_EQ(Characters::Count(), 2);
  EXPECT_EQ(Characters::Get(0).Motor, first);
  EXPECT_EQ(Characters::Get(first->Owner()).Actor, first->GetComponent<Actor>());

  const Ref<SceneObject> stone = Build("components: {}");
  // An object that is no character yields an invalid entry with an empty motor, so callers can
  // test the result.
  EXPECT_FALSE(Characters::Get(stone).IsValid);
  EXPECT_FALSE(Characters::Get(stone).Motor);

  first->Die();
  Step(1);
  ASSERT_EQ(Characters::Count(), 1);
  // The survivor moves down from place 1 to 0, so an index must not be kept across a death.
  EXPECT_EQ(Characters::Get(0).Motor, second);
}

TEST(EnemySounds, CryAtMostTwiceASecondButSoundEveryBlow) {
  kit::LoadBattlefield();
  const auto motor = kit::SpawnEnemy("skeleton", {0, 0, 40});
  const Ref<CharacterHealth> health = motor->GetComponent<CharacterHealth>();
  // Enough health to keep the enemy alive through the blows, so that its death comes where the
  // test calls for it.
  health->MaxHealth = health->Health = 10000;
  const Ref<CharacterSounds> sounds = motor->GetComponent<CharacterSounds>();
  const auto clip = [](const char* name) { return Content::Load<AudioClip>(name); };
  const auto cry = clip("impacts/block_1"), thud = clip("impacts/block_2"), crash = clip("impacts/heavy_1");
  const auto last = clip("impacts/heavy_2");
  // One distinct clip in each list leaves no random choice and lets the clip tell which list was
  // used.
  sounds->Hurt = {cry};
  sounds->Hit = {thud};
  sounds->BigHit = {crash};
  sounds->Death = {last};
  // Counts the players still present in the scene, so a sound has to be looked for before its
  // player is gone.
  const auto played = [](Ref<AudioClip> sound) {
    return std::ranges::count_if(Scene::FindAll<AudioPlayObject>(), [&](Ref<AudioPlayObject> player) {
      return player->GetComponent<AudioSource>()->clip == sound;
    });
  };
  const auto blow = [&](float damage) {
    motor->Owner()->Send("OnTakenHit", Hit(motor->Position(), kBack, damage, nullptr, motor->Owner(), HitType::Rifle));
  };

  blow(49);
  EXPECT_EQ(played(cry), 0);  // The cry comes a moment later.
  StepSeconds(0.3F);
  // 50 is enough for the big sound, while 49 was not. With that list emptied, the next blow of 50
  // falls back to the ordinary one, which makes two thuds and one crash.
  blow(50);
  sounds->BigHit.clear();
  blow(50);
  StepSeconds(0.2F);
  EXPECT_EQ(played(cry), 1);
  EXPECT_EQ(played(thud), 2);
  EXPECT_EQ(played(crash), 1);

  motor->Die();
  // This wait is longer than the half second between cries, so the silence after the next blow
  // comes from death and not from the limit. The blow itself still sounds.
  StepSeconds(0.6F);
  blow(10);
  StepSeconds(0.2F);
  EXPECT_EQ(played(cry), 1);
  EXPECT_EQ(played(thud), 3);
  EXPECT_EQ(played(last), 1);
}

TEST(EnemyMarkers, AmmoNamesTheHeldGunAndHidesAsAsked) {
  kit::LoadBattlefield();
  const auto motor = kit::SpawnEnemy("gunner", {0, 0, 40});
  const Ref<GunAmmo> ammo = Build<GunAmmo>(
      "{extends: ui/canvas, children: [{components: {Text: {}, Mirelock.GunAmmo: {HideWhenNone: true}}}]}");
  const Ref<ui::Text> text = ammo->GetComponent<ui::Text>();
  ammo->Motor = motor;
  Step(1);
  const Ref<BaseGun> gun = motor->Weapon.Gun();
  ASSERT_TRUE(gun);
  EXPECT_EQ(text->text, gun->Name + " " + std::to_string(gun->LoadedBulletsLeft()));
  EXPECT_TRUE(text->IsEnabled());
  // The gun is put away and taken out again before the death, so each hiding has a single cause.
  motor->IsEquipped = false;
  Step(1);
  EXPECT_FALSE(text->IsEnabled());
  motor->IsEquipped = true;
  motor->Die();
  Step(1);
  EXPECT_FALSE(text->IsEnabled());
  // With this off the text returns although the motor is dead, which also means that the gun still
  // counts as held.
  ammo->HideWhenDead = false;
  Step(1);
  EXPECT_TRUE(text->IsEnabled());
}

TEST(EnemyMarkers, BarsFollowThoseInViewAndArrowsPointToTheRest) {
  Driver game;
  kit::LoadBattlefield(
      "  - {extends: ui/canvas, name: Overlay, children: [{extends: enemies/ui/markers, name: Markers}]}\n");
  const auto seen = kit::SpawnEnemy("goblin", {2, 0, 30});
  // Far to the left and outside the view, so this one gets an arrow and no health bar.
  kit::SpawnEnemy("goblin", {-40, 0, 10});
  ASSERT_TRUE(Scene::Find<HealthBar>());
  EXPECT_EQ(Scene::Find<HealthBar>()->Target, seen->Owner());
  const Ref<SceneObject> markers = Scene::FindObject("Markers");
  const Ref<SceneObject> arrow = markers->Child(markers->ChildCount() - 1);
  // The arrow is held at 5% of the screen's width, 64 of 1280 pixels, and a turn of 90 points it
  // left.
  EXPECT_NEAR(ui::Rect::Of(*arrow)->ScreenArea().Center().x, 0.05 * 1280, 1);
  EXPECT_NEAR(arrow->LocalEulerAngles().z, 90, 0.1);
  seen->Die();
  Step(2);
  // The other goblin is still alive but out of view, so no bar may pass to it.
  EXPECT_FALSE(Scene::Find<HealthBar>());
}

}  // namespace
}  // namespace Mirelock
