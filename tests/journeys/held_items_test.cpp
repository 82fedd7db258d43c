/*
 * Puts each listed item into the player's hands in turn and checks the grip, and for guns that the
 * front sight meets the centre of the view when aiming. The same session goes on to the compass,
 * bare hands, healing and the range's extra keys. TakeOut swaps the item in the first holster
 * slot, and Part then searches the model that is currently held, so the order of the two matters.
 */
#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/interaction/item_pickup.h"
#include "fps/core/items/item.h"
#include "fps/equipment/equipment_item.h"
#include "kit/first_person.h"
#include "support/journey.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

namespace {

/// An item, its model's name, and for a gun the tip of its front sight.
struct Held {
  const char* item;
  const char* model;
  // Given in the model's own space. Items without one skip the aiming check.
  std::optional<Vec3> sight = std::nullopt;
};

const Held kHeld[] = {
    {"手枪", "pistol", Vec3(0, 0.088F, 0.148F)},
    {"左轮手枪", "revolver", Vec3(0, 0.096F, 0.222F)},
    {"步枪", "rifle", Vec3(0, 0.122F, 0.565F)},
    {"霰弹枪", "shotgun", Vec3(0, 0.086F, 0.665F)},
    {"十字弩", "crossbow", Vec3(0, 0.1F, 0.42F)},
    {"战术匕首", "knife"},
    {"消防斧", "fire_axe"},
    {"手雷", "grenade"},
    {"燃烧瓶", "fire_bottle"},
    {"手电筒", "flashlight"},
    {"指南针", "compass"},
};

// Searches only below the equipment in use, so common names such as "Model" give the part of the
// item last taken out.
Ref<SceneObject> Part(std::string_view name) {
  return Fighter().ActiveEquipmentItem.Get()->Owner()->FindDescendant(name);
}

void TakeOut(const std::string& item) {
  Holster().Slot(0)->SetItem(Items::Item::Create(item));
  // Leaves time for the old item to go and the new one to come up before the check.
  StepSeconds(1.2F);
  ASSERT_EQ(Fighter().ActiveEquipmentItem.Get()->CorrespondingItemName(), item);
}

float DegreesOffCentre(Vec3 point) {
  const auto eye = Fighter().Camera();
  // The angle between the view direction and the line from eye to point. A sight 0.01 off at a
  // distance of 1 gives about 0.57 degrees, too much for the limit of 0.3 used below.
  return Angle(eye->Forward(), point - eye->Position());
}

void HoldEach(Driver& game) {
  for (const Held& held : kHeld) {
    SCOPED_TRACE(held.model);
    TakeOut(held.item);
    game.Picture(held.model);
    const Vec3 hand = Scene::FindObject("Player")->FindDescendant("RightHand")->Position();
    EXPECT_LT(Distance(hand, Part("RightGrip")->Position()), 0.001);
    if (!held.sight) continue;

    game.KeyDown(Key::MouseRight);
    StepSeconds(1);
    game.Picture(fmt::format("{}-aimed", held.model));
    // Taken to world space while aiming, so it includes the pose of both the gun and the camera.
    EXPECT_LT(DegreesOffCentre(Part("Model")->PointToWorld(*held.sight)), 0.3);
    game.KeyUp(Key::MouseRight);
  }
}

void ReadTheCompass(Driver& game) {
  // Needs the compass still in hand, which holds because it is the last entry of kHeld. The view
  // turns, yet the needle must stay within 15 degrees of the world's forward.
  game.Look({300, 0}, 0.3F);
  StepSeconds(1);
  EXPECT_LT(Angle(Flat(Part("Needle")->Forward()), kForward), 15);
}

void UseBareHands(Driver& game) {
  game.Press(Key::Digit3);
  StepSeconds(1);
  game.Press(Key::MouseLeft);
  StepSeconds(0.6F);
  game.Picture("fists");

  Fighter().ChangeHealth.Try({.Delta = -30});
  StepSeconds(2);
  game.Press(Key::H);
  StepSeconds(1.1F);
  // Healing must still be running 1.1 seconds after the key, otherwise the wait for its end would
  // pass at once.
  EXPECT_TRUE(Fighter().Healing.Active());
  game.Picture("syringe");
  StepUntil([] { return !Fighter().Healing.Active(); });
}

void TryTheRangeExtras(Driver& game) {
  game.WaitForText("to hide the instructions");
  game.Press(Key::F12);
  game.WaitForText("to show the instructions");
  TakeOut("手枪");
  // The model before the key press, for comparison: the new skin must show a different one as well
  // as set the property to 1.
  const auto plain = Part("Model")->GetComponent<MeshRenderer>()->model;
  game.Press(Key::U);
  EXPECT_NE(Part("Model")->GetComponent<MeshRenderer>()->model, plain);
  EXPECT_EQ(Fighter().EquippedItem.Get()->GetProperty("Skin ID")->Integer(), 1);

  const size_t pickups = ItemPickup::itemPickups.size();
  StrideTo(game, Scene::FindObject("AmmunitionDispenser")->Position() + kBack * 1.6F);
  game.LookAt(Scene::FindObject("AmmunitionDispenser")->Position() + kUp * 0.3F);
  // The first press yields two pickups. The second follows almost at once and must add none, so
  // the total grows by 2.
  for (int press = 0; press < 2; ++press) {
    game.Hold(Key::E, 0.6F);
    Step(2);
  }
  StepSeconds(1);
  EXPECT_EQ(ItemPickup::itemPickups.size(), pickups + 2) << "the second press came too soon";
  game.Picture("extras");
}

}  // namespace

TEST(Journey, HeldItems) {
  Play({.scene = "靶场"}, [](Driver& game) {
    StepSeconds(4);
    HoldEach(game);
    ReadTheCompass(game);
    UseBareHands(game);
    TryTheRangeExtras(game);
  });
}
