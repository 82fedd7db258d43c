/*
 * Tests what the player holds and does with it: choosing slots, changing items, aiming, reloading,
 * ray spread, the arms and the view model, healing and the flashlight. Nearly every test starts
 * with CarryOnly, which gives the holster a known content, and then acts through the player's own
 * activities and attempts or through injected input. A change of item takes time, first to put the
 * old one away and then to take out the new one, so tests step about a second before they look at
 * the hands. Shown then tells which item is visible.
 */
#include <gtest/gtest.h>

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/runtime/launch_settings.h"
#include "fps/core/effects/light_effect.h"
#include "fps/core/items/inventory.h"
#include "fps/equipment/demo/equipment_instance.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/equipment_item.h"
#include "fps/equipment/equipment_item_info.h"
#include "fps/equipment/player_equipment_controller.h"
#include "fps/equipment/rig/equipment_physics.h"
#include "fps/equipment/rig/fp_arms_handler.h"
#include "kit/first_person.h"
#include "support/fixture.h"
#include "survival/player/player_sur.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

namespace {

constexpr float kChangeTime = 1;  // Long enough to put one item away and take out another.
constexpr float kWounded = 10;

/// A fight with exactly these items in the first slots, and the first in hand.
void CarryOnly(const std::vector<std::string>& names) {
  EnterBareFight();
  for (const auto slot : Holster().Slots()) slot->SetItem(nullptr);
  // An item that enters the holster is taken out, so the slots are filled from the back and the
  // first name arrives last. An empty name leaves its slot empty, and there must not be more names
  // than slots.
  for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i) {
    if (!names[i].empty()) Holster().Slot(i)->SetItem(Items::Item::Create(names[i]));
  }
  StepSeconds(kChangeTime);
}

// The search includes inactive children, so the rig is also found at moments when it is switched
// off.
Ref<EquipmentHandler> Rig() { return Fighter().GetComponentInChildren<EquipmentHandler>(Inactive::kInclude); }

/// The name of the one item that is seen, or nothing.
std::string Shown() {
  // Names are joined, so two items visible at once give a string that matches neither, and the
  // comparison fails.
  std::string names;
  for (const auto item : Scene::FindAll<EquipmentItem>()) names += item->CorrespondingItemName();
  return names;
}

std::string ShownAfter(const InputEvent& event) {
  Input::Inject(event);
  StepSeconds(kChangeTime);
  return Shown();
}

int Doses() { return Fighter().Inventory()->GetItemCount("强生激素"); }

void StartHealing() {
  // Healing is refused at full health, so the player is wounded first. The function returns as
  // soon as the dose is in view, before it has healed anything.
  Fighter().Health.Set(kWounded);
  ASSERT_TRUE(Fighter().Healing.TryStart());
  StepUntil([] { return Shown() == "强生激素"; });
}

}  // namespace

TEST(EquipmentSelection, FollowsDigitsAndScrollsOverEmptySlots) {
  Input::UseMap(LaunchSettings::Get().input);
  CarryOnly({"手枪", "", "战术匕首"});
  EXPECT_EQ(Shown(), "手枪");
  // The wheel passes over the empty second slot. From the knife the next notch wraps round to the
  // pistol, and turning the other way wraps back to the knife.
  EXPECT_EQ(ShownAfter(WheelEvent{-1}), "战术匕首");
  EXPECT_EQ(ShownAfter(WheelEvent{-1}), "手枪");
  EXPECT_EQ(ShownAfter(WheelEvent{1}), "战术匕首");
  // Unlike the wheel, a digit may land on an empty slot, which shows the bare hands as an item of
  // their own.
  EXPECT_EQ(ShownAfter(KeyEvent{Key::Digit2, true}), "空手");
  EXPECT_EQ(ShownAfter(KeyEvent{Key::Digit0, true}), "手枪");
}

TEST(EquipmentSelection, TakesOutWhatIsPickedUpButNotWhatOnlyWears) {
  CarryOnly({"战术匕首"});
  Holster().AddItem("步枪", 1);
  // The wear comes after the rifle was added. If any change to a slot counted as picking something
  // up, the knife would be back in hand.
  Holster().Slot(0)->Item()->f_当前耐久()->SetFloat(5);
  StepSeconds(kChangeTime);
  EXPECT_EQ(Shown(), "步枪");
}

TEST(EquipmentSelection, LeavesTheHandsBareWithAHolsterOfNoSlots) {
  CreateSurvivor();
  const auto bar = PlayerSur::f_物品栏数据();
  // The bar has to be full before the fight is entered, since that leaves the holster without
  // slots.
  bar->RemoveAll();
  while (bar->countSpance() > 0) bar->AddItem("石斧", 1);
  EnterBareFight();
  ASSERT_EQ(Holster().Count(), 0);
  // With no slots there is nothing to step to, and both kinds of input must leave the hands as
  // they are.
  EXPECT_EQ(ShownAfter(WheelEvent{-1}), "空手");
  EXPECT_EQ(ShownAfter(KeyEvent{Key::Digit2, true}), "空手");
}

TEST(PlayerEquipmentController, AChangeWaitsForTheOldItemAndThenForTheNew) {
  CarryOnly({"手枪", "战术匕首"});
  // Read before the change, because afterwards the rig's current item is the knife, with durations
  // of its own.
  const float put_away = Rig()->EquipmentItem()->EInfo()->Unequipping.Duration;
  // The item already in hand cannot be equipped again.
  EXPECT_FALSE(Fighter().EquipItem.Try(Holster().Slot(0)->Item(), false));
  Holster().SelectedSlot.Set(1);
  EXPECT_FALSE(Fighter().UseItem.Try(false, 0));
  EXPECT_NEAR(StepUntil([] { return Shown() == "战术匕首"; }), put_away, 0.04);
  const float take_out = Rig()->EquipmentItem()->EInfo()->Equipping.Duration;
  // The condition is itself the attempt, so the wait ends at the first use that is granted, which
  // is when taking out has finished.
  EXPECT_NEAR(StepUntil([] { return Fighter().UseItem.Try(false, 0); }), take_out, 0.04);
}

TEST(PlayerEquipmentController, AUseNeedsMoreStaminaThanItCosts) {
  CarryOnly({"消防斧"});
  const float cost = Rig()->EquipmentItem()->EInfo()->General.StaminaTakePerUse;
  Fighter().Stamina.Set(cost);
  // Stamina equal to the cost is not enough. With one point more the use goes through and leaves
  // exactly that point.
  EXPECT_FALSE(Fighter().UseItem.Try(false, 0));
  Fighter().Stamina.Set(cost + 1);
  EXPECT_TRUE(Fighter().UseItem.Try(false, 0));
  EXPECT_EQ(Fighter().Stamina.Get(), 1);
}

TEST(PlayerEquipmentController, AimStartsNotWhileRunningReloadingOrTooSoonAndEndsNearSomethingToTake) {
  CarryOnly({"手枪"});
  Player& player = Fighter();
  const float threshold = Rig()->EquipmentItem()->EInfo()->Aiming.AimThreshold;
  // Makes sure that the immediate retry below really falls inside the threshold, or its refusal
  // would prove nothing.
  ASSERT_GT(threshold, 0.05);
  player.Run.ForceStart();
  EXPECT_FALSE(player.Aim.TryStart());
  player.Run.ForceStop();
  ASSERT_TRUE(player.Aim.TryStart());
  player.Aim.ForceStop();
  EXPECT_FALSE(player.Aim.TryStart()) << "within the threshold";
  StepSeconds(threshold + 0.05F);
  ASSERT_TRUE(player.Aim.TryStart());

  const auto crate = Build("components: {BoxCollider: {}}")->GetComponent<Collider>();
  // Something within reach ends the aim at once, with no step in between. It is cleared again so
  // that later aims are not blocked by it.
  player.ObjectInProximity.Set(crate);
  EXPECT_FALSE(player.Aim.Active());
  player.ObjectInProximity.Set(nullptr);

  // Fires one round, so that the magazine has room for the reload tested below.
  ASSERT_TRUE(player.UseItem.Try(false, 0));
  StepSeconds(0.5F);
  ASSERT_TRUE(player.Aim.TryStart());
  // With this option off, lying down alone must refuse the reload. The same call succeeds once the
  // player is up again.
  player.GetComponent<PlayerEquipmentController>()->m_ReloadWhileProne = false;
  player.Prone.ForceStart();
  EXPECT_FALSE(player.Reload.TryStart());
  player.Prone.ForceStop();
  ASSERT_TRUE(player.Reload.TryStart());
  EXPECT_FALSE(player.Aim.Active()) << "a reload lowers the sights";
  EXPECT_FALSE(player.Aim.TryStart());
}

TEST(PlayerEquipmentController, DeathEmptiesTheHandsAndRevivalFillsThem) {
  CarryOnly({"步枪"});
  ASSERT_TRUE(Fighter().Aim.TryStart());
  // Sends only the event and leaves the health alone. The hands must be empty before the next
  // step, so the listeners do their work inside the call.
  Fighter().Death.Send();
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Fighter().Aim.Active());
  EXPECT_FALSE(Fighter().Aim.TryStart());
  EXPECT_FALSE(Fighter().Reload.TryStart());
  EXPECT_FALSE(Fighter().ChangeUseMode.Try());

  Fighter().Respawn.Send();
  StepSeconds(kChangeTime);
  EXPECT_EQ(Shown(), "步枪");
  EXPECT_TRUE(Fighter().UseItem.Try(false, 0));
}

TEST(EquipmentAnimationHandler, GivesTheArmsTheGripAuthoredOnTheItem) {
  CarryOnly({"战术匕首", "指南针"});
  // The thumb's local rotation stands for the whole grip. Being relative to its parent bone, it
  // does not change when the arm as a whole moves.
  const auto thumb = [] { return Rig()->FPArmsHandler()->Animator()->Bone("RightThumb")->LocalRotation(); };
  const Quat closed = thumb();
  Holster().SelectedSlot.Set(1);
  StepSeconds(kChangeTime);
  ASSERT_EQ(Shown(), "指南针");
  EXPECT_GT(Angle(thumb(), closed), 20);  // The compass's own clip opens the hand.
}

TEST(EquipmentPhysics, TakesThePivotBelowItElseMakesOneOfItsOwn) {
  CarryOnly({"战术匕首"});
  const Ref<EquipmentItem> knife = Rig()->EquipmentItem();
  const auto with =
      Build("{components: {EquipmentPhysics: {}}, children: [{name: Pivot}]}")->GetComponent<EquipmentPhysics>();
  const auto without = Build("components: {EquipmentPhysics: {}}")->GetComponent<EquipmentPhysics>();
  with->Initialize(knife);
  without->Initialize(knife);

  // An existing child named Pivot is used as it is.
  EXPECT_EQ(with->GeneralSettings.Pivot, with->Owner()->Find("Pivot"));
  ASSERT_TRUE(without->GeneralSettings.Pivot);
  EXPECT_EQ(without->GeneralSettings.Pivot->GetName(), "Pivot");
  // The pivot made for the other one is a root object, not a child of the component's owner.
  EXPECT_FALSE(without->GeneralSettings.Pivot->Parent());
}

TEST(EquipmentInstance, CountsWhatIsFilledInAndClearingLeavesTheUsualFieldOfView) {
  WriteContent("resources/test/lantern.yaml",
               "{class: EquipmentInstance, m_EquipmentInfo: {equipmentName: 提灯, itemCategory: 工具, itemFOV: 9}}");
  CarryOnly({"手电筒"});
  const auto form = Content::Load<EquipmentInstance>("test/lantern");
  EquipmentInstance::EquipmentInfo& info = form->m_EquipmentInfo;
  // Name and category make 2, as the 9 degrees are not counted. Raising them to 10 and filling in
  // the player and the base item makes 5.
  EXPECT_EQ(form->GetNumberOfDefinedFields(), 2);  // A field of view below 10 degrees is not an answer.
  info.itemFOV = 10;
  info.player = &Fighter();
  info.baseEquipmentItem = Rig()->EquipmentItem();
  EXPECT_EQ(form->GetNumberOfDefinedFields(), 5);

  // Clearing leaves this flag alone. The one field still counted afterwards is the field of view,
  // which goes back to its usual value and not to 0.
  info.useCustomCategory = true;
  form->ClearInfo();
  EXPECT_EQ(form->GetNumberOfDefinedFields(), 1);
  EXPECT_EQ(info.itemFOV, EquipmentInstance::kUsualItemFov);
  EXPECT_TRUE(info.useCustomCategory);
}

TEST(EquipmentHandler, SpreadsRaysByTheFirstStateThatAppliesAndByAiming) {
  CarryOnly({"手枪"});
  // The factors are chosen so that the results tell the combinations apart.
  Rig()->m_UseRaySpread = {.JumpSpreadMod = 4, .RunSpreadMod = 2, .AimSpreadMod = 0.25F};
  const auto widest_yaw = [] {
    float widest = 0;
    // With 200 rays the widest one comes close to the edge of the spread. Only the horizontal part
    // is measured, so a vertical offset does not count.
    for (const Ray& ray : Rig()->GenerateItemUseRays(&Fighter(), Fighter().Owner(), 200, 3)) {
      widest = std::max(widest, Angle(Flat(ray.direction), kForward));
    }
    return widest;
  };
  EXPECT_NEAR(widest_yaw(), 3, 0.3);
  Fighter().Run.ForceStart();
  EXPECT_NEAR(widest_yaw(), 6, 0.6);
  Fighter().Jump.ForceStart();
  Fighter().Aim.ForceStart();
  // Jumping goes before running, and aiming multiplies on top: 3 * 4 * 0.25 = 3. Had running been
  // used, it would be 1.5, and both together would give 6.
  EXPECT_NEAR(widest_yaw(), 3, 0.3);
}

TEST(EquipmentPhysicsHandler, TheViewModelSwingsOnLandingAndComesBackToTheEye) {
  CarryOnly({"手枪", "步枪"});
  const auto item_offset = [] {
    // Measured against the point that items are used from, so the player's own movement drops out.
    return Distance(Rig()->EquipmentItem()->Position(), Rig()->ItemUseTransform()->Position());
  };
  Fighter().FallImpact.Send(8);
  StepSeconds(0.1F);
  EXPECT_GT(item_offset(), 0.01);
  // Changes the item after the swing has begun, so the new one must not be left with an offset
  // from the landing.
  Holster().SelectedSlot.Set(1);
  StepSeconds(2);
  EXPECT_LT(item_offset(), 0.008);
}

TEST(HealsManager, AHealRestoresWhatTheKitSaysAndBringsTheWeaponBack) {
  CarryOnly({"手枪", "战术匕首"});
  const int doses = Doses();
  EXPECT_FALSE(Fighter().Healing.TryStart()) << "at full health";
  StartHealing();
  // Pressed in the middle of the heal and without effect: the pistol comes back afterwards, not
  // the knife in the second slot.
  Input::Inject(KeyEvent{Key::Digit2, true});
  StepUntil([] { return !Fighter().Healing.Active(); });
  StepSeconds(kChangeTime);

  // The amount healed comes from the first-aid item worn on the survival side, not from the dose
  // that is used up.
  const auto kit = PlayerSur::f_装备数据(Thornvale::EquipSlot::急救包)->GetItem();
  EXPECT_EQ(Fighter().Health.Get(), kWounded + static_cast<float>(kit->生命));
  EXPECT_EQ(Doses(), doses - 1);
  EXPECT_EQ(Shown(), "手枪");

  Fighter().Inventory()->RemoveItemsWithName("强生激素", doses, Inventory::Flags::Storage);
  EXPECT_FALSE(Fighter().Healing.TryStart()) << "with no dose";
}

TEST(HealsManager, AnInterruptedHealSpendsADoseOnlyIfItHealed) {
  CarryOnly({"手枪", "战术匕首"});
  const int doses = Doses();
  StartHealing();
  // Choosing another slot breaks off the heal at once. The dose had not worked yet, so neither
  // health nor the number of doses changes, and the knife comes out.
  Holster().SelectedSlot.Set(1);
  EXPECT_FALSE(Fighter().Healing.Active());
  StepSeconds(3);
  EXPECT_EQ(Fighter().Health.Get(), kWounded);
  EXPECT_EQ(Doses(), doses);
  EXPECT_EQ(Shown(), "战术匕首");

  StartHealing();
  // Waits for the moment the health rises. From there on an interruption comes too late to save
  // the dose.
  StepUntil([] { return Fighter().Health.Get() > kWounded; });
  Holster().SelectedSlot.Set(0);
  StepSeconds(3);
  EXPECT_EQ(Doses(), doses - 1);
  EXPECT_EQ(Shown(), "手枪");

  StartHealing();
  // Death also ends the heal before it has worked, so the count stays where the second heal left
  // it.
  Fighter().Death.Send();
  EXPECT_FALSE(Fighter().Healing.Active());
  EXPECT_EQ(Doses(), doses - 1);
}

TEST(Flashlight, EachPressSwitchesItAfterADelayAndItStaysOnWhilePutAway) {
  CarryOnly({"手电筒"});
  const auto light = Rig()->EquipmentItem()->GetComponentInChildren<LightEffect>();
  EXPECT_TRUE(Fighter().UseItem.Try(false, 0));
  // A second press is refused while the first is still waiting to take effect, and the light is
  // not on yet.
  EXPECT_FALSE(Fighter().UseItem.Try(false, 0));
  EXPECT_FALSE(light->IsPlaying());
  // Slot 1 is empty, so the flashlight is put away and then taken out again. The light has to be
  // on at the end of that without another press.
  for (const int slot : {1, 0}) {
    Holster().SelectedSlot.Set(slot);
    StepSeconds(kChangeTime);
  }
  EXPECT_TRUE(light->IsPlaying());

  // The same call with true is refused, so the light answers to a fresh press and does not flicker
  // while the use is held.
  EXPECT_FALSE(Fighter().UseItem.Try(true, 0));
  EXPECT_TRUE(Fighter().UseItem.Try(false, 0));
  StepSeconds(1);
  EXPECT_FALSE(light->IsPlaying());
}
