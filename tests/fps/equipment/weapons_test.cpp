/*
 * Fires, reloads, switches and swings the weapons of a first-person fight and checks ammunition,
 * durability, damage, recoil and the moving parts of the view models. A test gives the survivor
 * items with EnterWith, edits the state stored on the inventory item, and acts through the
 * fighter's activities. It then compares the item, the gun in hand and the camera. Since rounds,
 * wear and fire mode live on the item, a value can be set before its gun is drawn, and the gun
 * takes it up.
 */
#include "kit/weapons.h"

#include <gtest/gtest.h>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"
#include "fps/core/camera/player_camera.h"
#include "fps/equipment/weapons/cartridge_object.h"
#include "fps/equipment/weapons/gun.h"
#include "fps/equipment/weapons/melee_weapon.h"
#include "fps/equipment/weapons/unarmed.h"
#include "fps/equipment/weapons/unarmed_info.h"
#include "fps/equipment/weapons/weapon_corrector.h"
#include "kit/first_person.h"
#include "support/fixture.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

namespace {

void EnterWith(const std::vector<std::pair<std::string, int>>& items) {
  ArmSurvivor(items);
  EnterBareFight();
  StepSeconds(1);
}

Ref<Gun> HeldGun() { return Fighter().ActiveEquipmentItem.Get().As<Gun>(); }
Items::Item& InSlot(int slot) { return *Holster().Slot(slot)->Item(); }
// The first argument tells a held trigger (true) from a fresh press (false). The result says
// whether the use was accepted, not whether it hit.
bool Fire() { return Fighter().UseItem.Try(false, 0); }

// One press, then a held use on every frame. Refusals between rounds are expected, so the results
// are ignored and the rate of fire is left to the gun.
void HoldTrigger(float seconds) {
  Fire();
  for (int frame = 0; frame < FramesIn(seconds); ++frame) {
    Fighter().UseItem.Try(true, 0);
    Step();
  }
}

/// Degrees; less is higher.
float Pitch() { return Fighter().Camera()->LookAngles().x; }

}  // namespace

TEST(Gun, RoundsAboveTheMagazineReturnAsAStackThatTheSaveCanHold) {
  EnterWith({{"战术匕首", 1}, {"步枪", 1}});
  // Ten more than the rifle's magazine of 30. Drawing it has to split the 40 into 30 loaded and 10
  // in the bag, losing none.
  InSlot(1).f_当前子弹()->SetInteger(40);
  DrawSlot(1);

  EXPECT_EQ(HeldGun()->CurrentAmmoInfo.Get(), (ProjectileWeapon::AmmoInfo{30, 10}));
  const auto entry = BagPouch().Slot(0)->Item()->sur_Item;
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->item_id, "步枪弹");
}

TEST(Gun, ReloadTakesNoMoreThanTheInventoryHoldsWhenItEnds) {
  EnterWith({{"步枪", 1}, {"步枪弹", 12}});
  EXPECT_FALSE(Fighter().Reload.TryStart()) << "full";
  Held()->f_当前子弹()->SetInteger(5);
  ASSERT_TRUE(Fighter().Reload.TryStart());
  // Taken out while the reload is running: 12 - 4 leaves 8, and 5 + 8 gives the 13 expected below.
  // Counting the spare rounds at the start would give 17.
  BagPouch().RemoveItem("步枪弹", 4);
  StepUntil([] { return !Fighter().Reload.Active(); });

  EXPECT_EQ(HeldGun()->CurrentAmmoInfo.Get(), (ProjectileWeapon::AmmoInfo{13, 0}));
  Step();
  EXPECT_FALSE(Fighter().Reload.TryStart()) << "nothing left";
}

TEST(Gun, BurstEndsWithTheMagazineAndWearsItsOwnGunAfterASwitch) {
  EnterWith({{"手枪", 1}, {"步枪", 1}});
  InSlot(1).GetProperty(Items::kFireMode)->SetInteger(static_cast<int>(ProjectileWeaponInfo::FireMode::Burst));
  InSlot(1).f_当前子弹()->SetInteger(2);
  const float pistol = InSlot(0).f_当前耐久()->Float();
  const float rifle = InSlot(1).f_当前耐久()->Float();
  DrawSlot(1);
  ASSERT_TRUE(Fire());
  // No step lies between the press and the switch, so the burst has to charge its rounds and wear
  // to the rifle, even with the pistol in hand. Two rounds cost the rifle two points and the
  // pistol none.
  DrawSlot(0);

  EXPECT_EQ(InSlot(1).f_当前子弹数(), 0);
  EXPECT_EQ(InSlot(1).f_当前耐久()->Float(), rifle - 2);
  EXPECT_EQ(InSlot(0).f_当前耐久()->Float(), pistol);
}

TEST(Gun, TheShotThatBreaksItStillPenetrates) {
  EnterWith({{"步枪", 1}});
  Build("{extends: fps/props/target_dummy, position: [0, 0, 3]}");
  DamageInfo dealt;
  // The listener keeps a copy of the hit, because the rifle has left the hand by the time it is
  // checked.
  Fighter().DealDamage.AddListener([&](DamageInfo info, Ref<IDamageable>) { dealt = info; });
  // One point of durability is what a single shot costs, so this shot uses up the rifle.
  Held()->f_当前耐久()->SetFloat(1);
  ASSERT_TRUE(Fire());

  EXPECT_FALSE(Held());
  EXPECT_EQ(dealt.Delta, -30);
  EXPECT_EQ(dealt.m_穿透, 22);
}

TEST(Gun, DamageFallsOffWithDistance) {
  // From 120 on, the expected values fall by 0.25 per unit of distance: 7.5 - 15 * 0.25 = 3.75 at
  // 135 and 0 at 150. The case of 900 checks that damage stops at zero and does not turn negative.
  const GunSettings::HitscanImpact impact;
  for (const auto& [distance, damage] : {std::pair{0.0F, 15.0F}, {120, 7.5F}, {135, 3.75F}, {150, 0}, {900, 0}})
    EXPECT_NEAR(impact.GetDamageAtDistance(distance), damage, 0.001) << distance;
}

TEST(Gun, RecoilDoesNotOutlastPuttingItAway) {
  EnterWith({{"左轮手枪", 1}, {"战术匕首", 1}});
  ASSERT_TRUE(Fire());
  StepSeconds(0.25F);
  DrawSlot(1);
  // Read with the knife in hand. Recoil left over from the shot would show as a changed view once
  // the revolver is drawn again.
  const Vec2 view = Fighter().Camera()->LookAngles();
  DrawSlot(0);

  EXPECT_EQ(Fighter().Camera()->LookAngles(), view);
}

TEST(WeaponCorrector, SlideFollowsTheMagazineOfEachOfTwoPistols) {
  EnterWith({{"手枪", 1}, {"手枪", 1}});
  // Both pistols are shown by the same view model, so this one transform must follow the magazine
  // of whichever slot is drawn: 0.03 back for the empty one, closed for the loaded one.
  const auto slide = HeldGun()->Owner()->FindDescendant("Slide");
  const float closed = slide->LocalPosition().z;
  InSlot(1).f_当前子弹()->SetInteger(0);

  DrawSlot(1);
  EXPECT_NEAR(slide->LocalPosition().z, closed - 0.03F, 0.002);
  DrawSlot(0);
  EXPECT_NEAR(slide->LocalPosition().z, closed, 0.002);
}

TEST(WeaponCorrector, AReloadShowsAsManyLoadedCartridgesAsTheCylinderWillHold) {
  // Three shots leave 3 rounds of 6. With 20 spare the reload fills the cylinder to 6; with 1
  // spare it ends at 3 + 1 = 4, and the cartridges on show must match.
  for (const auto& [spare, held] : {std::pair{20, 6}, {1, 4}}) {
    EnterWith({{"左轮手枪", 1}, {"左轮弹", spare}});
    for (int shot = 0; shot < 3; ++shot) {
      ASSERT_TRUE(Fire());
      StepSeconds(0.5F);
    }
    ASSERT_TRUE(Fighter().Reload.TryStart());
    StepUntil([] { return !Fighter().Reload.Active(); });
    ASSERT_EQ(Held()->f_当前子弹数(), held);

    int loaded = 0;
    for (const auto cartridge : Scene::Find<WeaponCorrector>()->m_CartridgeCorrector.Cartridges)
      loaded += cartridge->m_ObjectToDisable->IsEnabled() ? 1 : 0;
    EXPECT_EQ(loaded, held) << spare << " spare";
  }
}

TEST(Weapons, DoWhatTheirSurvivalRowsPromise) {
  EnterWith({});
  // Weapons that are not in hand are inactive, so the search has to include them or it would miss
  // nearly all the guns.
  const auto guns = Scene::FindAll<Gun>(Inactive::kInclude);
  ASSERT_FALSE(guns.empty());
  for (const auto gun : guns) {
    const auto row = Thornvale::ItemData::Get(gun->CorrespondingItemName());
    EXPECT_EQ(gun->EInfo().As<GunInfo>()->Projectile.RayImpact.m_MaxDamage, row->m_伤害) << row->id;
    EXPECT_EQ(gun->MagazineSize(), row->m_弹药) << row->id;
  }
  for (const auto weapon : Scene::FindAll<MeleeWeapon>(Inactive::kInclude)) {
    const auto row = Thornvale::ItemData::Get(weapon->CorrespondingItemName());
    if (!row) continue;  // Bare hands.
    for (const auto& swing : weapon->EInfo().As<MeleeWeaponInfo>()->MeleeSettings.Swings)
      EXPECT_EQ(swing.HitDamage, row->m_伤害) << row->id;
  }
}

TEST(Gun, EachModeChangeGoesToTheNextOfferedModeAndHoldsFireBack) {
  EnterWith({{"步枪", 1}});
  const auto stored_mode = [] { return Held()->GetProperty(Items::kFireMode)->Integer(); };
  using Mode = ProjectileWeaponInfo::FireMode;
  // The rifle starts on full auto, so these four changes go once round the modes and end where
  // they began.
  for (const Mode next : {Mode::Safety, Mode::SemiAuto, Mode::Burst, Mode::FullAuto}) {
    ASSERT_TRUE(Fighter().ChangeUseMode.Try());
    EXPECT_EQ(HeldGun()->SelectedFireMode(), static_cast<int>(next));
    EXPECT_EQ(stored_mode(), static_cast<int>(next));
    EXPECT_FALSE(Fire()) << "for a moment after the change";
    StepSeconds(0.2F);
    EXPECT_FALSE(Fighter().ChangeUseMode.Try()) << "too soon";
    // Together with the 0.2 s above this makes 0.35 s, enough for the next change and, after the
    // last one, for the shot below.
    StepSeconds(0.15F);
  }
  EXPECT_TRUE(Fire());
}

TEST(PlayerEquipmentController, AnEmptyGunReloadsOnAPressButNotRightAfterAShotNorWhileHeld) {
  EnterWith({{"手枪", 1}, {"手枪弹", 12}});
  Held()->f_当前子弹()->SetInteger(1);
  ASSERT_TRUE(Fire());
  // The three attempts separate the conditions. At 0.25 s a press comes too soon after the shot,
  // at 0.4 s a held trigger is not enough, and a fresh press at the same moment starts the reload.
  StepSeconds(0.25F);
  EXPECT_FALSE(Fire());
  EXPECT_FALSE(Fighter().Reload.Active()) << "the last shot was too recent";
  StepSeconds(0.15F);
  EXPECT_FALSE(Fighter().UseItem.Try(true, 0));
  EXPECT_FALSE(Fighter().Reload.Active()) << "a held trigger";
  EXPECT_FALSE(Fire());
  EXPECT_TRUE(Fighter().Reload.Active());
}

TEST(PlayerEquipmentController, AReloadGoesOnUnderTheTriggerOfAGunThatCannotBreakItOff) {
  EnterWith({{"步枪", 1}, {"步枪弹", 30}});
  Held()->f_当前子弹()->SetInteger(10);
  ASSERT_TRUE(Fighter().Reload.TryStart());
  StepSeconds(0.2F);
  EXPECT_FALSE(Fire());
  EXPECT_TRUE(Fighter().Reload.Active());
  StepUntil([] { return !Fighter().Reload.Active(); });
  // The press neither fired a round nor cut the reload short: 10 + 20 fills the magazine, and 10
  // of the 30 spare rounds remain.
  EXPECT_EQ(HeldGun()->CurrentAmmoInfo.Get(), (ProjectileWeapon::AmmoInfo{30, 10}));
}

TEST(Unarmed, TheFirstPressRaisesTheFistsWhichFallAfterAQuietSpellOrARun) {
  EnterWith({});
  const auto hands = Scene::Find<Unarmed>();
  const float quiet = hands->EInfo().As<UnarmedInfo>()->UnarmedSettings.ArmsShowDuration;
  EXPECT_FALSE(Fire()) << "raises the fists";
  EXPECT_TRUE(hands->ArmsAreVisible());
  EXPECT_TRUE(Fire()) << "a punch";
  EXPECT_FALSE(Fire()) << "the swing's cooldown";
  // The two checks straddle the configured duration, 0.1 s before it and 0.1 s after.
  StepSeconds(quiet - 0.1F);
  EXPECT_TRUE(hands->ArmsAreVisible());
  StepSeconds(0.2F);
  EXPECT_FALSE(hands->ArmsAreVisible());

  EXPECT_FALSE(Fire());
  ASSERT_TRUE(hands->ArmsAreVisible());
  Fighter().Run.ForceStart();
  // Started and stopped with no step between, so the fists must fall on the start of the run
  // itself.
  Fighter().Run.ForceStop();
  EXPECT_FALSE(hands->ArmsAreVisible());
}

TEST(ProjectileWeaponRecoil, TheViewClimbsUnderFireAndComesBackUnlessFiringBeginsAgain) {
  EnterWith({{"步枪", 1}, {"步枪弹", 60}});
  const float level = Pitch();
  HoldTrigger(0.5F);
  // Looking up lowers the pitch, hence level minus current.
  EXPECT_GT(level - Pitch(), 1.5F);
  StepSeconds(3);
  EXPECT_NEAR(Pitch(), level, 0.4F) << "what is left below the threshold stays";

  const float before = Pitch();
  HoldTrigger(0.5F);
  const float peak = Pitch();
  // Waits until the view has come down by more than a degree, so the next shot interrupts a return
  // already under way.
  StepUntil([&] { return Pitch() > peak + 1; }, 2);
  Fire();
  StepSeconds(3);
  // Still above the starting view after three seconds: the new shot replaced the old target of the
  // return, and the view does not come all the way back.
  EXPECT_LT(Pitch(), before - 0.5F) << "the rest of the first return is given up";
}
