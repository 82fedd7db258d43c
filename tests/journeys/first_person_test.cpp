/*
 * Drives a first-person player around a range by keys, mouse and touch, and compares speeds,
 * heights, stamina, health and inventories with worked-out numbers. Within a test the helpers form
 * a chain: each starts where the one before left the player, with the items and health it left.
 * WritePackedSave prepares the nearly full inventories that the pickup steps count on. Waits on a
 * condition mark the moments that matter, and fixed waits let movement settle before it is
 * measured.
 */
#include "kit/first_person.h"

#include "data/items/inventory_data.h"
#include "data/save/player_data.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/render/effects/post_process.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/interaction/item_pickup.h"
#include "fps/core/items/inventory.h"
#include "fps/core/props/explosive_barrel.h"
#include "fps/core/props/loot_container.h"
#include "fps/core/surfaces/surface_effect.h"
#include "kit/gunfight.h"
#include "kit/weapons.h"
#include "scenes/enemies/body/hit.h"
#include "support/journey.h"
#include "survival/player/player_sur.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

namespace {

// Comes to 2.625. The crouching and crawling speeds below are fractions of it.
constexpr float kWalkSpeed = 2.5F * 1.05F;  // A new survivor has 5 agility.

// Lets the time pass first, so that speed has built up or died away before it is read. The
// velocity is flattened, which keeps jumps and falls out of the figure.
float SpeedAfter(float seconds) {
  StepSeconds(seconds);
  return Length(Flat(Fighter().Velocity.Get()));
}

// Measured from the player's own position, so the result is the same on the deck as on the ground.
float EyeHeight() { return Fighter().Camera()->Position().y - Fighter().Position().y; }

Vec3 PlaceOf(std::string_view name) { return Scene::FindObject(name)->Position(); }

/// Whether a pooled effect such as "grass_SoftFootstep" is playing.
bool Hears(std::string_view effect) {
  // Matches by the start of the name, so "wood_" covers every wooden effect, and anything added
  // after the effect's name does no harm.
  return std::ranges::any_of(Scene::FindAll<SurfaceEffect>(),
                             [&](Ref<SurfaceEffect> each) { return each->Owner()->GetName().starts_with(effect); });
}

void WalkAndRun(Driver& game) {
  StrideTo(game, {-8, 0, -16});
  EXPECT_TRUE(Hears("dirt_SoftFootstep"));
  EXPECT_FALSE(Hears("wood_"));
  StrideTo(game, {-17, 0, -16});
  EXPECT_TRUE(Hears("grass_SoftFootstep"));
  game.LookAt(Vec3(-17, 1.7F, 20));

  game.KeyDown(Key::W);
  EXPECT_NEAR(SpeedAfter(1.2F), kWalkSpeed, 0.05);
  game.KeyDown(Key::LeftShift);
  EXPECT_NEAR(SpeedAfter(2), 4.5, 0.05);
  // Two seconds of running at 12 a second leave 76 of 100.
  EXPECT_NEAR(Fighter().Stamina.Get(), 100 - 2 * 12, 1);
  EXPECT_TRUE(Hears("grass_HardFootstep"));
  game.KeyUp(Key::LeftShift);
  game.KeyUp(Key::W);
  // StepUntil gives the seconds it took: 3 before recovery begins, then 24 points at 25 a second,
  // about 3.96 in all. Waiting for the full 100 also lets the jump below be checked against
  // exactly 90.
  EXPECT_NEAR(StepUntil([] { return Fighter().Stamina.Is(100); }), 3 + 24 / 25.0, 0.1);

  const float ground = Fighter().Position().y;
  game.Press(Key::Space);
  EXPECT_EQ(Fighter().Stamina.Get(), 90);
  // Vertical speed turns negative at the top of the jump, so the height read next is its peak.
  StepUntil([] { return Fighter().Velocity.Get().y < 0; });
  EXPECT_NEAR(Fighter().Position().y - ground, 1, 0.1);
  StepUntil([] { return Hears("grass_FallImpact"); });
}

void CrawlUnderTheBeams(Driver& game) {
  const Vec3 frame = PlaceOf("CrawlFrame");
  StrideTo(game, {-17, 0, frame.z - 5});
  StrideTo(game, frame + kBack * 5.0F);
  game.LookAt(frame + kUp * 1.6F);
  game.Picture("course");
  game.Hold(Key::W, 3);
  // Three seconds at 2.625 would cover nearly 8 units, well past a frame that is 5 away. Ending
  // more than 2 short of it shows that the beams stopped the player.
  EXPECT_LT(Fighter().Position().z, frame.z - 2) << "too tall to walk in";

  game.Press(Key::C);
  // The key stays down until the player is through, so both slower speeds are measured on the
  // move: 1.575 crouching and about 0.92 prone.
  game.KeyDown(Key::W);
  EXPECT_NEAR(SpeedAfter(1.2F), kWalkSpeed * 0.6F, 0.05);
  game.Press(Key::C);
  game.Press(Key::Space);
  // Neither a second C nor Space may make the player stand up under the beams.
  EXPECT_TRUE(Fighter().Crouch.Active());
  game.Press(Key::Z);
  EXPECT_NEAR(SpeedAfter(1.2F), kWalkSpeed * 0.35F, 0.05);
  EXPECT_NEAR(EyeHeight(), 0.4, 0.06);
  game.Picture("prone");
  game.Press(Key::Space);
  EXPECT_TRUE(Fighter().Crouch.Active()) << "there is room to crouch, but not to stand";
  // Waits until the player is 3 units beyond the frame, where standing up is possible again.
  StepUntil([&] { return Fighter().Position().z > frame.z + 3; });
  game.KeyUp(Key::W);
  game.Press(Key::C);
  StepSeconds(1);
  EXPECT_NEAR(EyeHeight(), 1.6, 0.05);
}

void CrossTheDeck(Driver& game) {
  const Vec3 deck = PlaceOf("Deck");
  // Counted before stepping up, because merely walking onto the deck collects the rounds.
  const int rounds = BagPouch().GetItemCount("手枪弹");
  StrideTo(game, deck);
  EXPECT_NEAR(Fighter().Position().y, 1.08, 0.1);
  EXPECT_TRUE(Hears("wood_SoftFootstep"));
  EXPECT_EQ(BagPouch().GetItemCount("手枪弹"), rounds + 24) << "the rounds up there are taken by walking into them";
  // Walks off the far side and climbs back up, so the drop and both ways up are covered before
  // health is checked.
  StrideTo(game, deck + kForward * 6.0F);
  EXPECT_NEAR(Fighter().Position().y, 0.08, 0.1);
  StrideTo(game, deck + kForward * 1.0F);
  EXPECT_NEAR(Fighter().Position().y, 1.08, 0.1);
  EXPECT_EQ(Fighter().Health.Get(), 100);
}

void FallAndRise(Driver& game) {
  // The hit carries 50, the message reports 15, and health falls by 15 * 0.9 = 13.5 to 86.5.
  Fighter().Owner()->Send("OnHit", Mirelock::Hit(kZero, kUp, 50, nullptr, nullptr, Mirelock::HitType::Rifle));
  game.WaitForText("造成伤害：15");
  EXPECT_NEAR(Fighter().Health.Get(), 100 - 15 * 0.9F, 0.01);
  game.LookAt(Vec3(0, 1.5F, -10));
  game.Picture("hit");

  game.Press(Key::K);
  // Taken once the player is dead. Holding W for 3 seconds must then move the body by less than
  // 0.1.
  const Vec3 grave = Fighter().Position();
  game.Hold(Key::W, 3);
  EXPECT_LT(Distance(Fighter().Position(), grave), 0.1);
  EXPECT_LT(EyeHeight(), 0.6);
  EXPECT_LT(PostProcessVolume::CombinedGrading().saturation, -90);
  game.Picture("dead");

  // Full health marks the return to life; the extra second lets the view settle before eye height
  // and colour are checked.
  StepUntil([] { return Fighter().Health.Is(100); });
  StepSeconds(1);
  EXPECT_LT(Distance(Fighter().Position(), PlaceOf("SpawnPoints")), 1.1);
  EXPECT_NEAR(EyeHeight(), 1.6, 0.05);
  EXPECT_EQ(PostProcessVolume::CombinedGrading().saturation, 0);
  game.KeyDown(Key::S);
  // Movement keys must work again after the return.
  EXPECT_GT(SpeedAfter(0.5F), 1);
}

/// A gun late in a nearly full bar, rounds in the bar, and room in the backpack for one more stack.
void WritePackedSave() {
  CreateSurvivor();
  const auto bar = PlayerSur::f_物品栏数据();
  bar->RemoveAll();
  bar->AddItem("战术匕首", 1);
  bar->AddItem("左轮弹", 7);
  // Ten axes fill the bar behind the knife and the rounds. They show up in neither the holster nor
  // the pouch when the save is loaded.
  for (int slot = 2; slot < 12; ++slot) bar->AddItem("石斧", 1);
  // The test reads 37.5 back as the gun's wear and 4 as its loaded rounds.
  bar->AddItemAt("霰弹枪", 14, 1, 37.5F, "gun", 4);
  // One free place is left on purpose for the pickup steps: the rifle rounds take it, and the
  // pistol rounds are then refused.
  const auto backpack = PlayerSur::f_已装备背包空间数据();
  while (backpack->countSpance() > 1) backpack->AddItem("石斧", 1);
  ASSERT_TRUE(Thornvale::PlayerData::Get()->Save());
}

void TakeFromTheTable(Driver& game) {
  StrideTo(game, PlaceOf("Rifle") + kBack * 1.5F);
  game.LookAt(PlaceOf("Rifle"));
  Step(2);
  game.Picture("table");
  PickUp(game, "Rifle");
  game.WaitForText("拾取 步枪");
  PickUp(game, "RifleRounds");
  game.WaitForText("拾取：步枪弹 X60");
  PickUp(game, "PistolRounds");
  game.WaitForText("库存格子已满！");
  game.Picture("full");
  // A refused pickup has to stay in the scene, not vanish unclaimed.
  EXPECT_TRUE(Scene::FindObject("PistolRounds"));
  EXPECT_EQ(NamesIn(Holster()), (std::vector<std::string>{"战术匕首", "霰弹枪", "步枪", ""}));
}

/// Leaves the knife for the crossbow, and takes a fire bottle.
void SwapAndDrop(Driver& game) {
  // The knife must be in hand first, because the crossbow replaces the held weapon in its slot
  // even though the fourth slot is empty.
  Draw(game, "战术匕首");
  StrideTo(game, PlaceOf("Crossbow") + kBack * 1.5F);
  PickUp(game, "Crossbow", 0.7F);
  EXPECT_EQ(NamesIn(Holster()), (std::vector<std::string>{"十字弩", "霰弹枪", "步枪", ""}));
  EXPECT_EQ(HeldName(), "十字弩");

  Draw(game, "霰弹枪");
  // Remembered before the drop, so that the newest pickup can be compared with this very instance.
  const auto shotgun = Held();
  game.Press(Key::G);
  EXPECT_EQ(NamesIn(Holster()), (std::vector<std::string>{"十字弩", "", "步枪", ""}));
  EXPECT_EQ(HeldName(), "");
  EXPECT_EQ(ItemPickup::itemPickups.back()->ItemInstance(), shotgun) << "it keeps its rounds and its wear";

  StrideTo(game, PlaceOf("FireBottle") + kBack * 1.5F);
  PickUp(game, "FireBottle");
  EXPECT_EQ(Holster().GetItemCount("燃烧瓶"), 1);
}

void BlowUpTheBarrel(Driver& game) {
  const Vec3 barrel = Scene::Find<ExplosiveBarrel>()->Position();
  for (const Vec3& place : {Vec3(1.6F, 0, -12.5F), Vec3(1.6F, 0, -7), barrel + kBack * 5.0F}) StrideTo(game, place);
  Draw(game, "步枪");
  game.LookAt(barrel + kUp * 0.5F);
  game.Picture("props");
  // Both counts are taken before the first shot, as the explosion changes them.
  const size_t crates = Scene::FindAll<DestructibleObject>().size();
  const size_t pickups = ItemPickup::itemPickups.size();

  game.KeyDown(Key::MouseLeft);
  // Keeps firing until something breakable disappears, which signals the explosion.
  StepUntil([&] { return Scene::FindAll<DestructibleObject>().size() < crates; });
  game.KeyUp(Key::MouseLeft);
  float shake = 0;
  // The camera swings to and fro, so one frame could catch it near rest. The largest angle over 12
  // frames is kept instead.
  for (int frame = 0; frame < 12; ++frame) {
    Step();
    shake = std::max(shake, Angle(Fighter().Camera()->Owner()->LocalRotation(), kIdentity));
  }
  game.Picture("explosion");
  EXPECT_GT(shake, 0.5);
  EXPECT_LT(Fighter().Health.Get(), 50);
  // The blast removes four breakable objects and leaves one new pickup behind.
  EXPECT_EQ(Scene::FindAll<DestructibleObject>().size(), crates - 4);
  EXPECT_EQ(ItemPickup::itemPickups.size(), pickups + 1);
  StepSeconds(1.5F);
  game.Picture("debris");
}

void BurnAndShootTargets(Driver& game) {
  const auto dummy = Scene::FindObject("TargetDummy");
  for (const Vec3& place : {Vec3(1.6F, 0, -7), dummy->Position() + Vec3(3, 0, -4)}) StrideTo(game, place);
  Draw(game, "燃烧瓶");
  game.LookAt(dummy->Position() + kUp * 0.5F);
  game.Press(Key::MouseLeft);
  // Fire hurts over time: health below 70 gives a moment to picture the flames, and the dummy is
  // destroyed only later.
  StepUntil([&] { return dummy->GetComponent<Entity>()->Health.Get() < 70; });
  game.Picture("fire");
  StepUntil([&] { return !dummy; }, 15);

  const Vec3 bullseye = PlaceOf("Target") + kUp * 1.3F;
  StrideTo(game, bullseye + Vec3(-1, 0, -2.5F));
  Draw(game, "十字弩");
  game.LookAt(bullseye);
  game.Press(Key::MouseLeft);
  StepSeconds(2);
  // The bolt is looked up by the name of its pivot after two seconds, and must sit within 0.4 of
  // the point aimed at.
  EXPECT_LT(Distance(PlaceOf("Shafted Projectile Pivot"), bullseye), 0.4);
  game.Picture("bolt");
}

}  // namespace

TEST(Journey, MoveAndFall) {
  Play({.scene = "靶场"}, [](Driver& game) {
    StepSeconds(1);
    game.Picture("start");
    WalkAndRun(game);
    CrawlUnderTheBeams(game);
    CrossTheDeck(game);
    FallAndRise(game);
  });
}

TEST(Journey, PickupsAndProps) {
  Play({.scene = "靶场", .save = WritePackedSave}, [](Driver& game) {
    StepSeconds(1);
    // Loading sorts the bar by kind: weapons go to the holster in bar order, so the late shotgun
    // lands in slot 1, and rounds go to the pouch. The later steps depend on this, hence the hard
    // stop.
    ASSERT_EQ(NamesIn(Holster()), (std::vector<std::string>{"战术匕首", "霰弹枪", "", ""}));
    EXPECT_EQ(Holster().Slot(1)->Item()->f_当前子弹数(), 4);
    EXPECT_EQ(Holster().Slot(1)->Item()->f_当前耐久()->Float(), 37.5F);
    EXPECT_EQ(NamesIn(BagPouch()), (std::vector<std::string>{"左轮弹", ""}));
    EXPECT_EQ(Fighter().Inventory()->GetItemCount("强生激素"), 5);
    TakeFromTheTable(game);
    SwapAndDrop(game);
    BlowUpTheBarrel(game);
    BurnAndShootTargets(game);
  });
}

TEST(Journey, TouchControls) {
  Play({.scene = "靶场", .width = 2400, .height = 1080, .phone = true}, [](Driver& game) {
    StepSeconds(1);
    Draw(game, "手枪");
    const int loaded = LoadedRounds();
    const Vec3 start = Fighter().Position();

    // Finger 0 holds the joystick while finger 1 turns the view, and both must work at once.
    game.FingerDown(0, Target::Named("TouchControls/Joystick"));
    game.FingerMove(0, {0, 90});
    game.FingerDown(1, Screen::Size() * Vec2(0.6F, 0.6F));
    game.FingerMove(1, {300, 0}, 0.5F);
    EXPECT_GT(Distance(Fighter().Position(), start), 0.5);
    EXPECT_GT(Fighter().Camera()->LookAngles().y, 15);
    EXPECT_FALSE(Fighter().Run.Active());
    // Moves add up: the first 90 only walks, and another 90, making 180, starts the run.
    game.FingerMove(0, {0, 90});
    EXPECT_TRUE(Fighter().Run.Active());
    game.FingerUp(1);
    // Dragging to look around must not have fired a round.
    EXPECT_EQ(LoadedRounds(), loaded);

    // Pulls the stick back to 90, so the player fires while walking.
    game.FingerMove(0, {0, -90});
    game.FingerDown(1, "开火");
    StepSeconds(0.2F);
    game.Picture("firing");
    game.FingerUp(1);
    game.FingerUp(0);
    const int left = LoadedRounds();
    EXPECT_LT(left, loaded);
    // With both fingers lifted, the player must come to rest within a second.
    EXPECT_LT(SpeedAfter(1), 0.1);

    game.Tap("跳跃");
    EXPECT_TRUE(Fighter().Jump.Active());
    StepSeconds(1.5F);
    // The button toggles: the first tap crouches and the second stands up.
    for (const bool crouches : {true, false}) {
      game.Tap("蹲下");
      StepSeconds(0.5F);
      EXPECT_EQ(Fighter().Crouch.Active(), crouches);
    }
    EXPECT_EQ(LoadedRounds(), left) << "only the trigger fires";
  });
}

namespace {

/// Whether the crosshair's outline is on the object's meshes.
bool Outlined(std::string_view name) {
  // One marked material on one child mesh is enough. Empty material entries are skipped before
  // their name is read.
  return std::ranges::any_of(Scene::FindObject(name)->GetComponentsInChildren<MeshRenderer>(), [](auto renderer) {
    return std::ranges::any_of(renderer->materials,
                               [](auto material) { return material && material->GetName().ends_with("_WithEffects"); });
  });
}

}  // namespace

// Dies with the rifle highlighted, checks that the highlight goes, then collects the pistol that
// was dropped at death.
TEST(Journey, DiesBesideTheTableAndTakesThePistolBack) {
  Play({.scene = "靶场"}, [](Driver& game) {
    StepSeconds(1);
    StrideTo(game, PlaceOf("Rifle") + kBack * 1.5F);
    game.LookAt(PlaceOf("Rifle"));
    // The outline has to be there before dying, otherwise its absence afterwards would prove
    // nothing.
    StepUntil([] { return Outlined("Rifle"); });
    game.Press(Key::K);
    StepUntil([] { return Fighter().Health.Is(100); });
    Step(2);
    EXPECT_FALSE(Outlined("Rifle")) << "nothing is chosen while nobody looks";

    // New pickups join at the end of the list, so the last one is what the death left behind.
    const auto dropped = ItemPickup::itemPickups.back();
    EXPECT_EQ(dropped->ItemInstance()->Name(), "手枪");
    StrideTo(game, dropped->Position() + kBack * 1.2F);
    game.LookAt(dropped->Position());
    game.WaitForText("点击拾取 手枪");
    game.Picture("dropped");
    game.Hold(Key::E, 0.1F);
    Step(2);
    EXPECT_EQ(NamesIn(Holster())[0], "手枪");
  });
}
