/*
 * Plays short first-person fights to check three equipment rules: wheel notches add up to a slot
 * change, an item without physics settings leaves the view model's pivot alone, and a heal gives
 * its dose before it ends. The tests arm the survivor through EnterWith first, because the items
 * have to be there when the fight is entered, and then drive the fighter and step time by hand.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/runtime/launch_settings.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/equipment_item.h"
#include "fps/equipment/equipment_item_info.h"
#include "fps/equipment/equipment_selection.h"
#include "fps/equipment/items/healing_item.h"
#include "kit/first_person.h"
#include "kit/weapons.h"
#include "support/fixture.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

namespace {

// Inactive children are searched too, so the handler is found even while its object is switched
// off.
Ref<EquipmentHandler> Rig() { return Fighter().GetComponentInChildren<EquipmentHandler>(Inactive::kInclude); }

void EnterWith(const std::vector<std::pair<std::string, int>>& items) {
  ArmSurvivor(items);
  EnterBareFight();
  StepSeconds(1);
}

}  // namespace

TEST(EquipmentSelection, ScrollingAddsUpNotchesUntilTheyMakeAStep) {
  Input::UseMap(LaunchSettings::Get().input);
  EnterWith({{"手枪", 1}, {"战术匕首", 1}});
  Fighter().GetComponentInChildren<EquipmentSelection>()->m_ScrollThreshold = 0.3F;
  // The calls below bring the sum to -0.1, 0, -0.2 and -0.3, and just the last reaches the
  // threshold. Were the notch back ignored, the third call would already stand at -0.3 and draw
  // the knife.
  const auto notches_to_the_knife = [](float notches) {
    Input::Inject(WheelEvent{notches});
    StepSeconds(1);
    return HeldName() == "战术匕首";
  };
  // A notch scrolls 0.1.
  EXPECT_FALSE(notches_to_the_knife(-1));
  EXPECT_FALSE(notches_to_the_knife(1)) << "back to none";
  EXPECT_FALSE(notches_to_the_knife(-2));
  EXPECT_TRUE(notches_to_the_knife(-1));
}

TEST(EquipmentPhysicsHandler, AnItemWithoutMotionSettingsLeavesTheViewModelWhereItWas) {
  EnterWith({{"手枪", 1}, {"战术匕首", 1}});
  const auto rig = Rig();
  const auto knife = rig->GetEquipmentItem(Holster().Slot(1)->Item()->Id());
  knife->m_GeneralInfo.EquipmentPhysicsInfo = nullptr;
  const auto pivot = rig->Owner()->Find("Pivot");

  Fighter().FallImpact.Send(8);
  StepSeconds(0.1F);
  ASSERT_TRUE(Fighter().EquipItem.Try(Holster().Slot(1)->Item(), true));
  Step();
  ASSERT_EQ(Fighter().ActiveEquipmentItem.Get(), knife);
  // The landing must have moved the pivot by a visible amount first; otherwise the equality below
  // would also hold for a pivot that never swung.
  const Vec3 swung = pivot->LocalPosition();
  EXPECT_GT(Length(swung), 0.005);
  StepSeconds(0.5F);
  EXPECT_EQ(pivot->LocalPosition(), swung);
}

TEST(HealsManager, TheDoseComesAtTheDelayOverTheAnimationSpeedAndTheHealEndsAtTheDelay) {
  EnterWith({{"手枪", 1}});
  constexpr float kWounded = 10;
  Fighter().Health.Set(kWounded);
  ASSERT_TRUE(Fighter().Healing.TryStart());
  // The clock for both measurements starts once the healing item is in hand, so the time spent
  // bringing it up does not count.
  StepUntil([] { return static_cast<bool>(Rig()->EquipmentItem().As<HealingItem>()); });
  const auto& healing = Rig()->EquipmentItem()->EInfo().As<HealingItemInfo>()->HealingSettings;
  const float dose_at = healing.UpdateHealthDelay / healing.HealAnimSpeed;
  ASSERT_LT(dose_at, healing.UpdateHealthDelay) << "the content heals before the end";

  EXPECT_NEAR(StepUntil([&] { return Fighter().Health.Get() > kWounded; }), dose_at, 0.04);
  // This wait begins at the dose. With a delay of 2 s and a speed of 1.25, the dose would come at
  // 1.6 s and the end 0.4 s later.
  EXPECT_NEAR(StepUntil([] { return !Fighter().Healing.Active(); }), healing.UpdateHealthDelay - dose_at, 0.04);
}
