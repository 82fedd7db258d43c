/*
 * Checks the animator by giving a small figure a state machine written as YAML, advancing time by
 * hand and reading bones, states and a log of calls. A test calls Build first, since that creates
 * the figure and its animator, then sets parameters or triggers and lets Wait run the frames in
 * which they take effect. Hooks and clip events append to one shared list, which shows their order
 * across states.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_machine.h"
#include "engine/animation/root_motion_listener.h"
#include "engine/core/time.h"
#include "support/fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The length of one simulated frame in seconds; Wait(0.5F) runs ten of them.
constexpr float kFrame = 0.05F;
constexpr float kSlack = 0.01F;

// Holds "+A" for an enter, "-A" for an exit, and the plain number for a stamp, such as "2.5".
std::vector<std::string> calls;

/// Notes its enters and exits.
class TraceHook : public StateHook {
  void OnStateEnter(Animator&, const StateInfo& state) override {
    calls.push_back(fmt::format("+{}", state.name.Text()));
  }
  void OnStateExit(Animator&, const StateInfo& state) override {
    calls.push_back(fmt::format("-{}", state.name.Text()));
  }
};
ENGINE_REGISTER(TraceHook);

/// Something for clips to call and to fade.
class Puppet : public Component {
 public:
  float glow = 0.5F;

  // Clips reach these members by the names given here, as in self.Puppet.glow or an event [Stamp,
  // 1]. Vanish destroys the figure from inside the animator's own update, which that update has to
  // survive.
  static void Describe(Type<Puppet>& type) {
    type.Field("glow", &Puppet::glow);
    type.Method(
        "Stamp", +[](Puppet&, float force) { calls.push_back(fmt::format("{}", force)); });
    type.Method(
        "Vanish", +[](Puppet& puppet) { DestroyImmediately(puppet.Owner()); });
  }
};
ENGINE_REGISTER(Puppet);

/// Adds up the root motion that it is told of.
class Pedometer : public Component, public RootMotionListener {
 public:
  Vec3 walked;

  void OnRootMotion(Animator& animator) override { walked += animator.DeltaPosition(); }
};
ENGINE_REGISTER(Pedometer);

class AnimatorTest : public testing::Test {
 protected:
  // The machine comes after the children, because its clips name bones that must exist by then.
  // The chest rests at height 1, which the expected heights build on.
  void Build(std::string_view machine) {
    figure = Content::Build(R"(
      components: {Animator: {}, Puppet: {}}
      children:
        - {name: Chest, position: [0, 1, 0], children: [{name: LeftArm}, {name: RightArm}]}
        - {name: Leg})");
    animator = figure->GetComponent<Animator>();
    animator->SetMachine(Content::BuildAsset<AnimationMachine>(machine));
  }

  static void Wait(float seconds) {
    // Rounds because a quotient such as 0.6 / 0.05 may land just under 12, and cutting it off
    // would lose a frame.
    for (int i = 0; i < RoundToInt(seconds / kFrame); ++i) {
      Time::BeginFrame(kFrame);
      Animator::UpdateAll();
    }
  }

  // Folds the angle into the range around zero, so that a bone stored at 350 degrees reads as -10.
  float Pitch(std::string_view bone) const { return DeltaAngle(0, animator->Bone(bone)->LocalEulerAngles().x); }
  float Height(std::string_view bone) const { return animator->Bone(bone)->LocalPosition().y; }
  std::string_view State(int layer = 0) const { return animator->CurrentState(layer).name.Text(); }

  Ref<SceneObject> figure;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, KeysMoveFromTheRestPoseAndAreRewrittenEveryFrame) {
  // A position key is an offset from rest, so -.2 puts the chest at 1 - 0.2 = 0.8, while a field
  // key is the value itself: glow reaches 1, not 1.5.
  Build("states: {Bow: {play: {keys: {.5: {Chest: 40, Chest.position: -.2, self.Puppet.glow: 1}, 1: pose}}}}");
  Wait(0.5F);
  EXPECT_NEAR(Pitch("Chest"), 40, kSlack);
  EXPECT_NEAR(Height("Chest"), 0.8F, kSlack);
  EXPECT_NEAR(figure->GetComponent<Puppet>()->glow, 1, kSlack);

  // Cloned in the middle of the bow, with the chest at 0.8. A clone that took its rest pose from
  // its bones at this moment would come back to 0.8 instead of 1.
  const Ref<Animator> clone = Instantiate(animator);
  Wait(1);
  // A change made by hand lasts until the next update, which writes the bone again from the rest
  // pose and the clip.
  animator->Bone("Chest")->SetLocalPosition(kZero);
  Wait(kFrame);
  EXPECT_NEAR(Height("Chest"), 1, kSlack);
  EXPECT_NEAR(clone->Bone("Chest")->LocalPosition().y, 1, kSlack) << "a clone keeps its original's rest pose";
}

TEST_F(AnimatorTest, StridesBothSidesAndMirroredClipsExchangeLeftAndRight) {
  Build(R"(
    states: {March: {}, Spread: {}, Other: {play: March mirrored}}
    clips:
      March: {stride: true, keys: {0: {LeftArm: 30, RightArm: -10}}}
      Spread: {pose: {BothArm: [0, 0, 70]}})");
  // By now the stride is on its other half, where the right arm takes the 30 degrees keyed for the
  // left.
  Wait(1.5F);
  EXPECT_NEAR(Pitch("RightArm"), 30, kSlack);
  // Play poses the bones at once, so these checks need no Wait.
  animator->Play("Other");
  EXPECT_NEAR(Pitch("LeftArm"), -10, kSlack);
  animator->Play("Spread");
  // BothArm turns the arms by 70 degrees in opposite directions. An arm hanging down then points
  // sideways by sin 70°, about 0.94, to the left for one and to the right for the other.
  EXPECT_LT((animator->Bone("LeftArm")->Rotation() * kDown).x, -0.9F);
  EXPECT_GT((animator->Bone("RightArm")->Rotation() * kDown).x, 0.9F);
}

TEST_F(AnimatorTest, ParametersAnswerByNameOrHashAndADampedOneIsTheSameAtAnyFrameRate) {
  Build(R"(
    bools: [Swim]
    ints: {Index: 3}
    floats: {Speed: 0}
    states: {Idle: {play: none}})");
  EXPECT_EQ(animator->GetInteger("Index"), 3);
  animator->SetBool(Name(std::string("Swim")), true);
  animator->SetInteger("Index", 7);
  animator->SetFloat("Unknown", 3);
  EXPECT_TRUE(animator->GetBool("Swim"));
  EXPECT_EQ(animator->GetInteger(Name(std::string_view("Index"))), 7);
  EXPECT_EQ(animator->GetFloat("Unknown"), 0);

  // The gap to the target shrinks by e^(-step / damping). One step of 0.1 leaves e^-1 of it,
  // giving about 0.632, and two steps of 0.05 leave e^-0.5 twice, which is the same.
  animator->SetFloat("Speed", 1, 0.1F, 0.1F);
  const float one_step = animator->GetFloat("Speed");
  EXPECT_NEAR(one_step, 1 - std::exp(-1.0F), 1e-4);
  animator->SetFloat("Speed", 0);
  for (int i = 0; i < 2; ++i) animator->SetFloat("Speed", 1, 0.1F, 0.05F);
  EXPECT_NEAR(animator->GetFloat("Speed"), one_step, 1e-5);
  for (int i = 0; i < 60; ++i) {
    const float before = animator->GetFloat("Speed");
    animator->SetFloat("Speed", 1, 0.1F, 1.0F / 60);
    ASSERT_GT(animator->GetFloat("Speed"), before);
    ASSERT_LE(animator->GetFloat("Speed"), 1) << "it never overshoots";
  }
  EXPECT_NEAR(animator->GetFloat("Speed"), 1, 1e-3);
}

TEST_F(AnimatorTest, TriggersWaitUntilUsedAndFinalStatesHold) {
  Build(R"(
    bools: [Swim]
    triggers: [Hit, Empty Reload, Die]
    ints: {Idle Index: 1}
    states:
      Idle: {play: none, to: {Aim: Idle Index == 0 || Swim && Idle Index >= 5}}
      Aim: {play: none}
      Dead: {play: none, when: Die, final: true}
      Hit: {play: none, when: Hit && !Swim, then: Idle}
      Reload: {play: none, when: Empty Reload, restart: false, to: {Idle: {after: 1}}})");
  // Swim holds back Hit, whose condition needs it off, and with Idle Index at 1 the way to Aim is
  // shut too. The trigger therefore stays pending through the whole second and fires once Swim is
  // cleared.
  animator->SetBool("Swim", true);
  animator->SetTrigger("Hit");
  animator->SetTrigger("Unknown");
  Wait(1);
  EXPECT_EQ(State(), "Idle");
  animator->SetBool("Swim", false);
  Wait(0.5F);
  EXPECT_EQ(State(), "Hit");
  Wait(0.6F);
  EXPECT_EQ(State(), "Idle");

  // The second trigger arrives 0.6 seconds into Reload, and the check comes at 1.2. Had it
  // restarted the state, Reload would last until 1.6; had it stayed pending, Reload would be
  // entered again after 1.
  for (int i = 0; i < 2; ++i) {
    animator->SetTrigger("Empty Reload");
    Wait(0.6F);
  }
  EXPECT_EQ(State(), "Idle") << "the second trigger is swallowed";
  animator->SetInteger("Idle Index", 0);
  Wait(kFrame);
  EXPECT_EQ(State(), "Aim");

  animator->SetTrigger("Die");
  animator->SetTrigger("Hit");
  Wait(2);
  EXPECT_EQ(State(), "Dead");
  // Time in a state without a loop goes on counting past its end: 2 seconds of a one-second state
  // read as 2.
  EXPECT_NEAR(animator->CurrentState().normalized_time, 2, kSlack);
  // Also puts Idle Index back to its declared 1 and drops the pending Hit. With the 0 set above,
  // Idle would have moved on to Aim within this frame.
  animator->Restart();
  Wait(kFrame);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, HooksOverlapInAChainButNeverUndoAStateEnteredAgain) {
  Build(R"(
    bools: [Go]
    states:
      A: {play: {pose: {Leg.position: 0}}, fade: .2, to: {B: Go}, hooks: [{class: TraceHook}]}
      B: {play: {pose: {Leg.position: 1}}, fade: .2, to: {A: "!Go"}, hooks: [{class: TraceHook}]})");
  animator->SetBool("Go", true);
  Wait(0.1F);
  EXPECT_NEAR(Height("Leg"), 0.5F, kSlack);
  animator->SetBool("Go", false);
  Wait(kFrame);
  EXPECT_NEAR(Height("Leg"), 0.42F, 0.05F) << "an interrupted fade goes on from where it was";
  Wait(1);
  // B is entered when the fade begins and A is left only when it ends, so the two overlap. A comes
  // back before that, so its overdue exit is delivered ahead of the new enter; coming later, it
  // would undo what the enter had set up.
  EXPECT_THAT(calls, ElementsAre("+A", "+B", "-A", "+A", "-B"));
}

TEST_F(AnimatorTest, BlendsMixPosesAndRootSpeeds) {
  Build(R"(
    floats: {Speed: 0, X: 0, Z: 1}
    states:
      Move: {play: {by: Speed, 0: Idle, 1: {by: [X, Z], 0 1: Run, 1 0: Side, -1 0: Side mirrored}}}
    clips:
      Idle: {length: 4, loop: true}
      Run: {length: .7, loop: true, velocity: [0, 0, 4], pose: {Leg.position: 1}}
      Side: {length: .5, loop: true, keys: {1: {travel: [1, 0, 0]}}, linear: true})");
  animator->apply_root_motion = true;
  figure->SetEulerAngles({0, 90, 0});
  // Half way between Idle and Run gives half of Run's 4 units a second. Three seconds make 6, and
  // the yaw of 90 degrees turns forward into +x.
  animator->SetFloat("Speed", 0.5F);
  Wait(3);
  EXPECT_NEAR(Height("Leg"), 0.5F, kSlack);
  EXPECT_NEAR(Distance(figure->Position(), {6, 0, 0}), 0, kSlack);

  const Ref<Pedometer> pedometer = figure->AddComponent<Pedometer>();
  animator->SetEnabled(false);
  Wait(1);
  animator->SetEnabled(true);
  // Beyond the last entry the blend holds at 1, so 9 does not speed up the motion. X = -1 selects
  // the mirrored Side, which goes 1 unit to the left each half second. Two seconds give 4, and at
  // this yaw left is +z. The second spent disabled adds nothing.
  animator->SetFloat("Speed", 9);
  animator->SetFloat("X", -1);
  animator->SetFloat("Z", 0);
  Wait(2);
  EXPECT_NEAR(Distance(pedometer->walked, {0, 0, 4}), 0, kSlack);
  EXPECT_NEAR(Distance(figure->Position(), {6, 0, 0}), 0, kSlack) << "a listener takes over the moving";
}

TEST_F(AnimatorTest, LayersKeepToTheirMasksAndShareTriggers) {
  Build(R"(
    triggers: [Wave]
    floats: {Lean: 0}
    states: {Stand: {play: {pose: {Leg: 10, LeftArm: 10, RightArm: 10}}}}
    layers:
      - mask: [Chest]
        states: {Off: {play: none}, Wave: {play: {pose: {Leg: 80, LeftArm: 80}}, when: Wave, then: Off}}
      - {additive: true, weight: Lean, states: {Off: {play: none}, On: {play: {pose: {Leg: 20}}, when: Wave}}})");
  // One trigger starts Wave in both upper layers. The mask keeps the first of them to the chest
  // and the bones below it, so its Leg: 80 has no effect; the leg gets 10 from the base plus half
  // of the additive 20.
  animator->SetTrigger("Wave");
  animator->SetFloat("Lean", 0.5F);
  Wait(0.5F);
  EXPECT_NEAR(Pitch("LeftArm"), 80, kSlack);
  EXPECT_NEAR(Pitch("RightArm"), 10, kSlack);
  EXPECT_NEAR(Pitch("Leg"), 20, kSlack);
  Wait(1);
  EXPECT_NEAR(Pitch("LeftArm"), 10, kSlack);
}

TEST_F(AnimatorTest, EventsFireOnceALoopAtTheStatesSpeedAndMayDestroyTheFigure) {
  // At pace 2 the one-second clip loops every half second, so its events fall at 0, 0.25, 0.5 and
  // 0.75, all within the 0.9 seconds. In End the figure is gone after the first event, so the 9 is
  // never stamped.
  Build(R"(
    floats: {Pace: 2}
    states:
      Walk: {play: {loop: true, events: {0: [Stamp, 1], .5: [Stamp, 2.5]}}, speed: Pace}
      End: {play: {events: {0: Vanish, .01: [Stamp, 9]}}})");
  Wait(0.9F);
  animator->Play("End");
  Wait(1);
  EXPECT_FALSE(figure);
  EXPECT_THAT(calls, ElementsAre("1", "2.5", "1", "2.5"));
}

TEST_F(AnimatorTest, OverridesPausesAndDeactivation) {
  Build(R"(
    triggers: [Use]
    states: {Idle: {play: none}, Use: {when: Use, fade: 0}}
    clips: {Use: {pose: {Leg: 50}}})");
  animator->Play("Use");
  // Replaces the clip by name while the machine stays the same. The new clip has no key for the
  // leg, which was at 50 degrees a moment ago.
  animator->SetMachine(animator->Machine(),
                       {{"Use", Content::BuildAsset<AnimationClip>("{linear: true, keys: {1: {Chest.position: 1}}}")}});
  EXPECT_NEAR(Pitch("Leg"), 0, kSlack) << "what the new clips leave alone returns to rest";

  animator->SetTrigger("Use");
  // At scale 0 the state is still entered but its time stands still, so the chest stays at 1.
  // Unscaled time then runs half of the linear second and lifts it by 0.5.
  Time::SetScale(0);
  Wait(0.5F);
  EXPECT_NEAR(Height("Chest"), 1, kSlack);
  animator->unscaled_time = true;
  Wait(0.5F);
  EXPECT_NEAR(Height("Chest"), 1.5F, kSlack);

  animator->SetTrigger("Use");
  // Deactivating drops the trigger that has just been set, and the machine begins again at its
  // first state.
  figure->SetActive(false);
  figure->SetActive(true);
  Wait(kFrame);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ASkeletonAdoptsTheBonesThatATemplateNames) {
  const Ref<SceneObject> body = Content::Build(R"(
    components:
      Skeleton: {model: {joints: ["Hips - 0,1,0", "Arm Hips .2,1.5,0", "Hand Arm .2,.9,0"], solids: []}}
    children: [{name: Hand, children: [{name: Torch, position: [0, 0, 1]}]}])");
  ASSERT_TRUE(body->Find("Hips/Arm/Hand/Torch"));
  EXPECT_NEAR(Distance(body->FindDescendant("Torch")->Position(), {0.2F, 0.9F, 1}), 0, kSlack);
}

// Each text must raise exactly one error, as ElementsAre allows no second one. In the first, 1:32
// is the line and column where the misspelt name starts.
TEST_F(AnimatorTest, MistakesAreReportedWithTheirPlace) {
  const std::pair<std::string_view, std::string_view> kMistakes[] = {
      {"states: {A: {play: none, when: Mvoe}}", ":1:32: no parameter is named 'Mvoe'"},
      {"states: {A: {play: none, then: B}}", "no state 'B'"},
      {"states: {A: {play: Walk}}", "no clip 'Walk'"},
      {"states: {A: {play: {keys: {2: {Leg: 1}}}}}", "fraction of the clip"},
      {"states: {A: {play: {pose: {Lge: 1}}}}", "no 'Lge' to animate"},
      {"states: {A: {play: {pose: {self.Puppet.enabled: 1}}}}", "to animate"},
      {"{floats: {X: 0}, states: {A: {play: {by: X, 0 1: none}}}}", "one number for each parameter"},
  };
  for (const auto& [machine, complaint] : kMistakes) {
    // Copied into a plain variable because not every compiler lets a lambda capture a structured
    // binding.
    const std::string_view text = machine;
    EXPECT_THAT(support::ErrorsOf([&] { Build(text); }), ElementsAre(HasSubstr(complaint))) << machine;
  }
}

}  // namespace
}  // namespace engine
