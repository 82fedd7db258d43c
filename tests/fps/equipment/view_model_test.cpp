/*
 * Checks that equipping an item whose physics settings are null freezes the view model's pivot at
 * the offset the previous item's motion had given it.
 */
#include <gtest/gtest.h>

#include "engine/prelude.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/equipment_item.h"
#include "kit/first_person.h"
#include "kit/weapons.h"
#include "support/fixture.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

TEST(EquipmentPhysicsHandler, AnItemWithoutMotionSettingsLeavesTheViewModelWhereItWas) {
  ArmSurvivor({{"手枪", 1}, {"战术匕首", 1}});
  EnterBareFight();
  StepSeconds(1);
  const auto rig = Fighter().GetComponentInChildren<EquipmentHandler>(Inactive::kInclude);
  const auto knife = rig->GetEquipmentItem(Holster().Slot(1)->Item()->Id());
  knife->m_GeneralInfo.EquipmentPhysicsInfo = nullptr;
  const auto pivot = rig->Owner()->Find("Pivot");

  // The impact is sent while the pistol is in hand, so its settings start the swing that the knife
  // then inherits.
  Fighter().FallImpact.Send(8);
  StepSeconds(0.1F);
  ASSERT_TRUE(Fighter().EquipItem.Try(Holster().Slot(1)->Item(), true));
  Step();
  ASSERT_EQ(Fighter().ActiveEquipmentItem.Get(), knife);
  const Vec3 swung = pivot->LocalPosition();
  EXPECT_GT(Length(swung), 0.005);
  StepSeconds(0.5F);
  // Exact equality is meant: neither a spring back to rest nor a snap to zero may happen.
  EXPECT_EQ(pivot->LocalPosition(), swung);
}
