/*
 * Checks how selectables are used, searched for, culled and destroyed. Use picks among the actions
 * of an object and raises its event, while the static searches choose by distance from a point.
 * Culling and the enabled flag decide whether an object takes part at all. Positions are chosen to
 * lie exactly on a limit or just past it, so a change from a strict comparison to an inclusive one
 * shows up.
 */
#include "world/objects/selectable.h"

#include "data/actions/a_action.h"
#include "data/items/group_data.h"
#include "engine/physics/collider.h"
#include "world/objects/destructible.h"
#include "world/world_fixture.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

using SelectableTest = WorldTest;

/// Counts its runs.
struct CountedAction : AAction {
  using AAction::CanDoAction;
  using AAction::DoAction;
  // The using lines keep the base's overloads of these names visible, which the overrides would
  // otherwise hide.
  void DoAction(Ref<PlayerCharacter>, Ref<Selectable>) override { ++runs; }
  bool CanDoAction(Ref<PlayerCharacter>, Ref<Selectable>) override { return allowed; }

  bool allowed = true;
  int runs = 0;
};

TEST_F(SelectableTest, UseRunsTheFirstPossibleActionUnlessItIsAFacilityOrDisabled) {
  const auto thing = Build<Selectable>("components: {Selectable: {}}");
  const std::array actions{Content::Create<CountedAction>(), Content::Create<CountedAction>(),
                           Content::Create<CountedAction>()};
  // The first action refuses, so a Use that took the first in the list without asking would run
  // nothing.
  actions[0]->allowed = false;
  thing->actions.assign(actions.begin(), actions.end());
  int uses = 0;
  thing->onUse.Add(thing.Get(), [&](Ref<PlayerCharacter>) { ++uses; });
  // The order is the three actions' runs and then the use events, so one comparison also shows
  // what did not happen.
  const auto counts = [&] { return std::vector{actions[0]->runs, actions[1]->runs, actions[2]->runs, uses}; };

  thing->Use(player, kZero);
  EXPECT_EQ(counts(), (std::vector{0, 1, 0, 1}));
  thing->m_自定义设施 = true;
  thing->Use(player, kZero);
  // As a facility, Use raises the event but runs no action.
  EXPECT_EQ(counts(), (std::vector{0, 1, 0, 2}));
  thing->f_进入自定义设施();
  // Entering the facility runs each action that allows it, not just the first, and raises no use
  // event.
  EXPECT_EQ(counts(), (std::vector{0, 2, 1, 2}));
  thing->SetEnabled(false);
  thing->Use(player, kZero, true);
  EXPECT_EQ(counts(), (std::vector{0, 2, 1, 2}));
}

TEST_F(SelectableTest, SurfacesAreMeasuredFromTheirEdgeButCountAsFarther) {
  const auto pond = Build<Selectable>(R"(
position: [0, 0, 3.5]
components:
  BoxCollider: {size: [4, 1, 4], trigger: true}
  Selectable: {type: InteractSurface, groups: [groups/水源], actions: [actions/喝水]})");
  const auto bucket = Build<Selectable>(
      "{position: [3, 0, 0], components: {Selectable: {groups: [groups/水源], actions: [actions/喝水]}}}");
  const auto water = Row<GroupData>("groups/水源");

  // The pond's edge is at 3.5 - 2 = 1.5 m and the bucket at 3, yet the bucket is chosen, since a
  // surface is counted as farther than its edge.
  EXPECT_EQ(Selectable::GetNearestAutoInteract(kZero, 10), bucket);
  EXPECT_EQ(Selectable::GetNearestGroup(water, kZero, 10), pond);
  // The group search takes the pond before the bucket at 3 but does not find it within 2.5, so it
  // is counted between the two. The range for use has no such addition.
  EXPECT_FALSE(Selectable::GetNearestGroup(water, kZero, 2.5f));
  EXPECT_TRUE(pond->IsInUseRange(player));
  EXPECT_FALSE(bucket->IsInUseRange(player));
  // The point already lies within the pond, so it comes back unchanged.
  EXPECT_EQ(pond->GetClosestInteractPoint(kZero, Vec3(1, 0, 4)), Vec3(1, 0, 4));
}

TEST_F(SelectableTest, CullingStopsScriptsButLeavesTheObjectSolid) {
  const auto tree = Place<Selectable>("nature/oak", "oak");
  const auto bush = Place<Selectable>("nature/berry_bush", "bush", -kSpot, "Selectable: {dont_optimize: true}");
  tree->SetActive(false);
  bush->SetActive(false);

  // The scripts stop but the collider stays on, or things could pass through a culled tree. A
  // lookup by uid skips it until it is active again.
  EXPECT_FALSE(tree->destruct->IsEnabled());
  EXPECT_TRUE(tree->GetComponent<Collider>()->IsEnabled());
  EXPECT_FALSE(Selectable::GetByUID("oak"));
  // With dont_optimize set, SetActive(false) has no effect on the bush.
  EXPECT_EQ(Selectable::GetByUID("bush"), bush);

  tree->SetActive(true);
  EXPECT_TRUE(tree->destruct->IsEnabled());
  EXPECT_EQ(Selectable::GetByUID("oak"), tree);
}

TEST_F(SelectableTest, RangesAreStrictForSearchesButNotForUse) {
  const auto thing = [](float x) {
    return Build<Selectable>(fmt::format("{{position: [{}, 0, 0], components: {{Selectable: {{use_range: 2}}}}}}", x));
  };
  const auto first = thing(13);
  const auto second = thing(-13);
  const float reach = 2 + player->interact_range;
  Step();

  EXPECT_EQ(Selectable::GetNearest({10, 0, 0}, 3.01f), first);
  // 13 is exactly 3 from 10, which a search leaves out. Use does accept its exact limit, and 1 cm
  // more is too far.
  EXPECT_FALSE(Selectable::GetNearest({10, 0, 0}, 3));
  player->Owner()->SetPosition({13 - reach, 0, 0});
  EXPECT_TRUE(first->IsInUseRange(player));
  player->Owner()->SetPosition({13 - reach - 0.01f, 0, 0});
  EXPECT_FALSE(first->IsInUseRange(player));

  int destroyed = 0;
  second->onDestroy.Add(second.Get(), [&] { ++destroyed; });
  second->dont_destroy = true;
  second->Destroy();
  Step();
  EXPECT_EQ(destroyed, 1);
  // With dont_destroy the event is still raised, but the object stays, so listeners can't take it
  // as proof that it is gone.
  EXPECT_TRUE(second);
}

}  // namespace
}  // namespace Thornvale
