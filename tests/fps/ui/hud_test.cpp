/*
 * Checks the combat HUD against the state of the fighter: ammunition row, crosshair, damage marks,
 * vitals bars, heal hint, item wheel, death faders and pickup prompt. The tests enter a bare
 * fight, change an observable value or raise an activity on the fighter, and read the widgets'
 * colours, fills and alphas. Where the HUD reacts to the change itself, the check follows with no
 * step between; fades and animations are stepped through first. Several tests override a widget's
 * tuning so that the expected numbers do not depend on the content.
 */
#include "data/items/inventory_data.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/runtime/launch_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fps/core/input/fps_mobile_control.h"
#include "fps/core/interaction/item_pickup.h"
#include "fps/core/items/inventory.h"
#include "fps/core/items/item.h"
#include "fps/core/player/player_death.h"
#include "fps/ui/hud/ui_crosshair.h"
#include "fps/ui/hud/ui_damage_gui.h"
#include "fps/ui/hud/ui_heals_info.h"
#include "fps/ui/hud/ui_player_death.h"
#include "fps/ui/hud/ui_player_interaction.h"
#include "fps/ui/hud/ui_player_vitals.h"
#include "fps/ui/hud/ui_screen_fader.h"
#include "fps/ui/hud/ui_weapon_info.h"
#include "fps/ui/kit/ui_spring.h"
#include "fps/ui/slots/ui_item_container_interface.h"
#include "fps/ui/ui_manager.h"
#include "kit/first_person.h"
#include "support/driver.h"
#include "support/fixture.h"
#include "survival/player/player_sur.h"

using namespace Brackfell;
using namespace Brackfell::UserInterface;
using namespace engine;
using namespace support;

namespace {

constexpr float kEquipSeconds = 2;

// The pistol made here serves just to get the Id, which belongs to the kind of item and not to the
// single piece, so it finds the pistol already in the holster.
int PistolSlot() { return Holster().GetSlotIndexForItem(Items::Item::Create("手枪")->Id()); }

void TakeOut(int slot) {
  Holster().SelectedSlot.Set(slot);
  // Selecting a slot does not put the item in hand at once; checks made before this wait could
  // still see the previous item.
  StepSeconds(kEquipSeconds);
}

/// Puts a new rifle into a holster slot.
void GiveRifle(int slot, int rounds, int fire_mode) {
  const auto rifle = Items::Item::Create("步枪");
  rifle->GetProperty(Items::kAmmo)->SetInteger(rounds);
  rifle->GetProperty(Items::kFireMode)->SetInteger(fire_mode);
  Holster().Slot(slot)->SetItem(rifle);
}

TEST(UISpring, SpreadsAForceOverStepsAndSettlesAtRest) {
  const auto rect = Build<ui::Rect>("components: {Rect: {}}");
  UI_Spring spring(rect, {20, 30}, 0);
  // Steps and frames are called by hand, so the result does not depend on frame time. OnFrame
  // comes after the steps and before the size is read; with zero steps it shows what AddForce
  // alone has done.
  const auto size_after = [&](int steps) {
    for (int i = 0; i < steps; ++i) spring.OnPhysicsStep();
    spring.OnFrame();
    return rect->Size();
  };

  // Fully damped and slack, it moves by just what is pushed in.
  spring.Adjust({.Stiffness = Vec2(0), .Damping = Vec2(1)});
  // The 250 goes in by shares of 2.5, so a hundred shares use it up. That is why the last ten
  // steps below add nothing.
  spring.AddForce(UI_SpringForce({250, 0}, 250));
  EXPECT_EQ(size_after(0).x, 2.5F);
  const float after_first = size_after(1).x;
  EXPECT_EQ(size_after(98).x, after_first + 98 * 2.5F);
  EXPECT_EQ(size_after(10).x, after_first + 98 * 2.5F);

  // The default data brings back the pull towards the rest size of 20 by 30, from far outside it.
  spring.Adjust(UI_Spring::Data::Default());
  EXPECT_LT(Distance(size_after(200), Vec2(20, 30)), 0.01F);
}

TEST(CombatHud, BulletRowAndFireModeFollowEachOfTwoRifles) {
  EnterBareFight();
  // Ten rounds and nine lie on either side of the low-ammunition limit, and the modes 8 and 4 are
  // those shown as full auto and burst.
  GiveRifle(2, 10, 8);
  GiveRifle(3, 9, 4);
  const auto info = Scene::Find<UI_WeaponInfo>();
  const auto& row = info->m_AmmoDisplayer;
  const auto& modes = info->m_FireModeDisplayer;

  TakeOut(2);
  // The row empties from its front. With 10 of 30 rounds the images 0 to 19 are spent and 20 is
  // the first loaded one; with 9 rounds the border moves on by one.
  EXPECT_EQ(row.BulletImages[19]->color, row.BulletConsumedColor);
  EXPECT_EQ(row.BulletImages[20]->color, row.NormalBulletColor);
  EXPECT_FALSE(row.ReloadMessage->Owner()->IsActive());
  EXPECT_EQ(modes.FireModeImage->sprite, modes.FullAutoModeSprite);

  TakeOut(3);
  EXPECT_EQ(row.BulletImages[20]->color, row.BulletConsumedColor);
  EXPECT_EQ(row.BulletImages[21]->color, row.LowAmmoBulletColor);
  EXPECT_TRUE(row.ReloadMessage->Owner()->IsActive());
  EXPECT_EQ(modes.FireModeImage->sprite, modes.BurstModeSprite);

  TakeOut(PistolSlot());
  // The pistol's magazine holds 12, so the images from index 12 on are switched off and not merely
  // coloured as spent.
  EXPECT_TRUE(row.BulletImages[11]->Owner()->IsActive());
  EXPECT_FALSE(row.BulletImages[12]->Owner()->IsActive());
}

TEST(CombatHud, WeaponInfoHidesForAKnifeAndNoLongerFollowsTheRifleItPutAway) {
  EnterBareFight();
  GiveRifle(2, 30, 8);
  const auto info = Scene::Find<UI_WeaponInfo>();
  const auto& row = info->m_AmmoDisplayer;
  TakeOut(2);
  const auto rifle = Ref<ProjectileWeapon>::Checked(Fighter().ActiveEquipmentItem.Get());
  ASSERT_TRUE(rifle);
  EXPECT_TRUE(info->m_Animator->GetBool("Show"));
  // Kept so that the changes below alter the magazine on its own first, and so that the text can
  // later be compared with the old number.
  const int storage = rifle->CurrentAmmoInfo.Get().CurrentInStorage;
  rifle->CurrentAmmoInfo.Set({.CurrentInMagazine = 29, .CurrentInStorage = storage});
  EXPECT_EQ(row.BulletImages[0]->color, row.BulletConsumedColor);
  EXPECT_EQ(row.BulletImages[1]->color, row.NormalBulletColor);

  TakeOut(Holster().GetSlotIndexForItem(Items::Item::Create("战术匕首")->Id()));
  EXPECT_FALSE(info->m_Animator->GetBool("Show"));
  // The rifle is now put away but still reports changes. A HUD that kept listening would colour
  // image 1 as spent, since 30 - 5 = 25 images would be, and show 7 more in storage.
  rifle->CurrentAmmoInfo.Set({.CurrentInMagazine = 5, .CurrentInStorage = storage + 7});
  EXPECT_EQ(row.BulletImages[1]->color, row.NormalBulletColor);
  EXPECT_EQ(row.StorageTxt->text, std::to_string(storage));
}

TEST(CombatHud, CrosshairWidensInTheAirAndHidesWhileAiming) {
  EnterBareFight();
  TakeOut(PistolSlot());
  const auto crosshair = Scene::Find<UI_Crosshair>();
  const float at_rest = crosshair->m_RectTransform->Size().x;
  ASSERT_TRUE(Fighter().Jump.TryStart());
  // The jump is caught in flight: the crosshair has to grow by more than 30 percent over its size
  // at rest.
  StepUntil([&] { return crosshair->m_RectTransform->Size().x > at_rest * 1.3F; }, 1);

  // Time to land, so that the aiming below starts from the ground.
  StepSeconds(2);
  Driver game;
  // Aiming goes through the real key binding here, which needs the input map loaded before the
  // button is pressed.
  Input::UseMap(LaunchSettings::Get().input);
  game.KeyDown(Key::MouseRight);
  StepUntil([&] { return crosshair->m_CanvasGroup->alpha < 0.02F; }, 1);
}

TEST(CombatHud, AHitShowsBloodAndItsSideButALethalOneNoBlood) {
  EnterBareFight();
  const auto gui = Scene::Find<UI_DamageGUI>();
  const auto hurt = [](float damage, Vec3 from) {
    Fighter().ChangeHealth.Try({.Delta = -damage, .HitPoint = from});
    StepSeconds(0.3F);
  };

  // A hit point of zero gives no direction, so the side indicator stays off; the light hit still
  // gets the minimum alpha.
  hurt(10, kZero);
  EXPECT_EQ(gui->m_BloodScreenFader.m_Image->color.a, gui->m_BloodScreenFader.m_MinAlpha);
  EXPECT_FALSE(gui->m_DamageIndicatorFader.Fading());
  hurt(70, kRight * 5.0F);
  // 70 damage gives an alpha of 0.7, and it has not begun to fade after the 0.3 s that hurt steps.
  EXPECT_FLOAT_EQ(gui->m_BloodScreenFader.m_Image->color.a, 0.7F);
  EXPECT_NEAR(gui->m_DamageIndicatorRT->AnchoredPosition().x, gui->m_DamageIndicatorDistance, 1);
  EXPECT_NEAR(Scene::Find<UI_PlayerVitals>()->m_HealthHUD.m_StatBar->fill_amount, Fighter().Health.Get() / 100, 0.001);

  // The blood of the last hit must be gone first, or it would still be fading when the lethal one
  // is checked.
  StepUntil([&] { return !gui->m_BloodScreenFader.Fading(); });
  // 80 points are already lost, so this hit kills. Blood is left out, while the side indicator
  // still moves to the left.
  hurt(100, kLeft * 5.0F);
  EXPECT_FALSE(gui->m_BloodScreenFader.Fading());
  EXPECT_LT(gui->m_DamageIndicatorRT->AnchoredPosition().x, 0);
}

TEST(CombatHud, AMaximumOfZeroShowsAnEmptyBar) {
  EnterBareFight();
  auto& stamina = Scene::Find<UI_PlayerVitals>()->m_StaminaHUD;
  // Filling by value over maximum would divide 5 by 0 here; the bar has to show empty instead.
  stamina.max = 0;
  Fighter().Stamina.Set(5);
  EXPECT_EQ(stamina.m_StatBar->fill_amount, 0);
}

TEST(CombatHud, ALargeDropStaysMarkedForAMomentThenDrainsAndAFullBarStandsStill) {
  EnterBareFight();
  auto& health = Scene::Find<UI_PlayerVitals>()->m_HealthHUD;
  // A drop of more than 15 leaves a mark that stays for 1 s and then shrinks by 0.1 health points
  // a frame.
  health.m_FastChangeThreshold = 15;
  health.m_FastChangeBarStay = 1;
  health.m_FastChangeBarSpeed = 0.1F;
  const float max = health.max;
  const auto loss = [&] { return health.m_FastChangeBar->fill_amount; };
  ASSERT_GT(max, 50);
  ASSERT_EQ(Fighter().Health.Get(), max);

  const float before = loss();
  Fighter().Health.Set(max - 15);
  EXPECT_EQ(loss(), before);  // A drop must exceed the threshold.
  // A fall of 20 in one change, from max - 15. The mark stays where the health was before it,
  // while the main bar jumps to the new value.
  Fighter().Health.Set(max - 35);
  EXPECT_FLOAT_EQ(loss(), (max - 15) / max);
  EXPECT_FLOAT_EQ(health.m_StatBar->fill_amount, (max - 35) / max);
  // The stay of 1 s is checked from both sides, at 0.9 s and at 1.1 s.
  StepSeconds(0.9F);
  EXPECT_FLOAT_EQ(loss(), (max - 15) / max);
  StepSeconds(0.2F);
  const float draining = loss();
  EXPECT_LT(draining, (max - 15) / max);
  Step();
  EXPECT_NEAR(draining - loss(), 0.1F / max, 1e-6F);  // A step a frame, whatever the frame time.

  // Back at full health, neither the mark nor the pulsing background may move on, so both are
  // compared after five frames.
  Fighter().Health.Set(max);
  const float held = loss();
  const Color pulse = health.m_StatBarBG->color;
  Step(5);
  EXPECT_EQ(loss(), held);
  EXPECT_EQ(health.m_StatBarBG->color, pulse);
}

TEST(CombatHud, DosesAreCountedAndTheHintShowsOnlyWhileAliveAndLow) {
  EnterBareFight();
  const auto info = Scene::Find<UI_HealsInfo>();
  auto& pouch = *Fighter().Inventory()->GetContainerWithName(Inventory::kHealsPouch);
  ASSERT_TRUE(pouch.Slot(0)->HasItem());
  // The name is read before the slots are cleared, since the doses created below must be of the
  // kind this pouch takes.
  const std::string kind = pouch.Slot(0)->Item()->Name();
  for (const auto slot : pouch.Slots()) slot->SetItem(nullptr);
  EXPECT_EQ(info->m_HealsAmountText->text, "x 0");
  const auto doses = Items::Item::Create(kind);
  doses->SetCurrentStackSize(3);
  pouch.Slot(0)->SetItem(doses);
  EXPECT_EQ(info->m_HealsAmountText->text, "x 3");

  const float low = info->m_LowHealthThreshold;
  ASSERT_GT(low, 1);
  // The limit itself shows no hint, and neither does zero health, although it is below the limit.
  // The last case checks that the hint returns after having been hidden.
  for (const auto& [health, hint] : {std::pair{low - 1, 1.0F}, {0.0F, 0.0F}, {low, 0.0F}, {low - 1, 1.0F}}) {
    Fighter().Health.Set(health);
    EXPECT_EQ(info->m_HealCanvas->alpha, hint) << health;
  }
}

TEST(CombatHud, HotbarAndWheelCopeWithHolstersOfAnySize) {
  Driver game;
  for (const int size : {0, 20}) {
    CreateSurvivor();
    const auto bar = PlayerSur::f_物品栏数据();
    // Emptied before resizing, so that the holster built on entering has exactly the size given
    // and nothing in it.
    bar->items.clear();
    bar->size = size;
    EnterBareFight();
    ASSERT_EQ(Holster().Count(), size);
    EXPECT_EQ(std::ssize(Scene::Find<UI_ItemContainerInterface>()->SlotInterfaces()), size);

    // The last slot, 19 of 20, or -1 when there are none. In both cases opening and closing the
    // wheel ends on slot 0.
    Holster().SelectedSlot.Set(size - 1);
    game.KeyDown(Key::Q);
    StepUntil([] { return UIManager::Instance->ItemWheel.Active(); });
    game.KeyUp(Key::Q);
    StepUntil([] { return !UIManager::Instance->ItemWheel.Active(); });
    EXPECT_EQ(Holster().SelectedSlot.Get(), 0);
  }
}

}  // namespace

TEST(CombatHud, FadersCoverAtDeathFromWhereTheyAreAndClearEverFasterAfterRespawn) {
  EnterBareFight();
  const auto cover = Scene::Find<UI_ScreenFader>()->m_Image;
  const auto hud = Scene::Find<UI_PlayerDeath>()->m_CanvasGroup;
  const float opening = cover->color.a;
  ASSERT_GT(opening, 0.1F);  // Still clearing after the opening pause.
  ASSERT_LT(opening, 0.9F);

  // Keeps the player dead until the test calls Respawn itself, so that the cover can be observed
  // all the way to full.
  PlayerDeath::Instance()->m_Respawn = false;
  Fighter().Health.Set(0);
  Step(3);
  // Three frames after death the cover has grown a little from where it stood; a jump to clear or
  // to full would break one of these two bounds.
  EXPECT_GT(cover->color.a, opening);
  EXPECT_LT(cover->color.a, opening + 0.1F);
  StepSeconds(0.5F);
  EXPECT_LT(hud->alpha, 0.3F);
  EXPECT_GT(hud->alpha, 0);

  // Stopped time holds both.
  const float covered = cover->color.a;
  const float shown = hud->alpha;
  // The scale is set back to 1 below, as the waits that follow need the faders to move again.
  Time::SetScale(0);
  Step(30);
  EXPECT_EQ(cover->color.a, covered);
  EXPECT_EQ(hud->alpha, shown);
  Time::SetScale(1);

  // The clearing time is computed for a start at full cover, so Respawn has to wait for an alpha
  // of exactly 1.
  StepUntil([&] { return cover->color.a == 1; });
  PlayerDeath::Instance()->Respawn();
  const auto& fader = *Scene::Find<UI_ScreenFader>();
  // 0.6 (1 + t) alpha a second clears in t + t²/2 = 1 / 0.6 after the pause, at t of about 1.08 s.
  const float pause_and_clear = fader.m_FadePause + (std::sqrt(1 + 2 / fader.m_FadeSpeed) - 1);
  EXPECT_NEAR(StepUntil([&] { return cover->color.a == 0; }), pause_and_clear, 0.05F);
  EXPECT_GT(hud->alpha, 0.99F);
}

TEST(UIManager, DimsTheHudApartAndRestoresItWhateverChangedItMeanwhile) {
  EnterBareFight();
  UIManager& manager = *UIManager::Instance;
  std::vector<Ref<ui::CanvasGroup>> groups{Scene::Find<UI_PlayerDeath>()->GetComponent<ui::CanvasGroup>()};
  if (const auto touch = UIManager::fPS_MobileControl()) {
    if (const auto group = touch->GetComponent<ui::CanvasGroup>()) groups.push_back(group);
  }
  ASSERT_TRUE(groups.front());

  // Called twice on purpose: a second call that saved the dimmed values as the ones to restore
  // would leave the HUD dim for good.
  manager.f_独立显示(true);
  manager.f_独立显示(true);
  for (const auto group : groups) {
    EXPECT_EQ(group->alpha, 0.05F);
    EXPECT_FALSE(group->blocks_pointer);
    // A change made meanwhile must not survive either; restoring goes to 1 and not to what was
    // found.
    group->alpha = 0.5F;
  }
  manager.f_独立显示(false);
  for (const auto group : groups) {
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocks_pointer);
  }

  // Blocking lets the pointer through a HUD that stays in sight.
  const auto canvas = manager.Canvas()->GetComponent<ui::CanvasGroup>();
  const float alpha = canvas->alpha;
  manager.f_屏蔽(true);
  EXPECT_FALSE(canvas->blocks_pointer);
  EXPECT_EQ(canvas->alpha, alpha);
  manager.f_屏蔽(false);
  EXPECT_TRUE(canvas->blocks_pointer);
}

TEST(UI_PlayerInteraction, OffersASwapOnlyWithSomethingInHandAndFillsItInHalfASecond) {
  EnterBareFight();
  TakeOut(PistolSlot());
  ASSERT_TRUE(Fighter().EquippedItem.Get());
  const auto pickup = Build<ItemPickup>("{extends: fps/pickups/rifle, position: [5, 0.2, 5]}");
  const auto prompt = Scene::Find<UI_PlayerInteraction>();
  const auto showing = [](Ref<Animator> animator) { return animator->GetBool("Show"); };

  // The view is set by hand, and no frame passes that would look again.
  Fighter().RaycastInfo.Set(std::make_shared<RaycastInfo>(pickup->GetComponentInChildren<Collider>(), pickup));
  EXPECT_TRUE(showing(prompt->m_EquipmentInteractionAnimator));
  EXPECT_FALSE(showing(prompt->m_GenericInteractionAnimator));
  // The fill is the held time over 0.5 s, capped at 1, so 0.25 s gives 0.5. At 0.05 s it would be
  // 0.1, but so short a press still shows nothing.
  for (const auto& [held, fill] : {std::pair{0.05F, 0.0F}, {0.25F, 0.5F}, {0.5F, 1.0F}, {2.0F, 1.0F}}) {
    pickup->InteractionProgress.Set(held);
    EXPECT_EQ(prompt->m_SwapIcon->fill_amount, fill) << held << " s";
  }

  // With an empty hand there is nothing to swap, so the generic prompt takes over as soon as the
  // item changes, without a new look at the pickup.
  Fighter().EquippedItem.Set(nullptr);
  EXPECT_FALSE(showing(prompt->m_EquipmentInteractionAnimator));
  EXPECT_TRUE(showing(prompt->m_GenericInteractionAnimator));
  EXPECT_EQ(prompt->m_GenericText->text, pickup->InteractionText.Get());
}
