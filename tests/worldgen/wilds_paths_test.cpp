/*
 * Loads the wilds, picks the nearest tree that stands alone, and sends the player from one side of
 * it to the other. Then it fells the tree and regrows it, and checks after each change that the
 * walkable ground has opened or closed. BakeChanges must run before those checks, since they ask
 * the baked surface.
 */
#include "data/save/player_data.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "support/fixture.h"
#include "survival/player/player_character.h"
#include "survival/player/player_sur.h"
#include "world/creatures/character.h"
#include "world/effects/transparent_behind_fx.h"
#include "world/objects/destructible.h"
#include "world/objects/regrowth.h"

namespace Thornvale {
namespace {

using namespace engine;
using namespace support;

constexpr float kAcross = 3;  // Metres from the tree to either end of the walk.
constexpr int kFloorLayer = 9;

bool IsWalkable(Vec3 point) { return Navigation::NearestPoint(point, 0.3F).has_value(); }

/// A tree with open, walkable ground on both sides of it, and nothing else solid between.
bool IsLoneTree(const Destructible& tree) {
  const Vec3 place = tree.Position();
  // Checked first, as the test later puts the player on the nearest point on the left without
  // asking whether there is one.
  if (!IsWalkable(place - kRight * kAcross) || !IsWalkable(place + kRight * kAcross)) return false;
  const auto in_the_way =
      Physics::OverlapBox(place + kUp, {kAcross + 1, 0.5F, 1.5F}, ~LayerMask::Of(kFloorLayer), Triggers::kIgnore);
  return std::ranges::all_of(in_the_way,
                             [&](const Ref<Collider>& collider) { return collider->Owner() == tree.Owner(); });
}

TEST(WildsPaths, ThePlayerWalksRoundATreeAndTheGroundFollowsItsFellingAndRegrowth) {
  LoadScene("荒野");
  // A creature in the way could block or disturb the walk.
  for (const auto creature : Character::GetAll()) Destroy(creature->Owner());
  Ref<Destructible> tree;
  float nearest = kInfinity;
  for (const auto candidate : Scene::FindAll<Destructible>()) {
    const float distance = Distance(candidate->Position(), PlayerSur::Pos());
    if (candidate->GetComponent<TransparentBehindFX>() && distance < nearest && IsLoneTree(*candidate)) {
      tree = candidate;
      nearest = distance;
    }
  }
  ASSERT_TRUE(tree);
  // Copied, because the tree is gone after Kill and its place is still needed.
  const Vec3 place = tree->Position();
  EXPECT_FALSE(IsWalkable(place));

  const Ref<PlayerCharacter> player = PlayerCharacter::GetFirst();
  player->Owner()->SetPosition(*Navigation::NearestPoint(place - kRight * kAcross, 0.3F));
  StepSeconds(0.5F);
  const Vec3 goal = place + kRight * kAcross;
  player->MoveTo(goal);
  // The straight line runs through the trunk, so the player arrives in time only by a way round
  // it. Heights are left out of the distance.
  StepUntil([&] { return Distance(Flat(PlayerSur::Pos()), Flat(goal)) < 0.5F; }, 4);

  // Taken before Kill, since the record of the regrowth is looked up by it.
  const std::string uid = tree->GetUID();
  tree->Kill();
  StepSeconds(1);
  NavSurface::Current()->BakeChanges();
  EXPECT_FALSE(tree);
  EXPECT_TRUE(IsWalkable(place));

  const std::shared_ptr<RegrowthData> regrowth = PlayerData::Get()->GetWorldRegrowth(uid);
  ASSERT_TRUE(regrowth);
  // Spawned directly from its record, without waiting for the time of regrowth.
  const Ref<SceneObject> grown = Regrowth::SpawnRegrowth(*regrowth);
  ASSERT_TRUE(grown);
  Step();
  NavSurface::Current()->BakeChanges();
  EXPECT_FALSE(IsWalkable(grown->Position()));
}

}  // namespace
}  // namespace Thornvale
