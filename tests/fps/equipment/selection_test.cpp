/*
 * Checks that wheel notches are summed with their sign until the total reaches the scroll
 * threshold, which then moves the selection from the pistol to the knife.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/runtime/launch_settings.h"
#include "fps/equipment/equipment_item.h"
#include "fps/equipment/equipment_selection.h"
#include "kit/first_person.h"
#include "kit/weapons.h"
#include "support/fixture.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

TEST(EquipmentSelection, ScrollingAddsUpNotchesUntilTheyMakeAStep) {
  Input::UseMap(LaunchSettings::Get().input);
  ArmSurvivor({{"手枪", 1}, {"战术匕首", 1}});
  EnterBareFight();
  StepSeconds(1);
  // Set here so that three notches of 0.1 make a step, whatever the content configures.
  Fighter().GetComponentInChildren<EquipmentSelection>()->m_ScrollThreshold = 0.3F;
  const auto notches_to_the_knife = [](float notches) {
    Input::Inject(WheelEvent{notches});
    StepSeconds(1);
    return HeldName() == "战术匕首";
  };
  // A notch scrolls 0.1.
  EXPECT_FALSE(notches_to_the_knife(-1));
  EXPECT_FALSE(notches_to_the_knife(1)) << "back to none";
  EXPECT_FALSE(notches_to_the_knife(-2));
  // The signed sum is now -1 + 1 - 2 - 1 = -3 notches, or -0.3.
  EXPECT_TRUE(notches_to_the_knife(-1));
}
