// The player's body in the shelter: its ways of moving, a night in the cold, and the sounds of arriving.

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "data/items/inventory_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "data/settings/asset_manager.h"
#include "data/settings/game_data.h"
#include "data/tools/audio_play_object.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/render/environment.h"
#include "kit/survival_screen.h"
#include "kit/walking.h"
#include "support/journey.h"
#include "survival/camera/the_camera.h"
#include "survival/game/scene_rebuild.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_heat.h"
#include "survival/player/player_sur.h"
#include "survival_ui/hud/player_ui.h"
#include "world/creatures/animal_ride.h"
#include "world/objects/ladder.h"
#include "world/objects/selectable.h"
#include "world/stations/firepit.h"

using namespace engine;
using namespace support;
using namespace Thornvale;

namespace {

// Looked up afresh at every call, so the predicates given to StepUntil need no capture and follow
// whichever character is first at that moment.
Ref<PlayerCharacter> Player() { return PlayerCharacter::GetFirst(); }

float Health() { return PlayerSur::f_角色属性值(AttributeType::生命); }

// Goes up from the ground, down from the deck, and ends at the height of the ladder's foot. Jump
// runs next and takes that height as its ground.
void ClimbUpAndDown(Driver& game) {
  const Ref<Ladder> ladder = Scene::Find<Ladder>();
  const Bounds rungs = ladder->GetBounds();
  WalkTo(game, ladder->Position() + ladder->Forward() * 2.0F, 0.5F);

  game.Click(rungs.Center());
  StepUntil([] { return Player()->IsClimbing(); });
  game.Hold(Key::W, 0.7F);
  game.Picture("ladder");
  // The approach was on the ladder's forward side. This point is level with the top of the rungs
  // and one unit to the other side, so the click asks to step off over the top.
  game.Click(Vec3(rungs.Center().x, rungs.max.y, rungs.Center().z) - ladder->Forward());
  StepUntil([] { return !Player()->IsClimbing(); });
  StepSeconds(1);
  EXPECT_NEAR(Player()->Position().y, rungs.max.y, 0.3) << "stands on the deck";
  game.Picture("deck");

  game.Click(rungs.Center());
  StepUntil([] { return Player()->IsClimbing(); });
  // The click lands beside the ladder at its foot, 2.5 units along its right, which sends the
  // climber down instead of back to the deck.
  game.Click(ladder->Position() + ladder->Owner()->Right() * 2.5F);
  StepUntil([] { return !Player()->IsClimbing(); });
  StepSeconds(0.5F);
  EXPECT_NEAR(Player()->Position().y, ladder->Position().y, 0.3);
}

void Jump(Driver& game) {
  // Read before the first key press, so that a rise is measured from where the player stands and
  // not from height zero.
  const float ground = Player()->Position().y;
  const auto rises_and_lands = [&] {
    // The rise has to be seen before the landing is awaited. The player is still grounded when the
    // key goes down, so waiting for IsGrounded alone would pass at once with no jump.
    StepUntil([&] { return Player()->Position().y > ground + 0.5F; }, 1);
    StepUntil([] { return Player()->IsGrounded(); }, 1);
  };
  game.Press(Key::LeftControl);
  rises_and_lands();
  game.Tap("跳跃");
  rises_and_lands();
}

/// It may be too far away to be among the active selectables.
Ref<Selectable> FindPond() {
  const auto things = Scene::FindAll<Selectable>();
  // Compares by the owner's name through the projection. Null comes back when no selectable bears
  // it.
  const auto found = std::ranges::find(things, "Pond", [](Ref<Selectable> each) { return each->Owner()->GetName(); });
  return found == things.end() ? nullptr : *found;
}

void SwimAndFish(Driver& game) {
  const Vec3 pond = FindPond()->Position();
  // Walking stops as soon as swimming begins, so the position taken next lies at the water's edge
  // and serves as the shore for the steps below.
  WalkUntil(game, pond, [] { return Player()->IsSwimming(); });
  const Vec3 shore = Player()->Position();
  // Points level from the pond's middle outwards. With the pond at x = 0 and the shore at x = 4,
  // inland is +x: the player later stands near 5.5, on land, and casts at 3, in the water.
  const Vec3 inland = Normalized(Flat(shore - pond));
  WalkTo(game, pond, 1.5F);
  EXPECT_TRUE(Player()->IsSwimming());
  game.Picture("swim");

  WalkTo(game, shore + inland * 1.5F, 0.6F);
  EXPECT_FALSE(Player()->IsSwimming());
  game.Click(shore - inland);
  game.Click("钓鱼");
  StepSeconds(2);
  EXPECT_TRUE(Player()->IsFishing());
  EXPECT_EQ(TheAudio::Get()->GetChannel("animation")->clip, Content::Load<AudioClip>("survival/fish_cast"))
      << "the rod is cast with a sound";
  game.Picture("fish");
  // The wait is itself the check that fishing yields something: it ends only when the fish is in
  // the inventory.
  StepUntil([] { return Player()->InventoryData()->HasItem("生鱼"); });
}

constexpr float kPondRadius = 4.6F;  // Metres of water, as the shelter lays the pond out.

/// Holds the movement keys that point at the goal, straight on, for a few seconds. Answers how near to it the
/// horse came, measured level.
float RideAt(Driver& game, Ref<AnimalRide> horse, Vec3 goal) {
  // The horse is sampled 40 times at 0.1 seconds. Taking the smallest distance counts a brush with
  // the goal even if the horse has turned away again by the end.
  constexpr int kSteps = 40;
  constexpr float kStep = 0.1F;       // Seconds: four in all.
  // About the sine of 22.5 degrees, half the angle between neighbouring ways. A goal 20 degrees to
  // the right of the view gives 0.34 to the right, so only W is held; at 30 degrees it gives 0.5,
  // and W and D are held together.
  constexpr float kKeyShare = 0.38F;  // Of a unit direction: one key or two, for the nearest of the eight ways.
  // The goal's direction is turned into the camera's frame, since the keys steer by the view. It
  // is worked out once, so the horse is not aimed again on the way, and the same keys that were
  // pressed are released at the end.
  const Vec3 wanted = Inverse(TheCamera::Get()->GetFacingRotation()) * Normalized(Flat(goal - horse->Position()));
  const std::array<std::pair<Key, Vec3>, 4> keys{
      {{Key::W, kForward}, {Key::S, kBack}, {Key::A, kLeft}, {Key::D, kRight}}};
  for (const auto& [key, direction] : keys) {
    if (Dot(wanted, direction) > kKeyShare) game.KeyDown(key);
  }
  float nearest = kInfinity;
  for (int step = 0; step < kSteps; ++step) {
    StepSeconds(kStep);
    nearest = std::min(nearest, Length(Flat(horse->Position() - goal)));
  }
  for (const auto& [key, direction] : keys) {
    if (Dot(wanted, direction) > kKeyShare) game.KeyUp(key);
  }
  return nearest;
}

void Ride(Driver& game) {
  const Ref<AnimalRide> horse = Scene::Find<AnimalRide>();
  // Taken before the walk to the horse. SwimAndFish has left the player by the pond, so this gives
  // the ride a place to head for.
  const Vec3 pond_side = Player()->Position();
  WalkTo(game, horse->Position(), 4);
  game.Click(horse->Position() + kUp);
  game.Click("骑乘");
  StepUntil([] { return Player()->IsRiding(); });

  const Vec3 mounted_at = horse->Position();
  // The distance is the horse's own, so the wait ends only if the steering moves the animal by
  // more than 4 units.
  WalkUntil(game, pond_side, [&] { return Distance(horse->Position(), mounted_at) > 4; });
  game.Picture("ride");
  EXPECT_LT(Distance(Player()->Position(), horse->GetRideRoot()), 0.05);

  // RideAt answers the closest approach to the pond's middle, so one moment inside the radius
  // fails this: 4.7 passes, 4.5 does not.
  EXPECT_GT(RideAt(game, horse, FindPond()->Position()), kPondRadius) << "the horse keeps out of the water";
  EXPECT_FALSE(Player()->IsSwimming());

  StepSeconds(1);
  game.Click("下马");
  StepSeconds(1);
  EXPECT_FALSE(Player()->IsRiding());
  EXPECT_NEAR(Player()->Position().y, horse->Position().y, 0.4) << "is back on the ground";
  game.Picture("dismounted");
}

// The four parts share one session and depend on their order, each starting where the one before
// left the player. The rod is equipped in the save because SwimAndFish needs it to cast.
TEST(Journey, ClimbSwimRide) {
  const auto save = [] {
    const auto record = PlayerData::NewGame();
    record->day_time = 10;
    const auto equipment = record->GetEquipInventory(InventoryType::Equipment, 0);
    equipment->EquipItem(EquipSlot::道具, "鱼竿", 100, "rod", 0);
    equipment->EquipItem(EquipSlot::衣服, "短袖衫", 100, "shirt", 0);
    equipment->EquipItem(EquipSlot::裤子, "牛仔裤", 100, "jeans", 0);
    record->GetInventory(InventoryType::Inventory, 0);
    ASSERT_TRUE(record->Save());
  };
  Play({.scene = "避难所", .save = save}, [](Driver& game) {
    WaitForInterface();
    ClimbUpAndDown(game);
    Jump(game);
    SwimAndFish(game);
    Ride(game);
  });
}

void WaitForHour(float hour) {
  // Only the hour is compared, so a wait begun in the evening for hour 2 runs on through midnight.
  // At ten seconds an hour the window of 0.05 on either side lasts one second, long enough for
  // frames to fall inside it.
  StepUntil([&] { return std::abs(PlayerData::Get()->day_time - hour) < 0.05F; }, 120);
}

void ExpectStillnessWhilePaused(Driver& game) {
  // W stays down through the pause, so a character that still obeyed the keys would be seen to
  // move. It is released before the second Escape, so that the player does not walk on afterwards.
  game.KeyDown(Key::W);
  StepSeconds(0.3F);
  game.Press(Key::Escape);
  StepSeconds(0.5F);
  const auto state = [] { return std::tuple(Player()->Position(), PlayerData::Get()->day_time, Health()); };
  const auto before = state();
  StepSeconds(2);
  EXPECT_EQ(state(), before);
  game.KeyUp(Key::W);
  game.Press(Key::Escape);
}

TEST(Journey, DayNightCold) {
  const auto save = [] {
    const auto record = PlayerData::NewGame();
    record->day_time = 17;
    const auto bag = record->GetInventory(InventoryType::Inventory, 0);
    bag->AddItem("木材", 5, 0, "wood", 0);
    bag->AddItem("浆果", 3, 3, "berries", 0);
    record->GetEquipInventory(InventoryType::Equipment, 0);
    ASSERT_TRUE(record->Save());
  };
  // An hour has 3600 seconds, and 3600 / 360 leaves ten seconds of play for each.
  const auto ten_seconds_an_hour = [] { Content::Load<GameData>("GameData")->game_time_mult = 360; };

  Play({.scene = "避难所", .save = save, .adjust = ten_seconds_an_hour}, [](Driver& game) {
    const int first_day = PlayerData::Get()->day;
    WaitForHour(17.9F);
    const float daylight = Environment::Current()->ambient_intensity;
    game.Picture("day");
    WaitForHour(18.5F);
    EXPECT_LT(Environment::Current()->ambient_intensity, daylight - 0.2F);
    EXPECT_TRUE(game.Sees("18:"));

    game.WaitForText("浆果X3过期了!", 30);
    EXPECT_FALSE(Player()->InventoryData()->HasItem("浆果"));

    WaitForHour(2);
    // The hour alone would not tell which night this is; the day count shows that midnight was
    // passed exactly once.
    EXPECT_EQ(PlayerData::Get()->day, first_day + 1);
    EXPECT_LT(Health(), 95);
    EXPECT_TRUE(PlayerUI::Get()->cold_fx->IsVisible());
    game.Picture("cold");
    ExpectStillnessWhilePaused(game);

    const Ref<Firepit> fire = Scene::Find<Firepit>();
    WalkTo(game, fire->Position(), 3);
    // The cell is clicked first, so that the click on the fire applies what was chosen. The
    // berries have expired by now, which leaves the wood from the save.
    game.Click(Target::Named("Inventory/Cell0"));
    game.Click(fire->Position() + kUp * 0.3F);
    StepUntil([] { return !PlayerCharacterHeat::Get()->IsCold(); });
    // Health is read only once the cold has ended, so the gain is measured from there and earlier
    // losses do not hide it.
    const float warmed = Health();
    StepSeconds(3);
    EXPECT_GT(Health(), warmed);
    EXPECT_FALSE(PlayerUI::Get()->cold_fx->IsVisible());
    game.Picture("fire");
  });
}

/// Far from the shelter's start point at the origin, so that a sound placed nowhere in particular is told apart.
constexpr Vec3 kAwayFromTheStart{-5, 0, -3};

std::vector<Ref<AudioPlayObject>> EquipSounds() {
  std::vector<Ref<AudioPlayObject>> sounds = Scene::FindAll<AudioPlayObject>();
  // Other sounds may be playing in the scene, so everything but the equipment clip is dropped
  // before places are compared.
  std::erase_if(sounds, [](Ref<AudioPlayObject> sound) {
    return sound->GetComponent<AudioSource>()->clip != AssetManager::m_音效().m_装备卸装;
  });
  return sounds;
}

TEST(Journey, ArrivingSoundsTheEquipmentWhereThePlayerStands) {
  const auto save = [] {
    const auto record = PlayerData::NewGame();
    record->play_time = 1;
    record->current_scene = "避难所";
    // Makes the arrival use the position stored in the record below instead of one of the scene's
    // entries.
    record->current_entry_index = kAtSavedPosition;
    record->GetPlayerCharacter(0)->position = kAwayFromTheStart;
    record->GetInventory(InventoryType::Inventory, 0);
    record->GetEquipInventory(InventoryType::Equipment, 0);
    ASSERT_TRUE(record->Save());
  };
  Play({.scene = "避难所", .save = save}, [](Driver&) {
    // The model is dressed a frame after the player starts, and the stacks lying about are marked at once.
    Step(3);
    // Everything after this rests on the player being away from the origin, some 5.8 units off. At
    // the origin, a sound left unplaced would pass for a well placed one.
    ASSERT_LT(Distance(Player()->Position(), kAwayFromTheStart), 0.1);
    const auto sounds = EquipSounds();
    // The loop below would pass on an empty list, so this has to be checked apart.
    EXPECT_FALSE(sounds.empty()) << "dressing the player on arrival has its sound";
    for (const Ref<AudioPlayObject> sound : sounds) EXPECT_LT(Distance(sound->Position(), Player()->Position()), 0.01);
  });
}

}  // namespace
