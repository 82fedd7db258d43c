/*
 * Plays two journeys on a shooting range, one through the firearms and one through blades,
 * grenades, fists and healing, and checks rounds, damage, wear and timing against fixed numbers.
 * Input goes through the driver, while the checks mostly read the game's own objects. The steps of
 * a journey share one bag, one holster and one dummy, and many expected numbers count what earlier
 * steps have spent. A step that is moved, or fires one more round, therefore upsets the steps
 * after it.
 */
#include "kit/weapons.h"

#include "data/items/inventory_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/interaction/item_pickup.h"
#include "fps/core/items/inventory.h"
#include "fps/core/projectiles/explosive.h"
#include "fps/core/projectiles/shafted_projectile.h"
#include "fps/equipment/weapons/projectile_weapon.h"
#include "fps/equipment/weapons/unarmed.h"
#include "fps/ui/hud/ui_weapon_info.h"
#include "kit/first_person.h"
#include "kit/gunfight.h"
#include "support/journey.h"
#include "survival/player/player_sur.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

namespace {

using FireMode = ProjectileWeaponInfo::FireMode;

constexpr Key kTrigger = Key::MouseLeft;
/// A shot can only fall on a click, so an interval is known no better than this.
constexpr float kClickSeconds = 0.07F;
// Counted from zero, so this is the slot that Key::Digit3 draws.
constexpr int kPistolSlot = 2;  ///< Among the blades and grenades.

Ref<ProjectileWeapon> Firearm() { return Fighter().ActiveEquipmentItem.Get().As<ProjectileWeapon>(); }
int Stored(const std::string& name) { return Fighter().Inventory()->GetItemCount(name); }
float Pitch() { return Fighter().Camera()->LookAngles().x; }
bool Shows(std::string_view effect) { return static_cast<bool>(Scene::FindObject(effect)); }
/// What it has been dealt, of which it resists a tenth.
float DamageTo(Ref<SceneObject> dummy) { return (100 - dummy->GetComponent<Entity>()->Health.Get()) / 0.9F; }

/// The bullets of the HUD's row that are not drawn as spent.
int BulletsShown() {
  const auto& row = Scene::Find<UserInterface::UI_WeaponInfo>()->m_AmmoDisplayer;
  // An image that is switched off does not count either, whatever its colour.
  return static_cast<int>(std::ranges::count_if(row.BulletImages, [&](Ref<ui::Image> bullet) {
    return bullet->IsActiveAndEnabled() && bullet->color != row.BulletConsumedColor;
  }));
}

/// Walks through the gap between the tables to a place `distance` short of the nearest dummy, and faces it.
Ref<SceneObject> FaceDummy(Driver& game, float distance) {
  const auto dummy = Scene::FindObject("TargetDummy");
  // The first two places lead through the gap in a straight line along x = -1.6; the last depends
  // on where the dummy stands.
  for (const Vec3& place : {Vec3(-1.6F, 0, -12.5F), Vec3(-1.6F, 0, -8), dummy->Position() + kBack * distance})
    StrideTo(game, place);
  game.LookAt(dummy->Position() + kUp * 1.2F);
  return dummy;
}

void FaceDownRange(Driver& game) { game.LookAt(Vec3(-1, 1.6F, 24)); }

/// Clicks as fast as frames go, and answers the seconds from the first shot to the next.
float ShotInterval(Driver& game) {
  // A shot shows as a change in the loaded rounds. The number of clicks is bounded, so a weapon
  // that cannot fire does not hold the journey up for ever.
  const auto click_until_shot = [&] {
    const int before = LoadedRounds();
    for (int click = 0; click < 60 && LoadedRounds() == before; ++click) game.Press(kTrigger);
    return Time::Now();
  };
  // The first shot only starts the clock, so a call spends two rounds, and callers must count
  // them.
  const float first = click_until_shot();
  return click_until_shot() - first;
}

// The count is a difference in loaded rounds, so no reload may run in the meantime. The half
// second after the release takes in shots that are still to come.
int RoundsSpentHolding(Driver& game, float seconds) {
  const int before = LoadedRounds();
  game.Hold(kTrigger, seconds);
  StepSeconds(0.5F);
  return before - LoadedRounds();
}

/// Answers the seconds that the running reload still took.
float FinishReload() {
  // Without this check, a reload that had not begun would end the wait at once and pass for a very
  // quick one.
  EXPECT_TRUE(Fighter().Reload.Active());
  return StepUntil([] { return !Fighter().Reload.Active(); });
}

// The picture comes one step after the trigger goes down, while the flash can still be seen. It
// costs a round, which the callers' sums include.
void PictureShot(Driver& game, std::string_view moment) {
  FaceDownRange(game);
  game.KeyDown(kTrigger);
  Step();
  game.Picture(moment);
  game.KeyUp(kTrigger);
}

void UsePistol(Driver& game) {
  const auto dummy = FaceDummy(game, 4);
  const float durability = Durability();
  // At 0.18 s between shots, a pistol that repeated would fire at least three times in 0.6 s; one
  // round shows that it wants a click for each.
  EXPECT_EQ(RoundsSpentHolding(game, 0.6F), 1);
  EXPECT_NEAR(DamageTo(dummy), 24, 0.01);
  EXPECT_EQ(Durability(), durability - 1);
  EXPECT_EQ(BulletsShown(), 11);

  PictureShot(game, "pistol");
  for (const char* effect : {"MuzzleFlash", "Tracer", "Casing"}) EXPECT_TRUE(Shows(effect)) << effect;
  EXPECT_NEAR(ShotInterval(game), 0.18, kClickSeconds);
  game.Press(Key::R);
  EXPECT_NEAR(FinishReload(), 1.4, 0.1);
  EXPECT_EQ(LoadedRounds(), 12);
  EXPECT_EQ(BulletsShown(), 12);
  // Four rounds are gone from the magazine of 12: one held, one pictured and two timed. The reload
  // takes just those four from the 37 in the bag, which leaves 33.
  game.WaitForText("33");
  // A reload with rounds left drops no magazine. This has to be checked before RunPistolDry, whose
  // reload does drop one.
  EXPECT_FALSE(Shows("SpentMagazine"));
}

void RunPistolDry(Driver& game) {
  // The listener stays on the weapon after this function returns, so it shares ownership of the
  // counter instead of referring to a local.
  const auto clicks = std::make_shared<int>(0);
  Firearm()->DryFire.AddListener([clicks] { ++*clicks; });
  const auto slide = Firearm()->Owner()->FindDescendant("Slide");
  const float closed = slide->LocalPosition().z;
  // Six pairs are the twelve rounds of a full magazine, which UsePistol left behind.
  for (int pair = 0; pair < 6; ++pair) ShotInterval(game);
  StepSeconds(0.6F);
  // On an empty magazine the slide stays 0.03 back from where it was closed, and the reload lets
  // it go forward again.
  EXPECT_NEAR(slide->LocalPosition().z, closed - 0.03F, 0.002);
  game.Picture("empty");

  game.Press(kTrigger);
  EXPECT_EQ(*clicks, 1);
  EXPECT_NEAR(FinishReload(), 1.8, 0.1) << "a dry click starts the longer reload";
  EXPECT_TRUE(Shows("SpentMagazine"));
  EXPECT_EQ(LoadedRounds(), 12);
  // All twelve rounds came from the bag this time: 33 - 12 = 21.
  game.WaitForText("21");
  StepSeconds(0.3F);
  EXPECT_NEAR(slide->LocalPosition().z, closed, 0.002);
}

// One press goes one mode further, so the caller must name the mode that follows the present one.
// UseRifle does so with Safety, SemiAuto and Burst, in that order.
void SelectMode(Driver& game, FireMode mode) {
  game.Press(Key::V);
  StepSeconds(0.4F);
  EXPECT_EQ(Firearm()->SelectedFireMode(), static_cast<int>(mode));
}

void UseRifle(Driver& game) {
  Draw(game, "步枪");
  FaceDownRange(game);
  const float level = Pitch();
  game.KeyDown(kTrigger);
  StepSeconds(1);
  // At 550 rounds a minute, one second gives about 9.2, so nine or ten rounds out of 30 pass.
  EXPECT_NEAR(30 - LoadedRounds(), 550.0 / 60, 1);
  // A smaller pitch is a higher view, so the climb shows as a fall of more than 4 degrees.
  EXPECT_LT(Pitch(), level - 4) << "the view climbs";
  game.Picture("rifle");
  game.KeyUp(kTrigger);
  StepSeconds(1.5F);
  EXPECT_NEAR(Pitch(), level, 0.5) << "and returns";

  SelectMode(game, FireMode::Safety);
  EXPECT_EQ(RoundsSpentHolding(game, 0.5F), 0);
  SelectMode(game, FireMode::SemiAuto);
  EXPECT_EQ(RoundsSpentHolding(game, 0.5F), 1);
  EXPECT_NEAR(ShotInterval(game), 0.16, kClickSeconds);
  SelectMode(game, FireMode::Burst);
  // Held for a whole second, the trigger still gives one burst of three.
  EXPECT_EQ(RoundsSpentHolding(game, 1), 3);
}

void UseShotgun(Driver& game) {
  Draw(game, "霰弹枪");
  const auto pellets = std::make_shared<size_t>(0);
  Firearm()->FireHitPoints.AddListener([pellets](const std::vector<Vec3>& points) { *pellets = points.size(); });
  PictureShot(game, "shotgun");
  EXPECT_EQ(*pellets, 8U);
  EXPECT_NEAR(ShotInterval(game), 0.85, kClickSeconds);
  ShotInterval(game);
  // Of six shells, one went for the picture and four for the two timed pairs. The reload below
  // needs this one shell as its start.
  ASSERT_EQ(LoadedRounds(), 1);

  game.Press(Key::R);
  // Shells go in one at a time, so the reload can be caught halfway, with two of the five missing
  // shells in.
  StepUntil([] { return LoadedRounds() == 3; });
  game.Picture("shells");
  game.Press(kTrigger);
  EXPECT_FALSE(Fighter().Reload.Active());
  EXPECT_EQ(LoadedRounds(), 2) << "a shot breaks the reload off, and the shells that are in stay in";
  game.Press(Key::R);
  // Two shells are loaded and four are missing: four times 0.5 s, with 0.35 s before and 0.35 s
  // after, makes 2.7 s.
  EXPECT_NEAR(FinishReload(), 0.35 + 4 * 0.5 + 0.35, 0.15);
  EXPECT_EQ(LoadedRounds(), 6);
  // The broken reload took two shells from the bag and the full one four.
  EXPECT_EQ(Stored("霰弹"), 20 - 6);
}

void UseCrossbow(Driver& game) {
  Draw(game, "十字弩");
  const auto loaded_bolt = Firearm()->Owner()->FindDescendant("Bolt");
  game.Press(kTrigger);
  StepUntil([] { return static_cast<bool>(Scene::Find<ShaftedProjectile>()); });
  // The bolt on the weapon is hidden once the shot is away, and the reload shows it again.
  EXPECT_FALSE(loaded_bolt->IsActive());
  game.Press(Key::R);
  FinishReload();
  EXPECT_TRUE(loaded_bolt->IsActive());
  EXPECT_EQ(Stored("弩箭"), 2);
}

void WearOutRevolver(Driver& game) {
  Draw(game, "左轮手枪");
  PictureShot(game, "revolver");
  EXPECT_NEAR(ShotInterval(game), 0.45, kClickSeconds);
  StepSeconds(0.5F);
  // The revolver is saved with a durability of 4. The picture and the timed pair take three, so
  // the next shot is its last.
  EXPECT_EQ(Durability(), 1);
  game.Press(kTrigger);
  game.WaitForText("左轮手枪损坏了");
  EXPECT_EQ(HeldName(), "");
  EXPECT_EQ(Holster().GetItemCount("左轮手枪"), 0);
  // The broken weapon is not destroyed: it leaves the holster and lies in the world as the newest
  // pickup.
  EXPECT_EQ(ItemPickup::itemPickups.back()->ItemInstance()->Name(), "左轮手枪");
  StepSeconds(0.3F);
  game.Picture("broken");
}

void Stab(Driver& game) {
  const float durability = Durability();
  game.Press(kTrigger);
  StepSeconds(0.6F);
  EXPECT_EQ(Durability(), durability) << "a miss";

  const auto dummy = FaceDummy(game, 1.5F);
  game.Press(kTrigger);
  // The blow lands some 0.175 s after the click, not with it, and wear is counted only when it
  // hits.
  EXPECT_NEAR(StepUntil([&] { return DamageTo(dummy) > 0; }), 0.175, 0.05);
  game.Picture("knife");
  EXPECT_NEAR(DamageTo(dummy), 26, 0.01);
  EXPECT_EQ(Durability(), durability - 1);
}

void SwitchInMidSwing(Driver& game) {
  Draw(game, "消防斧");
  // Kept here because Held() and Durability() answer for the pistol after the switch, while the
  // wear of the axe must still be read.
  const auto axe = Held();
  const float durability = Durability();
  const auto pistol = Holster().Slot(kPistolSlot)->Item();
  const float pistol_durability = pistol->f_当前耐久()->Float();
  game.Press(kTrigger);
  StepSeconds(0.28F);
  game.Picture("axe");
  game.Press(Key::Digit3);
  EXPECT_EQ(HeldName(), "手枪");
  EXPECT_EQ(axe->f_当前耐久()->Float(), durability) << "the blow has not landed yet";
  StepSeconds(1);
  // The blow lands although the axe has been put away, on the dummy that Stab left within reach.
  // It wears the axe and not the pistol now in hand.
  EXPECT_EQ(axe->f_当前耐久()->Float(), durability - 1);
  EXPECT_EQ(Durability(), pistol_durability);
}

void Throw(Driver& game) {
  game.LookAt(Vec3(2, 6, 6));
  Draw(game, "手雷");
  game.Press(kTrigger);
  // Switched at once, before the release, so both grenades are kept.
  DrawSlot(kPistolSlot);
  EXPECT_EQ(Holster().GetItemCount("手雷"), 2) << "put away before the release";
  EXPECT_FALSE(Player::m_禁用装备切换);

  Draw(game, "手雷");
  game.Press(kTrigger);
  // The release comes about 0.6 s after the click. At 0.45 s the switch is too late to stop it,
  // and one grenade goes.
  StepSeconds(0.45F);
  game.Press(Key::Digit3);
  StepSeconds(1);
  EXPECT_EQ(HeldName(), "手枪");
  EXPECT_TRUE(Scene::Find<Explosive>()) << "released while it was being put away";
  EXPECT_EQ(Holster().GetItemCount("手雷"), 1);
  EXPECT_EQ(Holster().GetItemCount("手枪"), 1);

  Draw(game, "手雷");
  game.Press(kTrigger);
  EXPECT_TRUE(Player::m_禁用装备切换);
  EXPECT_NEAR(StepUntil([] { return Holster().GetItemCount("手雷") == 0; }), 0.6, 0.08);
  // The last grenade leaves the hand empty, which is how Punch needs it.
  EXPECT_EQ(HeldName(), "");
  EXPECT_FALSE(Player::m_禁用装备切换);
  StepSeconds(0.15F);
  game.Picture("thrown");
}

void Punch(Driver& game) {
  const auto dummy = Scene::FindObject("TargetDummy");
  StepSeconds(3);
  game.LookAt(dummy->Position() + kUp * 1.4F);
  game.Press(kTrigger);
  // The first click brings up the arms; the blow that is measured comes with the second.
  EXPECT_TRUE(Scene::Find<Unarmed>()->ArmsAreVisible());
  StepSeconds(0.5F);

  // DamageTo counts from a health of 100, and the knife and the axe have already taken some of it.
  dummy->GetComponent<Entity>()->Health.Set(100);
  game.Press(kTrigger);
  StepUntil([&] { return DamageTo(dummy) > 0; }, 1);
  EXPECT_NEAR(DamageTo(dummy), 10, 0.01);
  game.Picture("punch");
}

void Heal(Driver& game) {
  Draw(game, "手枪");
  Fighter().Health.Set(20);
  game.Press(Key::H);
  StepUntil([] { return Fighter().Health.Get() > 20; });
  game.Picture("heal");
  StepUntil([] { return !Fighter().Healing.Active(); });
  EXPECT_EQ(Stored("强生激素"), 4);
  EXPECT_EQ(HeldName(), "手枪");
  StepSeconds(1);

  // Keys are ignored during a heal, but the hotbar still selects.
  Fighter().Health.Set(20);
  game.Press(Key::H);
  StepSeconds(0.45F);
  DrawSlot(0);
  EXPECT_FALSE(Fighter().Healing.Active());
  EXPECT_EQ(HeldName(), "战术匕首");
  // A heal that is broken off this early uses up nothing, so the count is the same as after the
  // first one.
  EXPECT_EQ(Stored("强生激素"), 4);
}

}  // namespace

TEST(Journey, Firearms) {
  const auto save = [] {
    // The ammunition here is for the bag alone. The checks count it apart from the rounds that the
    // weapons already hold.
    ArmSurvivor({{"手枪", 1}, {"步枪", 1}, {"霰弹枪", 1}, {"十字弩", 1}, {"手枪弹", 37}, {"霰弹", 20}, {"弩箭", 3}});
    PlayerSur::f_物品栏数据()->AddItem("左轮手枪", 1, 4, "worn", 6);
    ASSERT_TRUE(Thornvale::PlayerData::Get()->Save());
  };
  Play({.scene = "靶场", .save = save}, [](Driver& game) {
    StepSeconds(1.5F);
    UsePistol(game);
    RunPistolDry(game);
    UseRifle(game);
    UseShotgun(game);
    UseCrossbow(game);
    WearOutRevolver(game);
  });
}

TEST(Journey, MeleeThrowHeal) {
  const auto save = [] {
    // The order decides the slots: the knife gets 0, the axe 1 and the pistol kPistolSlot.
    ArmSurvivor({{"战术匕首", 1}, {"消防斧", 1}, {"手枪", 1}, {"手雷", 1}, {"手雷", 1}});
    ASSERT_TRUE(Thornvale::PlayerData::Get()->Save());
  };
  Play({.scene = "靶场", .save = save}, [](Driver& game) {
    StepSeconds(1.5F);
    Stab(game);
    SwitchInMidSwing(game);
    Throw(game);
    Punch(game);
    Heal(game);
  });
}
