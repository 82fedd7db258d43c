// Walks in the shelter lead round what stands there, and what the player builds, and across where it stood.

#include "data/assets/construction_data.h"
#include "data/items/craft_data.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"
#include "kit/survival_screen.h"
#include "support/fixture.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_craft.h"
#include "survival/player/player_sur.h"
#include "world/creatures/character.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/door.h"

namespace Thornvale {
namespace {

using namespace engine;
using namespace support;

constexpr char kShelter[] = "避难所";
constexpr float kAcross = 2.5F;  // Metres from the wall to either end of a walk.
constexpr int kFloorLayer = 9;

// A point counts as walkable if the navigation mesh comes within 0.3 metres of it, so an obstacle
// has to clear more than that around its centre to be noticed.
bool IsWalkable(Vec3 point) { return Navigation::NearestPoint(point, 0.3F).has_value(); }

// Calling this again within a test loads the scene anew. References taken before then belong to
// the old scene and must be looked up again.
void Enter() {
  LoadScene(kShelter);
  // Animals and the dog would wander into the walks.
  for (const auto creature : Character::GetAll()) Destroy(creature->Owner());
  Step();
}

/// Walkable ground near the player with nothing solid within a wall's length and a walk's reach of it.
Vec3 ClearSpot() {
  const Vec3 start = PlayerSur::Pos();
  // Nearer spots are tried first, and at each distance the two sides come before ahead, behind and
  // the diagonals. The first that fits wins.
  for (const float distance : {4.0F, 6.0F, 8.0F}) {
    for (const float degrees : {90, -90, 0, 180, 45, -45, 135, -135}) {
      const Vec3 spot = start + Euler(0, degrees, 0) * kForward * distance;
      // The clearance is 2.5 + 0.5 = 3 metres, half a metre more than a walk needs. The floor
      // layer is masked out, as the ground itself would otherwise count as an obstacle.
      const Vec3 reach(kAcross + 0.5F, 1, kAcross + 0.5F);
      const bool is_clear =
          Physics::OverlapBox(spot + kUp * 1.2F, reach, ~LayerMask::Of(kFloorLayer), Triggers::kIgnore).empty();
      // All four ends are checked because a walk may run along either axis, and Walk needs a
      // walkable point to start from.
      if (is_clear && IsWalkable(spot) && IsWalkable(spot + kRight * kAcross) && IsWalkable(spot - kRight * kAcross) &&
          IsWalkable(spot + kForward * kAcross) && IsWalkable(spot - kForward * kAcross)) {
        return spot;
      }
    }
  }
  // This marks the test as failed but does not stop it; the caller goes on with the player's own
  // position.
  ADD_FAILURE() << "there is no room to build";
  return start;
}

/// Walks the player from one point to another, and answers how near it came to `passing`, measured level.
float Walk(Vec3 from, Vec3 to, Vec3 passing) {
  // Looked up on each call, so that a walk also works after Enter has replaced the scene and its
  // player.
  const Ref<PlayerCharacter> player = PlayerCharacter::GetFirst();
  // The result is dereferenced unchecked: `from` must lie within 0.3 metres of walkable ground.
  player->Owner()->SetPosition(*Navigation::NearestPoint(from, 0.3F));
  StepSeconds(0.5F);
  player->MoveTo(to);
  float closest = kInfinity;
  StepUntil(
      [&] {
        // The distance is sampled before arrival is tested, so the last position counts as well.
        // Flat drops the height, which leaves slopes and the player's pivot out of the measure.
        closest = std::min(closest, Distance(Flat(PlayerSur::Pos()), Flat(passing)));
        return Distance(Flat(PlayerSur::Pos()), Flat(to)) < 0.5F;
      },
      6);
  return closest;
}

TEST(ShelterPaths, TheHamletsOwnConstructionsTakeTheirGround) {
  Enter();
  int solid = 0;
  for (const auto construction : Construction::GetAll()) {
    const auto collider = construction->GetComponent<Collider>();
    // Constructions without a collider, with a trigger or on the floor layer are not expected to
    // block the ground, so they are left out of the count too.
    if (!collider || collider->IsTrigger() || construction->Owner()->Layer() == kFloorLayer) continue;
    ++solid;
    EXPECT_FALSE(IsWalkable(construction->Position())) << construction->Path();
  }
  // Without this lower bound the test would also pass if the loop had found nothing to check.
  EXPECT_GE(solid, 5) << "the well, the hearth, the chest, the lookout and the garden's fence at least";
}

TEST(ShelterPaths, AWalkFromTheStartPastTheHearthGoesRoundItsStones) {
  Enter();
  const Ref<Construction> hearth = Construction::GetNearest(kZero, kInfinity);
  ASSERT_EQ(hearth->GetUID(), "hearth");
  const float stones = hearth->Owner()->Find("Model")->GetComponent<MeshRenderer>()->WorldBounds().Extents().x;
  const Vec3 start = PlayerSur::Pos();
  // The target continues the line from the start through the hearth by 2.5 metres. A walk that
  // ignored the hearth would pass right over its centre, with a closest distance near zero.
  const Vec3 beyond = hearth->Position() + Normalized(Flat(hearth->Position() - start)) * kAcross;
  // The player's centre must stay away by the hearth's half width plus the player's own radius;
  // 0.05 metres are allowed for inaccuracy.
  EXPECT_GT(Walk(start, beyond, hearth->Position()), stones + PlayerCharacter::GetFirst()->GetColliderRadius() - 0.05F);
}

TEST(ShelterPaths, WalksLeadRoundWhatIsBuiltButOverFloors) {
  Enter();
  const Vec3 spot = ClearSpot();
  // The bedroll is lower than a step that paths take, but the player climbs no steps.
  for (const char* id :
       {"睡袋", "木床", "木箱", "火堆", "工作台", "熔炉", "炖锅", "水井", "箭塔", "诱饵", "火炬", "栅栏", "石墙"}) {
    const Ref<Construction> built = Construction::Create(ConstructionData::Get(id), spot);
    Step();
    // Bakes what has changed right away, so the next query sees the new construction. Without it
    // the answer could come from the mesh as it was before.
    NavSurface::Current()->BakeChanges();
    EXPECT_FALSE(IsWalkable(spot + kUp * 0.5F)) << id;
    // Each construction is removed and a step run before the next one goes up, so that every kind
    // is judged alone on the same spot.
    Destroy(built->Owner());
    Step();
  }
  Construction::Create(ConstructionData::Get("木地板"), spot);
  Step();
  NavSurface::Current()->BakeChanges();
  EXPECT_TRUE(IsWalkable(spot));
}

TEST(ShelterPaths, AnOpenDoorLetsWalksThroughAndAShutOneLeadsThemRound) {
  Enter();
  const Vec3 spot = ClearSpot();
  const Ref<Construction> door = Construction::Create(ConstructionData::Get("木门"), spot);
  Step();
  // Bakes before each query, so the answer belongs to the door's present state. The door starts
  // shut, and each OnUse below flips it.
  const auto walkable = [&] {
    NavSurface::Current()->BakeChanges();
    return IsWalkable(spot);
  };
  EXPECT_FALSE(walkable());
  door->GetComponent<Door>()->OnUse(PlayerCharacter::GetFirst());
  EXPECT_TRUE(walkable());
  door->GetComponent<Door>()->OnUse(PlayerCharacter::GetFirst());
  EXPECT_FALSE(walkable());
}

TEST(ShelterPaths, ThePlayerWalksRoundAWallItBuiltAndThroughWhereItStoodOnceItIsDown) {
  Enter();
  const Vec3 spot = ClearSpot();
  const Ref<PlayerCharacter> player = PlayerCharacter::GetFirst();
  const Ref<PlayerCharacterCraft> craft = player->Crafting();
  GiveItem("木材", 3);
  craft->StartCraftingOrBuilding(CraftData::Get("木墙"));
  craft->TryBuildAt(spot);
  Step();
  // The wall is placed but not yet built: build mode is still on, and what stands there must not
  // affect paths.
  ASSERT_TRUE(craft->IsBuildMode());
  NavSurface::Current()->BakeChanges();
  EXPECT_TRUE(IsWalkable(spot)) << "a ghost leaves the ground as it is";

  // Waits for the player to be idle as well as for the wall, because the walk below gives that
  // same player a new order.
  StepUntil([&] { return !craft->IsBuildMode() && !player->IsBusy(); });
  Ref<Construction> wall = Construction::GetNearest(spot, 0.5F);
  ASSERT_TRUE(wall);
  NavSurface::Current()->BakeChanges();
  EXPECT_FALSE(IsWalkable(spot));
  // The walk follows the wall's facing, so its straight line runs through the middle of the wall
  // and only a detour keeps the player more than 0.5 metres from `spot`.
  const Vec3 across = Normalized(Flat(wall->Forward())) * kAcross;
  EXPECT_GT(Walk(spot - across, spot + across, spot), 0.5F);

  Enter();  // As after loading the save.
  // The earlier reference belonged to the scene that was just replaced, so the wall is found again
  // by its place.
  wall = Construction::GetNearest(spot, 0.5F);
  ASSERT_TRUE(wall);
  NavSurface::Current()->BakeChanges();
  EXPECT_FALSE(IsWalkable(spot));

  wall->Kill();
  StepSeconds(1);
  NavSurface::Current()->BakeChanges();
  // A Ref turns false once its object is gone, which shows that the wall was removed and not
  // merely marked dead.
  EXPECT_FALSE(wall);
  EXPECT_TRUE(IsWalkable(spot));
  // The same line in the other direction: where the wall forced a distance above 0.5 metres, the
  // player now passes within 0.3 of the spot.
  EXPECT_LT(Walk(spot + across, spot - across, spot), 0.3F);
}

}  // namespace
}  // namespace Thornvale
