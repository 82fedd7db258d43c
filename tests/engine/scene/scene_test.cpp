/*
 * Checks the life of scene objects, components and routines by the order in which their hooks run.
 * Witness components write each hook to one shared log, and a reaction registered under the same
 * text can then destroy, deactivate or note something from inside that hook. A test builds objects
 * from YAML, empties the log once the setup is done, steps frames and compares what was written.
 * Whatever the setup logs must be taken first wherever the whole log is compared.
 */
#include "engine/prelude.h"
#include "support/fixture.h"

namespace engine {
namespace {

using support::Build;
using support::Step;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

// Returns the log and leaves it empty, so the next check sees only what follows.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

/// Notes its hooks as "label hook", and then does what a test has asked for at that hook.
class Witness : public Component {
 public:
  std::string label;
  Ref<SceneObject> other;
  Event<int> onPing;
  // Keyed by the full log entry, such as "a enabled". Being static, a reaction can be set before
  // its component exists, and it applies to clones with the same label as well.
  static inline std::map<std::string, std::function<void(Witness&)>> reactions;

  // These names are what YAML fields, event bindings and Send use; a member left out here could
  // not be reached by them.
  static void Describe(Type<Witness>& type) {
    type.Field("label", &Witness::label);
    type.Field("other", &Witness::other);
    type.Field("onPing", &Witness::onPing);
    type.Method("Hear", &Witness::Hear);
  }

  void Hear(int number) { Note("hears " + std::to_string(number)); }
  void Note(const std::string& hook) {
    // The entry goes in before its reaction runs, so a reaction can count itself, and anything it
    // causes is logged after it. A reaction that notes its own key again would recurse without
    // end.
    calls.push_back(label + " " + hook);
    if (const auto reaction = reactions.find(calls.back()); reaction != reactions.end()) reaction->second(*this);
  }
  // Ticks before it waits, so starting it already gives one tick.
  Routine Tick(float seconds) {
    for (;;) {
      Note("tick");
      co_await Seconds(seconds);
    }
  }

 private:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
};
ENGINE_REGISTER(Witness);

// Shares the hooks and fields of Witness but runs ahead of it in the frame. It is still found by
// searches for Witness.
class EarlyWitness : public Witness {
 public:
  static void Describe(Type<EarlyWitness>& type) {
    type.Base<Witness>();
    type.Order(-1);
  }
};
ENGINE_REGISTER(EarlyWitness);

int Count(const std::string& call) { return static_cast<int>(std::ranges::count(calls, call)); }

TEST(Scene, LoadsAtTheEndOfTheFrameWithHooksInOrder) {
  support::WriteContent("scenes/yard.yaml", R"(
children:
  - {name: A, components: {Witness: {label: a, other: $B}}}
  - {name: B, components: {EarlyWitness: {label: b}}}
  - {name: C, components: {Witness: {label: off, enabled: false}}}
  - {name: D, active: false, components: {Witness: {label: hidden}}})");
  Build("components: {Witness: {label: old}}");
  Time::SetScale(0.5F);
  support::StepSeconds(1);
  const Ref<SceneObject> kept = SceneObject::Create("Kept");
  Scene::KeepAcrossLoads(kept);
  Scene::Loaded().Add([](const std::string& name) { calls.push_back("loaded " + name); });
  TakeCalls();

  // The overriding load wins over the plain one asked for after it, and neither does anything
  // until the frame ends.
  Scene::LoadOverriding("yard");
  Scene::Load("elsewhere");
  EXPECT_THAT(calls, IsEmpty());
  Step(2);

  // The old scene still gets its frame. In the new one b goes before a by its order, although it
  // is written second. The disabled component is created but not enabled, the inactive object's
  // component gets no hook, and the loaded event falls between the enabling and the first frame.
  EXPECT_THAT(calls,
              ElementsAre("old frame", "old disabled", "old destroyed", "b created", "b enabled", "a created",
                          "a enabled", "off created", "loaded yard", "b first", "a first", "b frame", "a frame"));
  EXPECT_TRUE(kept);
  // The reference was written before B itself in the file, so it is resolved once all objects
  // exist.
  EXPECT_EQ(Scene::Find<Witness>()->other, Scene::FindObject("B"));
  EXPECT_EQ(Time::Scale(), 0.5F);
  EXPECT_GT(Time::SinceSceneLoad(), 0) << "the first frame of a scene takes time";
  EXPECT_LT(Time::SinceSceneLoad(), 0.05F) << "level time restarts at the load";
}

TEST(Scene, InstantiatingRunsCreatedHooksOverTheWholeTreeAndLeavesTheFirstFrameForLater) {
  const Ref<SceneObject> original = Build(R"(
components: {Witness: {label: a}}
children: [{components: {Witness: {label: first}}}, {components: {Witness: {label: off, enabled: false}}}])");
  Step();
  TakeCalls();
  // Runs inside the first child's created hook. The second child must already be there with its
  // component, which shows that the whole tree is built before hooks run.
  Witness::reactions["first created"] = [](Witness& self) {
    const Ref<SceneObject> parent = self.Owner()->Parent();
    self.Note(parent->ChildCount() == 2 && parent->Child(1)->GetComponent<Witness>() ? "sees its sibling" : "is alone");
  };

  const Ref<SceneObject> clone = Instantiate(original);
  EXPECT_THAT(TakeCalls(), ElementsAre("a created", "a enabled", "first created", "first sees its sibling",
                                       "first enabled", "off created"));
  clone->GetComponent<Witness>()->label = "set";
  const Ref<EarlyWitness> added = clone->AddComponent<EarlyWitness>();
  // The hooks run inside AddComponent, before the caller can set the label, so the entries start
  // with a bare space.
  EXPECT_THAT(TakeCalls(), ElementsAre(" created", " enabled"));
  added->label = "added";
  Step();
  // The original goes on logging its own frames, so the log is only searched for these entries.
  EXPECT_THAT(calls, testing::IsSupersetOf({"set first", "first first", "added first"}));
  EXPECT_EQ(Count("off first"), 0) << "a disabled component postpones its first frame";

  // Enabling runs its hook at once, but the first frame still waits for the next step.
  clone->Child(1)->GetComponent<Witness>()->SetEnabled(true);
  EXPECT_EQ(Count("off enabled"), 1);
  EXPECT_EQ(Count("off first"), 0);
  Step();
  EXPECT_EQ(Count("off first"), 1);
}

TEST(Scene, ActivationRunsHooksAtOnceAndAHookMayUndoIt) {
  const Ref<SceneObject> parent = Build("{active: false, children: [{components: {Witness: {label: a}}}]}");
  parent->SetActive(true);
  parent->SetActive(false);
  // Created comes with the first activation, not with the build, and is not repeated by the later
  // activation below.
  EXPECT_THAT(TakeCalls(), ElementsAre("a created", "a enabled", "a disabled"));
  EXPECT_TRUE(parent->Child(0)->IsActiveSelf());

  Witness::reactions["a enabled"] = [](Witness& self) { self.Owner()->SetActive(false); };
  // The hook deactivates its own object while it is being activated. It is disabled at once and
  // gets no first frame in the step that follows.
  parent->SetActive(true);
  Step();
  EXPECT_THAT(calls, ElementsAre("a enabled", "a disabled"));
}

TEST(Scene, DestructionWaitsForTheFrameAndSparesDetachedChildren) {
  const Ref<SceneObject> root = Build(R"(
position: [1, 0, 0]
rotation: 90
scale: 2
components: {Witness: {label: a}}
children: [{name: Spared, position: [0, 0, 1]}, {name: Lost}])");
  const Ref<SceneObject> spared = root->Child(0);
  const Ref<SceneObject> lost = root->Child(1);
  // Asking twice destroys once, and an empty reference is ignored. Until the step the tree is
  // intact, which leaves time to detach a child.
  Destroy(root);
  Destroy(root);
  Destroy(Ref<SceneObject>());
  EXPECT_EQ(Scene::FindObject("Lost"), lost);
  EXPECT_EQ(lost->SiblingIndex(), 1);
  spared->SetParent(nullptr);
  EXPECT_TRUE(lost);
  TakeCalls();
  Step();

  // An object waiting for destruction still lives through the frame.
  EXPECT_THAT(calls, ElementsAre("a first", "a frame", "a disabled", "a destroyed"));
  EXPECT_FALSE(root || lost);
  // The child sat one unit ahead of a parent scaled by 2 and turned towards +x: 1 + 2 = 3.
  // Detaching keeps that world pose, so the scale of 2 becomes its own.
  EXPECT_LT(Distance(spared->Position(), Vec3(3, 0, 0)), 1e-5F);
  EXPECT_EQ(spared->LocalScale(), Vec3(2));

  Destroy(spared, 0.5F);
  EXPECT_NEAR(support::StepUntil([spared] { return !spared; }), 0.5, 0.02);
}

TEST(Scene, AComponentMayDestroyItselfAtOnceOrThrowAndTheFrameGoesOn) {
  for (const char* label : {"a", "b", "c"})
    Build(fmt::format("{{name: Thing, components: {{Witness: {{label: {}}}}}}}", label));
  // The component is used again after its object is destroyed, so it has to stay usable until its
  // hook returns.
  Witness::reactions["a frame"] = [](Witness& self) {
    DestroyImmediately(self.Owner());
    self.Note("goes on");
  };
  // Nothing was assigned to other, so this throws. The error is logged under the object and
  // component, and c still gets both of its frames.
  Witness::reactions["b frame"] = [](Witness& self) { self.other->SetActive(false); };
  support::ExpectError("Thing (Witness): used an empty reference to engine::SceneObject");
  Step(2);
  EXPECT_EQ(Count("a goes on"), 1);
  EXPECT_EQ(Count("c frame"), 2);
}

TEST(Scene, AClonePointsIntoItselfAndHasBindingsButNoListeners) {
  const Ref<SceneObject> outside = SceneObject::Create("Outside");
  const auto original = Build<Witness>(R"(
components: {Witness: {label: a, other: ./Child, onPing: {target: ./Child, call: Hear}}}
children: [{name: Child, components: {Witness: {label: child}}}, {name: Off}])");
  // Added by code, unlike the authored binding to Hear, so the clone must not have it.
  original->onPing.Add([](int) { calls.emplace_back("listener"); });
  original->other->GetComponent<Witness>()->other = outside;
  original->Owner()->AddComponent<EarlyWitness>()->label = "added";
  original->Owner()->Find("Off")->SetActive(false);

  const Ref<Witness> clone = Instantiate(original, Vec3(1, 2, 3), kIdentity);
  const auto child = clone->other->GetComponent<Witness>();
  // The new label tells the clone's child from the original's: had the binding kept its old
  // target, "child hears 4" would be logged.
  child->label = "twin";
  TakeCalls();
  clone->onPing.Invoke(4);

  EXPECT_THAT(calls, ElementsAre("twin hears 4"));
  // Only references into the copied tree are redirected; one that points outside stays as it is.
  EXPECT_EQ(child->other, outside);
  EXPECT_EQ(child->Position(), Vec3(1, 2, 3));
  EXPECT_EQ(clone->Owner()->GetComponent<EarlyWitness>()->label, "added");
  EXPECT_FALSE(clone->Owner()->Find("Off")->IsActiveSelf());
}

TEST(Scene, RemovingAllListenersKeepsTheAuthoredBindingsAndTheirArguments) {
  const auto witness = Build<Witness>(R"(
components: {Witness: {label: a, onPing: [{target: ./Child, call: Hear, with: 7}, {target: ./Child, call: Hear}]}}
children: [{name: Child, components: {Witness: {label: child}}}])");
  witness->onPing.Add([](int) { calls.emplace_back("listener"); });
  witness->onPing.RemoveAll();
  TakeCalls();
  witness->onPing.Invoke(4);
  // An argument authored with the binding replaces the invoked one, so the first hears 7; the
  // second has none and hears 4.
  EXPECT_THAT(TakeCalls(), ElementsAre("child hears 7", "child hears 4"));
  EXPECT_TRUE(witness->onPing.HasListeners());

  Destroy(witness->Owner()->Child(0));
  Step();
  TakeCalls();
  EXPECT_FALSE(witness->onPing.HasListeners()) << "a binding whose target is gone listens no more";
  witness->onPing.Invoke(5);
  EXPECT_THAT(calls, IsEmpty());
}

TEST(Scene, LookUpsGoSelfFirstThenDepthFirstAndNewChildrenComeLast) {
  const Ref<SceneObject> root = Build(R"(
components: {Witness: {label: r}}
children:
  - {name: A, active: false, components: {Witness: {label: a}}, children: [{components: {Witness: {label: a1}}}]}
  - {name: B, components: {EarlyWitness: {label: b}}, children: [{name: B1, components: {Witness: {label: b1}}}]})");
  const auto labels = [](const std::vector<Ref<Witness>>& found) {
    std::vector<std::string> names;
    names.reserve(found.size());
    for (const Ref<Witness>& witness : found) names.push_back(witness->label);
    return names;
  };
  // A is inactive, which also leaves out a1 below it. The order is that of the tree, so the early
  // component gets no precedence here.
  EXPECT_THAT(labels(root->GetComponentsInChildren<Witness>()), ElementsAre("r", "b", "b1"));
  EXPECT_THAT(labels(root->GetComponentsInChildren<Witness>(Inactive::kInclude)),
              ElementsAre("r", "a", "a1", "b", "b1"));
  EXPECT_THAT(labels(Scene::FindAll<Witness>()), ElementsAre("r", "b", "b1"));
  EXPECT_EQ(root->Find("A")->GetComponentInChildren<Witness>()->label, "a") << "the object itself, active or not";
  // Going upwards, inactive objects count without being asked for.
  EXPECT_THAT(labels(root->Find("A")->Child(0)->GetComponentsInParent<Witness>()), ElementsAre("a1", "a", "r"));
  EXPECT_EQ(root->Find("B/B1")->GetComponentInParent<EarlyWitness>()->label, "b");

  // The turned and scaled parent makes this a real test: keeping the world pose needs a new local
  // one.
  root->SetEulerAngles({0, 90, 0});
  root->SetLocalScale(Vec3(2));
  const Ref<SceneObject> late = SceneObject::Create("Late");
  late->SetPosition({5, 6, 7});
  late->AddComponent<Witness>()->label = "late";
  late->SetParent(root);
  EXPECT_THAT(labels(root->GetComponentsInChildren<Witness>()), ElementsAre("r", "b", "b1", "late"));
  EXPECT_EQ(late->SiblingIndex(), 2);
  EXPECT_LT(Distance(late->Position(), Vec3(5, 6, 7)), 1e-5F) << "reparenting keeps the pose";
}

TEST(Scene, MessagesReachDisabledComponentsOfActiveObjects) {
  const Ref<SceneObject> root = Build(R"(
components: {Witness: {label: a, enabled: false}, EarlyWitness: {label: b}}
children: [{components: {Witness: {label: child}}}])");
  TakeCalls();
  root->Child(0)->SendUpwards("Hear", 1);
  root->Send("Unheard");
  root->SetActive(false);
  root->Send("Hear", 2);
  // The upward message reaches the child first, then both components of the root as authored, even
  // the disabled one. Nobody knows "Unheard", which is no error. Deactivation skips a, which was
  // already disabled, and the last message finds no receiver.
  EXPECT_THAT(calls, ElementsAre("child hears 1", "a hears 1", "b hears 1", "b disabled", "child disabled"));
}

TEST(Scene, TurningEveryFrameDoesNotDrift) {
  const Ref<SceneObject> object = SceneObject::Create("Camera");
  object->SetEulerAngles({80, 0, 0});
  // 36,000 steps of 0.25 make 9,000 degrees, 25 whole turns, so the yaw must come back to exactly
  // 0. Angles read back from a quaternion each time would gather rounding errors.
  for (int i = 0; i < 36'000; ++i) object->SetEulerAngles(object->EulerAngles() + Vec3(0, 0.25F, 0));
  EXPECT_EQ(object->EulerAngles(), Vec3(80, 0, 0));
}

TEST(Routine, OutlivesDisablingButNotDeactivationAndStandsStillWithTime) {
  const auto witness = Build<Witness>("components: {Witness: {label: a}}");
  const RoutineHandle routine = witness->StartRoutine(witness->Tick(0.25F));
  EXPECT_EQ(Count("a tick"), 1) << "it runs to its first wait at once";

  witness->SetEnabled(false);
  support::StepSeconds(0.6F);
  // After the tick at the start come those at 0.25 and 0.5 s, although the component is disabled.
  EXPECT_EQ(Count("a tick"), 3);

  Time::SetScale(0);
  support::StepSeconds(1);
  EXPECT_EQ(Count("a tick"), 3);

  Time::SetScale(1);
  // The fourth tick deactivates its own object, which ends the routine for good; an inactive
  // object cannot start a new one either.
  Witness::reactions["a tick"] = [](Witness& self) { self.Owner()->SetActive(false); };
  support::StepSeconds(1);
  EXPECT_EQ(Count("a tick"), 4);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_FALSE(witness->StartRoutine(witness->Tick(1)).IsRunning());
}

TEST(Routine, DiesWithItsObjectAlsoFromInsideAndStopsByHandleOrAll) {
  const auto doomed = Build<Witness>("components: {Witness: {label: a}}");
  const RoutineHandle outlived = doomed->StartRoutine(doomed->Tick(0.1F));
  Destroy(doomed->Owner());
  Step();
  EXPECT_FALSE(outlived.IsRunning());

  const auto suicidal = Build<Witness>("components: {Witness: {label: b}}");
  Witness::reactions["b tick"] = [](Witness& self) {
    // The first tick comes from within StartRoutine. Waiting for the second makes the object die
    // while the routine is being resumed by a frame.
    if (Count("b tick") == 2) DestroyImmediately(self.Owner());
  };
  const RoutineHandle ended = suicidal->StartRoutine(suicidal->Tick(0.1F));
  support::StepSeconds(1);
  EXPECT_EQ(Count("b tick"), 2);
  EXPECT_FALSE(ended.IsRunning());

  const auto witness = Build<Witness>("components: {Witness: {label: c}}");
  const RoutineHandle first = witness->StartRoutine(witness->Tick(0.1F));
  const RoutineHandle second = witness->StartRoutine(witness->Tick(0.1F));
  // A handle to a finished routine and an empty handle are both ignored, and stopping one routine
  // leaves its twin running.
  witness->StopRoutine(ended);
  witness->StopRoutine({});
  witness->StopRoutine(first);
  EXPECT_TRUE(!first.IsRunning() && second.IsRunning());
  witness->StopAllRoutines();
  EXPECT_FALSE(second.IsRunning());
  support::StepSeconds(0.5F);
  EXPECT_EQ(Count("c tick"), 2) << "each ran only to its first wait";
}

// The parameters are taken by value because a coroutine keeps its own copies across the wait; a
// reference could dangle by then.
template <class Awaited>
Routine AwaitOne(Ref<Witness> witness, Awaited wait) {
  co_await wait;
  witness->Note("resumed");
}

bool Always() { return true; }

TEST(Routine, AtTimeScaleZeroFrameAndRealWaitsEndButTimedAndPhysicsOnesDoNot) {
  struct Case {
    std::string wait;
    // The waits have different types, so each case holds a plain function that builds its routine.
    Routine (*start)(Ref<Witness>);
    bool ends;
  };
  const std::vector<Case> cases = {
      {"frame", [](Ref<Witness> w) { return AwaitOne(w, NextFrame()); }, true},
      {"until", [](Ref<Witness> w) { return AwaitOne(w, Until(Always)); }, true},
      {"real", [](Ref<Witness> w) { return AwaitOne(w, RealSeconds(0.1F)); }, true},
      {"end", [](Ref<Witness> w) { return AwaitOne(w, EndOfFrame()); }, true},
      {"seconds", [](Ref<Witness> w) { return AwaitOne(w, Seconds(0.1F)); }, false},
      {"physics", [](Ref<Witness> w) { return AwaitOne(w, NextPhysicsStep()); }, false},
  };
  Time::SetScale(0);
  for (const Case& test : cases) {
    const auto witness = Build<Witness>("components: {Witness: {label: " + test.wait + "}}");
    const RoutineHandle routine = witness->StartRoutine(test.start(witness));
    EXPECT_TRUE(routine.IsRunning()) << test.wait << ": a wait ends in a later frame at the earliest";
    support::StepSeconds(0.5F);
    EXPECT_EQ(Count(test.wait + " resumed"), test.ends ? 1 : 0) << test.wait;
    EXPECT_EQ(routine.IsRunning(), !test.ends) << test.wait;
    EXPECT_EQ(Count(test.wait + " first"), 1) << "first-frame hooks go on with time standing still";
    EXPECT_GT(Count(test.wait + " frame"), 20) << "so do frame hooks";
  }
  EXPECT_EQ(Time::Delta(), 0);
}

Routine FailSoon(std::string why) {
  // Even a wait of zero ends in a later frame, so the failure comes after StartRoutine has
  // returned.
  co_await Seconds(0);
  throw Error(why);
}

Routine AwaitAnother(Ref<Witness> witness) {
  // The exception comes out of this await in the caller, which therefore ends as well. The text
  // must survive the failed routine that held it.
  co_await FailSoon("a reason long enough to live on the heap");
  witness->Note("unreachable");
}

TEST(Routine, AFailureInAnAwaitedRoutineEndsItsCallerNextFrame) {
  const auto witness = Build<Witness>("components: {Witness: {label: a}}");
  const RoutineHandle routine = witness->StartRoutine(AwaitAnother(witness));
  EXPECT_TRUE(routine.IsRunning());
  support::ExpectError("a reason long enough");
  Step();
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(Count("a unreachable"), 0);
}

}  // namespace
}  // namespace engine
