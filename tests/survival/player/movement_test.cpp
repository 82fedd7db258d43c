/*
 * Moves the player by orders, taps and held keys, and checks where it ends up and what it is doing
 * on the way. Walks, fishing, sleep, jumps and climbs run over many frames, so a test starts one,
 * steps to a chosen moment, interferes and steps on. Interference is the main subject: targets
 * that move or vanish, pauses, damage, a second order, or a key held down. Things used are counted
 * through onUse, which shows both a missing use and a repeated one.
 */
#include "data/actions/action_sleep.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "frontend/messages/message_log.h"
#include "kit/survival_screen.h"
#include "survival/controls/player_controls.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character_climb.h"
#include "survival/player/player_character_jump.h"
#include "survival/player/player_fixture.h"
#include "survival_ui/items/item_slot.h"
#include "world/objects/construction.h"
#include "world/objects/item.h"
#include "world/objects/ladder.h"
#include "world/objects/selectable.h"
#include "world/stations/item_provider.h"

using namespace engine;
using namespace support;

namespace Thornvale {
namespace {

/// Walking, using things and being busy.
class PlayerWalking : public PlayerTest {
 protected:
  static Ref<Selectable> Thing(Vec3 at) {
    // It has no collider, so the player is stopped by its use range and not by bumping into it.
    const auto thing = Build<Selectable>("components: {Selectable: {}, UniqueID: {}}");
    thing->Owner()->SetPosition(at);
    return thing;
  }

  // A walk ends on arrival but also when the player gives up at an obstacle, so callers still have
  // to check the position.
  void FinishWalk() const {
    StepUntil([&] { return !player->IsAutoMove(); });
  }

  Driver game;
};

TEST_F(PlayerWalking, WalksToAPointFacesThatWayAndKeepsTheSaveCurrent) {
  player->MoveTo({5, 0, 0});
  // Looks at the animator while the walk of 5 metres is still under way.
  StepSeconds(0.7F);
  const auto animator = player->GetComponentInChildren<Animator>();
  EXPECT_TRUE(animator->GetBool("Move"));
  EXPECT_NEAR(animator->GetFloat("MoveZ"), 1, 0.05);
  FinishWalk();
  StepSeconds(1);

  EXPECT_LT(Distance(player->Position(), Vec3(5, 0, 0)), 0.3);
  EXPECT_FALSE(animator->GetBool("Move"));
  EXPECT_NEAR(player->SaveData()->position.x, player->Position().x, 0.01);
  // Walking along +x is a yaw of 90 degrees, as a yaw of 0 looks along +z.
  EXPECT_NEAR(player->SaveData()->rotation.y, 90, 1);
}

TEST_F(PlayerWalking, FollowsAnObjectThatMovesAndUsesItOnceInRange) {
  const auto thing = Thing({6, 0, 0});
  int uses = 0;
  thing->onUse.Add(thing.Get(), [&](Ref<PlayerCharacter>) { ++uses; });
  player->Interact(thing);
  StepSeconds(0.3F);
  // The target jumps aside in mid-walk, so a path fixed at the time of the order would end in the
  // wrong place.
  thing->Owner()->SetPosition({0, 0, 8});
  FinishWalk();

  EXPECT_NEAR(Distance(player->Position(), thing->Position()), thing->use_range, 0.15);
  EXPECT_FALSE(player->GetAutoSelectTarget());
  // Standing in range for another second must not use it again.
  StepSeconds(1);
  EXPECT_EQ(uses, 1);
}

TEST_F(PlayerWalking, TheActionKeyUsesWhatIsInReachWhileAMovementKeyIsHeld) {
  const auto thing = Thing({0, 0, 4});
  int uses = 0;
  thing->onUse.Add(thing.Get(), [&](Ref<PlayerCharacter>) { ++uses; });
  const auto act_while_walking = [&] {
    // The movement key goes down first and stays down over the press, so the action and the
    // steering compete in the same frames.
    game.KeyDown(Key::W);
    game.Press(Key::Space);
    game.KeyUp(Key::W);
    StepSeconds(0.5F);
  };

  act_while_walking();
  EXPECT_EQ(uses, 0) << "out of reach, the held key steers and the walk to it ends";
  EXPECT_FALSE(player->IsAutoMove());

  // The first try moved the player, so the thing is placed relative to where it stands now, one
  // metre ahead.
  thing->Owner()->SetPosition(player->Position() + Vec3(0, 0, 1));
  act_while_walking();
  EXPECT_EQ(uses, 1);
}

TEST_F(PlayerWalking, GivesUpAtAWallAndWalksOnWhenItsTargetIsDestroyed) {
  const auto wall = Build("{position: [2, 1, 0], components: {BoxCollider: {size: [1, 2, 20]}}}");
  const auto thing = Thing({8, 0, 0});
  player->Interact(thing);
  FinishWalk();
  // The wall is 1 thick around x = 2, so its near face is at 1.5; at 20 wide there is no quick way
  // round.
  EXPECT_LT(player->Position().x, 1.5);
  // Giving up ends the walk but keeps the target.
  EXPECT_EQ(player->GetAutoSelectTarget(), thing);

  Destroy(wall);
  player->Interact(thing);
  // With its target gone right after the order, the player still walks to where the thing stood,
  // at x = 8.
  Destroy(thing->Owner());
  FinishWalk();
  EXPECT_NEAR(player->Position().x, 8, 0.4);
}

TEST_F(PlayerWalking, AWalkGoesOnThroughWater) {
  Build("{extends: world/water/pond, with: {uid: pond}, position: [10, 0, 0]}");
  player->MoveTo({18, 0, 0});
  // Makes sure that the route leads through the pond and not round it.
  StepUntil([&] { return player->IsSwimming(); });
  FinishWalk();
  EXPECT_NEAR(player->Position().x, 18, 0.4);
}

TEST_F(PlayerWalking, WaterSinksTheModelGraduallyWithASplashAndLetsItRiseOnTheFarBank) {
  Build("{extends: world/water/pond, with: {uid: pond}, position: [10, 0, 0]}");
  // Only this holder below the player sinks; its local height is the depth of the model, apart
  // from the player's own position.
  const Ref<SceneObject> holder = player->Owner()->Find("Swim");
  const auto depth = [&] { return holder->LocalPosition().y; };
  player->MoveTo({18, 0, 0});
  StepUntil([&] { return player->IsSwimming(); });
  EXPECT_TRUE(player->IsBusy());
  // On the first swimming frame the model must not be at its full depth of -1 yet. The player is
  // busy while it sinks, and 0.3 seconds later it is down and free again.
  EXPECT_GT(depth(), -0.9F);
  EXPECT_EQ(TheAudio::Get()->GetChannel("character")->clip, Content::Load<AudioClip>("water/splash_1"));
  StepSeconds(0.3F);
  EXPECT_FALSE(player->IsBusy());
  EXPECT_NEAR(depth(), -1, 0.01);

  StepUntil([&] { return !player->IsSwimming(); });
  // Climbing out takes a busy moment of its own, just as going in does.
  EXPECT_TRUE(player->IsBusy());
  StepSeconds(0.5F);
  EXPECT_NEAR(depth(), 0, 0.01);
}

TEST_F(PlayerWalking, TheModelFreezesInThePauseMenuAndStandsStillForAScript) {
  const auto animator = player->GetComponentInChildren<Animator>();
  player->MoveTo({8, 0, 0});
  StepSeconds(0.5F);
  ASSERT_TRUE(animator->GetBool("Move"));

  // Two kinds of pause differ here: one for scripts leaves the animator running and shows the
  // player standing, while the full pause switches the animator off.
  TheGame::Get()->PauseScripts();
  Step(2);
  EXPECT_TRUE(animator->IsEnabled());
  EXPECT_FALSE(animator->GetBool("Move"));
  TheGame::Get()->UnpauseScripts();

  TheGame::Get()->Pause();
  Step(2);
  EXPECT_FALSE(animator->IsEnabled());
  TheGame::Get()->Unpause();
  Step(2);
  EXPECT_TRUE(animator->IsEnabled());
  // The walk was only held up, so the moving pose returns without a new order.
  EXPECT_TRUE(animator->GetBool("Move"));
}

TEST_F(PlayerWalking, WithoutWalkingATapUsesOnlyWhatIsInRange) {
  player->interact_type = PlayerInteractBehavior::InteractOnly;
  const auto thing = Build<Selectable>("{position: [3, 0, 0], components: {Selectable: {}, BoxCollider: {}}}");
  int uses = 0;
  thing->onUse.Add(thing.Get(), [&](Ref<PlayerCharacter>) { ++uses; });
  WaitForInterface();
  game.Click(thing);
  StepSeconds(1);
  EXPECT_EQ(uses, 0);
  EXPECT_NEAR(player->Position().x, 0, 0.01);

  // At 3 metres the thing now lies within its range of 4, and the use comes with the click itself,
  // with no step in between.
  thing->use_range = 4;
  game.Click(thing);
  EXPECT_EQ(uses, 1);
}

TEST_F(PlayerWalking, AFloorTapWithAStackSelectedDropsItThere) {
  WaitForInterface();
  GiveItem("木材", 5);
  game.Click(CellWith("木材"));
  game.Click(Vec3(3, 0, 0));
  // The tap only starts the walk; the stack stays with the player until it gets there.
  EXPECT_TRUE(Item::GetAll().empty());
  FinishWalk();

  ASSERT_EQ(Item::GetAll().size(), 1);
  EXPECT_EQ(Item::GetAll()[0]->quantity, 5);
  EXPECT_LT(Distance(Item::GetAll()[0]->Position(), Vec3(3, 0, 0)), 1.5);
}

TEST_F(PlayerWalking, HeldKeyMovesNobodyWhilePausedOrWithTheControlsOff) {
  game.KeyDown(Key::W);
  StepSeconds(0.5F);
  TheGame::Get()->PauseScripts();
  // A few steps let the pause take hold before the position is noted, because the comparison below
  // is exact.
  Step(3);
  const Vec3 paused_at = player->Position();
  StepSeconds(0.5F);
  // Shows that the held key did move the player before the pause, without which standing still
  // would prove nothing.
  EXPECT_GT(paused_at.z, 1);
  EXPECT_EQ(player->Position(), paused_at);

  TheGame::Get()->UnpauseScripts();
  // The key has been down since the start, so only the missing controls can keep the player still.
  PlayerControls::Get()->Owner()->SetActive(false);
  StepSeconds(0.5F);
  EXPECT_FALSE(player->IsMoving());
}

TEST_F(PlayerWalking, OnlyAnActionWithProgressIsCancelledByMoving) {
  int done = 0;
  player->TriggerProgressBusy(1, [&] { ++done; });
  game.Hold(Key::W, 0.1F);
  EXPECT_FALSE(player->IsBusy());
  // Waits beyond the second the action would have taken, to show that its callback is dropped and
  // not just late.
  StepSeconds(1.5F);
  EXPECT_EQ(done, 0);

  const Vec3 start = player->Position();
  player->TriggerBusy(1, [&] { ++done; });
  // A second action during the first is ignored. The added 10 would give it away: the total has to
  // be 1, not 10 or 11.
  player->TriggerBusy(0.1F, [&] { done += 10; });
  game.Hold(Key::W, 0.8F);
  EXPECT_LT(Distance(player->Position(), start), 0.01);
  // With the 0.8 seconds of holding the key this makes 1.1, just past the end of the action.
  StepSeconds(0.3F);
  EXPECT_EQ(done, 1);
}

TEST_F(PlayerWalking, FishingNeedsAFreePlayerWhoStaysAndASourceThatLasts) {
  const auto pond =
      Build<ItemProvider>("components: {ItemProvider: {items: [items/生鱼]}, Selectable: {}, UniqueID: {}}");
  const auto catches = [&] { return player->InventoryData()->CountItem("生鱼"); };
  Step();

  player->TriggerBusy(0.1F);
  player->FishItem(pond, 1, 1);
  // The player was still busy, so the request is refused outright and not put off until later.
  EXPECT_FALSE(player->IsFishing());

  StepSeconds(0.2F);
  player->FishItem(pond, 1, 1);
  StepSeconds(0.6F);
  // Steps away in the middle of fishing, which has to end it with nothing caught, however long one
  // waits.
  game.Hold(Key::W, 0.3F);
  EXPECT_FALSE(player->IsFishing());
  StepSeconds(2);
  EXPECT_EQ(catches(), 0);

  player->FishItem(pond, 1, 1);
  StepUntil([&] { return !player->IsFishing(); });
  EXPECT_EQ(catches(), 1);

  // The last catch used up the stock, so time has to pass for a new one before fishing can start
  // again.
  PassHours(pond->item_spawn_time + 0.1F);
  player->FishItem(pond, 1, 1);
  ASSERT_TRUE(player->IsFishing());
  Destroy(pond->Owner());
  StepUntil([&] { return !player->IsFishing(); });
  // The count is still that of the earlier catch: a source that disappears ends the fishing and
  // yields nothing.
  EXPECT_EQ(catches(), 1);
}

TEST_F(PlayerWalking, SleepsInTheGivenBedUntilHurt) {
  const auto bed = Build<Construction>("{extends: world/constructions/bed, position: [2, 0, 0]}");
  const auto figure = player->GetComponentInChildren<Animator>()->Owner()->Child(0);
  Step();
  // Taken while awake, so that both the faster clock in sleep and its return to normal can be
  // measured against it.
  const float awake_speed = TheGame::Get()->GetGameTimeSpeed();
  const auto sleep = Content::Load<ActionSleep>("actions/睡觉");
  attributes->SetAttribute(AttributeType::精神, 10);

  player->Sleep(sleep, bed);
  StepSeconds(2);
  EXPECT_FALSE(figure->IsActive());
  EXPECT_TRUE(std::ranges::any_of(L_消息记录::strLisyt, [](const std::string& line) {
    return line.find(PlayerCharacter::kAsleepMessage) != line.npos;
  })) << "it is told how to get up";
  // The bed holds an Animator only while somebody sleeps in it; the player's own figure is hidden
  // meanwhile.
  EXPECT_TRUE(bed->GetComponentInChildren<Animator>());
  EXPECT_FLOAT_EQ(TheGame::Get()->GetGameTimeSpeed(), awake_speed * sleep->sleep_speed_mult);
  EXPECT_GT(Value(AttributeType::精神), 12);

  // A single point of damage is enough to wake the player, and the figure, the bed and the clock
  // must all go back.
  combat->TakeDamage(1);
  Step();
  EXPECT_TRUE(figure->IsActive());
  EXPECT_FALSE(bed->GetComponentInChildren<Animator>());
  EXPECT_FLOAT_EQ(TheGame::Get()->GetGameTimeSpeed(), awake_speed);
}

TEST_F(PlayerWalking, WakesWhenTheBedGoesFromUnderIt) {
  const auto bed = Build<Construction>("{extends: world/constructions/bed, position: [2, 0, 0]}");
  const auto figure = player->GetComponentInChildren<Animator>()->Owner()->Child(0);
  Step();
  player->Sleep(Content::Load<ActionSleep>("actions/睡觉"), bed);
  Step(2);
  ASSERT_TRUE(player->IsSleeping());

  bed->Kill();  // As a bedroll left out rots away.
  Step(2);
  EXPECT_FALSE(player->IsSleeping());
  // Waking has to restore the figure even though the bed that took part in hiding it no longer
  // exists.
  EXPECT_TRUE(figure->IsActive()) << "it is not left unseen, asleep on nothing while hours pass in seconds";
}

TEST_F(PlayerWalking, JumpsOnlyFromTheGround) {
  int jumps = 0;
  player->Jumping()->onJump.Add(player.Get(), [&] { ++jumps; });
  game.Press(Key::LeftControl);
  StepSeconds(0.25F);
  // Still in the air here, so the second press must not count as another jump.
  EXPECT_GT(player->Position().y, 0.5);
  game.Press(Key::LeftControl);
  StepSeconds(1);
  EXPECT_EQ(jumps, 1);
  EXPECT_NEAR(player->Position().y, 0, 0.03);
}

TEST_F(PlayerWalking, ClimbsOnTheFreeSideOfALadderAndFallsWhenItIsGone) {
  // Blocks the near side of the ladder, from z = 2.2 to 2.6. The player is therefore put on the
  // far side, half a metre behind it at 3.5.
  Build("{position: [0, 2, 2.4], components: {BoxCollider: {size: [2, 4, 0.4]}}}");
  const auto ladder = Build<Ladder>(R"({position: [0, 0, 3], components: {Ladder: {}, Selectable: {}, UniqueID: {},
                                        BoxCollider: {center: [0, 2, 0], size: [1, 4, 0.1]}}})");
  StepSeconds(0.6F);
  player->Climbing()->Climb(ladder);
  EXPECT_NEAR(player->Position().z, 3.5, 0.01);

  // Pressed straight after mounting, the key must not let go of the ladder.
  game.Press(Key::Space);
  game.Hold(Key::W, 1);
  EXPECT_TRUE(player->IsClimbing());
  // One second of climbing at 2 metres per second.
  EXPECT_NEAR(player->Position().y, 2, 0.15);

  // Nothing holds the player up any more, so it has to stop climbing and fall back to the ground.
  Destroy(ladder->Owner());
  StepSeconds(1);
  EXPECT_FALSE(player->IsClimbing());
  EXPECT_NEAR(player->Position().y, 0, 0.05);
}

TEST_F(PlayerWalking, APauseHoldsAClimberOnTheLadder) {
  const auto ladder = Build<Ladder>(R"({position: [0, 0, 3], components: {Ladder: {}, Selectable: {}, UniqueID: {},
                                        BoxCollider: {center: [0, 2, 0], size: [1, 4, 0.1]}}})");
  StepSeconds(0.6F);
  player->Climbing()->Climb(ladder);
  StepSeconds(0.6F);
  // A tap above the player sets it climbing without a key held, so the pause interrupts a climb
  // already under way.
  player->Climbing()->OnClickFloor({0, 3, 3});

  TheGame::Get()->PauseScripts();
  const float height = player->Position().y;
  // The same key that lets go of the ladder once the game runs again must do nothing during the
  // pause.
  game.Press(Key::Space);
  StepSeconds(0.5F);
  EXPECT_TRUE(player->IsClimbing());
  EXPECT_FLOAT_EQ(player->Position().y, height);

  TheGame::Get()->UnpauseScripts();
  StepSeconds(0.2F);
  EXPECT_GT(player->Position().y, height + 0.2F) << "the climb goes on";
  game.Press(Key::Space);
  EXPECT_FALSE(player->IsClimbing());
}

TEST_F(PlayerWalking, ATapAboveTheLadderClimbsOverItsTopAndTheNextClimbWaitsHalfASecond) {
  const auto ladder = Build<Ladder>(R"({position: [0, 0, 3], components: {Ladder: {top_jump_offset: [0, 0.3, 1]},
                                        Selectable: {}, UniqueID: {}, BoxCollider: {center: [0, 1, 0], size: [1, 2, 0.1]}}})");
  Build("{position: [0, 1, 4.5], components: {BoxCollider: {size: [2, 2, 2.6]}}}");  // The platform at its top.
  StepSeconds(0.6F);
  player->Climbing()->Climb(ladder);
  ASSERT_TRUE(player->IsClimbing());

  player->Climbing()->OnClickFloor({0, 3, 3});
  const float seconds = StepUntil([&] { return !player->IsClimbing(); });
  EXPECT_NEAR(seconds, 1, 0.1) << "2 m at 2 m/s";
  StepSeconds(0.2F);
  EXPECT_NEAR(player->Position().y, 2, 0.05);
  // The platform takes up the far side, so the climb is on the near one at z = 2.5, and the top
  // offset of 1 carries the player over to 3.5. The offset's 0.3 of height is lost again as it
  // settles on the platform at 2.
  EXPECT_NEAR(player->Position().z, 3.5, 0.1);

  // Only 0.2 seconds have passed since the last climb ended; the next 0.4 take it past the half
  // second.
  player->Climbing()->Climb(ladder);
  EXPECT_FALSE(player->IsClimbing()) << "too soon";
  StepSeconds(0.4F);
  player->Climbing()->Climb(ladder);
  EXPECT_TRUE(player->IsClimbing());
}

TEST_F(PlayerWalking, WalkingIntoAHearthSlidesRoundItOrStopsClearOfItsStones) {
  for (const float aside : {0.0F, 0.1F, 0.4F}) {
    player->Owner()->SetPosition(kZero);
    const auto hearth = Build<Construction>(
        fmt::format("{{extends: world/constructions/fire_pit, with: {{uid: hearth}}, position: [{}, 0, 3]}}", aside));
    // The bounds of the visible model are measured, so the test is about what is seen and not
    // about the collider's shape.
    const Bounds stones = hearth->Owner()->Find("Model")->GetComponent<MeshRenderer>()->WorldBounds();
    StepSeconds(0.3F);
    game.KeyDown(Key::W);
    StepSeconds(2);
    game.KeyUp(Key::W);
    if (aside == 0) {
      // Straight at its middle there is no side to slide to.
      EXPECT_NEAR(player->Position().x, 0, 0.01);
      // The gap from the player's middle to the near edge of the stones must be at least its
      // radius, give or take 5 centimetres.
      EXPECT_GE(stones.min.z - player->Position().z, player->GetColliderRadius() - 0.05F) << "stands in the stones";
    } else {
      // Even 0.1 off centre is enough to be led round and come out beyond the stones.
      EXPECT_GT(player->Position().z, stones.max.z) << aside;
    }
    Destroy(hearth->Owner());
    // The old hearth has to be gone before the next round builds one with the same uid.
    Step();
  }
}

}  // namespace
}  // namespace Thornvale
