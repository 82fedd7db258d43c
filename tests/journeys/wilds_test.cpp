/*
 * Plays one journey in three runs. The first walks from the shelter into the generated wilds, goes
 * round a boulder, takes an item, fills a bottle and saves. The second loads that save and must
 * find the same land, the player where he was and the item gone. The third deletes the save first,
 * must get a different land, and pictures its biomes and its map. The uid, census and position
 * noted in the first run are carried over for the later ones to compare.
 */
#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "data/save/unique_id.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "kit/homestead.h"
#include "kit/survival_screen.h"
#include "kit/walking.h"
#include "support/journey.h"
#include "survival/camera/the_camera.h"
#include "survival/player/player_character.h"
#include "survival/player/player_sur.h"
#include "survival_ui/hud/black_panel.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/the_ui.h"
#include "world/creatures/character.h"
#include "world/objects/item.h"
#include "world/objects/world_helpers.h"
#include "world/zones/exit_zone.h"
#include "worldgen/biome_data.h"
#include "worldgen/biome_zone.h"
#include "worldgen/world_gen_object.h"
#include "worldgen/world_generator.h"

using namespace engine;
using namespace support;
using namespace Thornvale;
using namespace Thornvale::WorldGen;

namespace {

constexpr float kAnywhere = 1000;  // metres

// The walk ends when the scene has changed, not on reaching the spot, since the exit leads away
// while the player is still walking. Both scenes have their exit at index 1.
void TakeTheExit(Driver& game, const std::string& scene) {
  WalkUntil(game, ExitZone::GetIndex(1)->Position(), [&] { return Scene::CurrentName() == scene; });
}

/// The zones, and the uid of everything on them that the save can remember.
std::string Census() {
  std::string census;
  for (const auto zone : WorldGenerator::Get()->Zones()) {
    census += fmt::format("{} {} {}:", zone->data->id, zone->Position().x, zone->Position().z);
    for (const auto id : zone->GetComponentsInChildren<UniqueID>()) {
      // Creatures are left out because the first run counts after they have been sent away and the
      // second before. With them in, the same land would give two different answers.
      if (!id->GetComponent<Character>()) census += id->unique_id;
    }
  }
  // The hash makes one short number of a long text, which is enough to tell whether two lands are
  // equal.
  return std::to_string(std::hash<std::string>()(census));
}

/// This journey is about the land, and the way may lead past any den.
void SendTheAnimalsAway() {
  for (const auto creature : Character::GetAll()) Destroy(creature->Owner());
}

template <class Things, class Condition>
auto NearestToPlayer(const Things& things, Condition condition) {
  // What fails the condition is put at infinity, beyond kAnywhere, and so cannot be chosen. Where
  // nothing may match, the caller must test the answer, as PictureEveryBiome does.
  return NearestOf(things, kAnywhere, [&](const auto& thing) {
    return condition(thing) ? Distance(thing.Position(), PlayerSur::Pos()) : kInfinity;
  });
}

/// With nothing beside it that would take a tap or be in the way.
bool IsLoneBoulder(const WorldGenObject& object) {
  // The box is 9 by 2 by 7 metres, and the one thing found in it must be the boulder itself.
  // Raised by 1.1 with a half height of 1, it begins 0.1 above the boulder's foot and so leaves
  // out level ground. It also covers the places 3.2 to either side that WalkRoundABoulder uses.
  const Vec3 room(4.5F, 1, 3.5F);  // metres either way
  return object.Owner()->GetName() == "Boulder" &&
         Physics::OverlapBox(object.Position() + kUp * 1.1F, room).size() == 1;
}

void WalkRoundABoulder(Driver& game) {
  const Vec3 across = kRight * 3.2F;
  const auto boulder = NearestToPlayer(Scene::FindAll<WorldGenObject>(), IsLoneBoulder);
  WalkTo(game, boulder->Position() - across, 0.6F);
  const Vec3 goal = boulder->Position() + across;
  // A straight way has two corners, its start and its end; more of them show that the path bends
  // round the boulder.
  EXPECT_GT(Navigation::FindPath(PlayerSur::Pos(), goal).corners.size(), 2U);
  game.Click(goal);
  // The goal lies 3.2 beyond the middle of the boulder, so a player within 2.5 of it has passed
  // the middle by at least 0.7.
  StepUntil([&] { return Distance(PlayerSur::Pos(), goal) < 2.5F; });
}

/// Answers its uid.
std::string TakeAFind(Driver& game) {
  const auto find = NearestToPlayer(Item::GetAll(), [](const Item&) { return true; });
  // The uid and the item's id are copied first, because the find is gone once it has been taken.
  std::string uid = find->GetUID();
  const std::string item_id = find->data->id;
  WalkTo(game, find->Position());
  TapThing(game, find);
  StepUntil([&] { return !find; });
  CellWith(item_id);
  return uid;
}

void FillABottle(Driver& game) {
  const auto lake = NearestToPlayer(WorldGenerator::Get()->Zones(), [](const BiomeZone& zone) {
    // A lake whose centre lies within 6 of its edge is passed over, so that the walk ends well out
    // in the water.
    return zone.data->is_water && !zone.IsNearPolyEdge(zone.FindZoneCenter(), 6);
  });
  WalkTo(game, lake->FindZoneCenter());
  EXPECT_TRUE(PlayerCharacter::GetFirst()->IsSwimming());
  // The first click picks the bottle and the second the water ahead, which turns 空瓶 into 生水.
  game.Click(CellWith("空瓶"));
  StepSeconds(0.5F);
  game.Click(PlayerSur::Pos() + kForward * 3.0F);
  CellWith("生水");
  game.Picture("lake");
}

void PictureEveryBiome(Driver& game) {
  for (const auto biome : WorldGenerator::Get()->biomes) {
    const auto zone =
        NearestToPlayer(WorldGenerator::Get()->Zones(), [biome](const BiomeZone& each) { return each.data == biome; });
    // A land need not contain every biome, and those without a zone get no picture.
    if (!zone) continue;
    PlayerCharacter::GetFirst()->Owner()->SetPosition(zone->FindZoneCenter());
    StepSeconds(1.5F);
    game.Picture(biome->id);
  }
}

void PictureTheMap(Driver& game) {
  // Seen from 2.4 map sizes up, an angle of 50 degrees covers about 2.2 map sizes, since 2 x 2.4 x
  // tan 25 is 2.24.
  const float height = 2.4F * WorldGenerator::Get()->map_size;
  TheUI::Get()->Owner()->SetActive(false);
  // The fog begins ten heights away and the ground lies one height below, between the clip planes
  // at a half and at two. Nothing is put back afterwards, so this must be the last step of its
  // run.
  Environment::Current()->fog_start = Environment::Current()->fog_end = 10 * height;
  const Ref<Camera> camera = TheCamera::GetCamera();
  camera->near_clip = height / 2;
  camera->far_clip = 2 * height;
  camera->field_of_view = 50;
  camera->Owner()->SetPose(kUp * height, Euler(90, 0, 0));
  game.Picture("map");
}

TEST(Journey, Wilds) {
  const CarriedText taken;
  const CarriedText census;
  const Carried<Vector3Data> saved_at;
  Play({.scene = "避难所", .adjust = StartInDaylight}, [&](Driver& game) {
    StartWith({{"空瓶", 1}});
    TakeTheExit(game, "荒野");
    // The scene is entered behind a black panel, which must have cleared by the time the interface
    // is ready.
    EXPECT_GT(BlackPanel::Get()->GetAlpha(), 0.5F);
    WaitForInterface();
    EXPECT_EQ(BlackPanel::Get()->GetAlpha(), 0);
    EXPECT_TRUE(Scene::FindObject("World/wall"));
    game.Picture("arrival");

    SendTheAnimalsAway();
    WalkRoundABoulder(game);
    taken.Set(TakeAFind(game));
    FillABottle(game);
    // Counted after the find is taken, so that it matches what the second run loads.
    census.Set(Census());
    *saved_at = PlayerSur::Pos();
    SaveGame(game);
  });

  // The seed differs from the third run's as well, and the land here must come from the save, not
  // from a fresh draw.
  Play({.scene = "荒野", .seed = 2}, [&](Driver& game) {
    WaitForInterface();
    EXPECT_LT(Distance(PlayerSur::Pos(), Vec3(*saved_at)), 1);
    EXPECT_EQ(Census(), census.Get());
    EXPECT_FALSE(Item::GetByUID(taken.Get()));

    SendTheAnimalsAway();
    TakeTheExit(game, "避难所");
    WaitForInterface();
    EXPECT_LT(Distance(PlayerSur::Pos(), ExitZone::GetIndex(1)->Position()), 5);
    game.Picture("home");
  });

  // With the last save deleted before the run starts, the wilds have to be generated anew.
  const auto forget_the_world = [] { PlayerData::Delete(PlayerData::GetLastSave()); };
  Play({.scene = "荒野", .seed = 3, .save = forget_the_world, .adjust = StartInDaylight}, [&](Driver& game) {
    WaitForInterface();
    EXPECT_NE(Census(), census.Get());
    PictureEveryBiome(game);
    PictureTheMap(game);
  });
}

}  // namespace
