#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "fps/core/camera/player_camera.h"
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

Ref<SceneObject> Part(std::string_view name) {
  return Fighter().ActiveEquipmentItem.Get()->Owner()->FindDescendant(name);
}

void TakeOut(const std::string& item) {
  Holster().Slot(0)->SetItem(Items::Item::Create(item));
  StepSeconds(1.2F);
  ASSERT_EQ(Fighter().ActiveEquipmentItem.Get()->CorrespondingItemName(), item);
}

float DegreesOffCentre(Vec3 point) {
  const auto eye = Fighter().Camera();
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
    EXPECT_LT(DegreesOffCentre(Part("Model")->PointToWorld(*held.sight)), 0.3);
    game.KeyUp(Key::MouseRight);
  }
}

void UseBareHands(Driver& game) {
  game.Look({300, 0}, 0.3F);
  StepSeconds(1);
  EXPECT_LT(Angle(Flat(Part("Needle")->Forward()), kForward), 15);

  game.Press(Key::Digit3);
  StepSeconds(1);
  game.Press(Key::MouseLeft);
  StepSeconds(0.6F);
  game.Picture("fists");

  Fighter().ChangeHealth.Try({.Delta = -30});
  StepSeconds(2);
  game.Press(Key::H);
  StepSeconds(1.1F);
  EXPECT_TRUE(Fighter().Healing.Active());
  game.Picture("syringe");
}

}  // namespace

TEST(Journey, HeldItems) {
  Play({.scene = "靶场"}, [](Driver& game) {
    StepSeconds(4);
    HoldEach(game);
    UseBareHands(game);
  });
}
