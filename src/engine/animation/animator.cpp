/*
 * Plays machines on figures, one pass a frame. `UpdateAll` goes through the listed animators; each
 * advances its `Run`, keeps the base layer's root motion, writes the pose, then delivers the
 * queued notices and finally moves the root. Hooks and cues thus run after the layers are done,
 * when the pose is complete. The `Run` holds the parameter values that its layers share; `Running`
 * creates it on first need, and `SetMachine` throws it away.
 */
#include "engine/animation/animator.h"

#include <utility>

#include "engine/animation/layer_player.h"
#include "engine/animation/root_motion_listener.h"
#include "engine/animation/skeleton.h"
#include "engine/core/time.h"
#include "engine/reflect/type.h"

namespace engine {
namespace {

using animation::LayerPlayer;
using animation::Notice;
using animation::ParameterKind;

/// Those that are enabled, in the order they became so, and those disabled since the last pass.
std::vector<Ref<Animator>> listed_animators;

// A notice carries either a cue, sent to the animator's object as a method call with one argument,
// or a hook with the member function to call on it. An asset takes precedence over a literal as
// the argument.
void Deliver(const Notice& notice, Animator& animator) {
  if (notice.cue) {
    const AnimationClip::Cue& cue = *notice.cue;
    animator.Owner()->Send(cue.method, cue.asset ? Argument(cue.asset) : Argument(cue.literal));
  } else if (notice.hook) {
    (*notice.hook.*notice.call)(animator, notice.state);
  }
}

}  // namespace

/// One machine, playing on one figure.
struct Animator::Run {
  // The values must be filled before the layers are made, because a `LayerPlayer` enters its first
  // state at once and reads them for speeds and blends. The players keep pointers to `playback`,
  // so a `Run` must stay where it was built.
  Run(const animation::StateGraph& played, animation::Rig rig) : graph(played), playback{std::move(rig)} {
    for (const animation::Parameter& parameter : graph.parameters) playback.values.push_back(parameter.initial);
    for (const animation::Layer& layer : graph.layers) layers.emplace_back(layer, playback);
  }

  void Rewind(bool keep_parameters) {
    for (size_t i = 0; i < graph.parameters.size(); ++i) {
      const animation::Parameter& parameter = graph.parameters[i];
      // Triggers are reset even when the parameters are kept, so one set before the rewind does
      // not fire after it.
      if (!keep_parameters || parameter.kind == ParameterKind::kTrigger) playback.values[i] = parameter.initial;
    }
    for (size_t i = 0; i < layers.size(); ++i) layers[i].Play(graph.layers[i].states.front().name, 0);
  }

  /// Answers the base layer's root motion.
  Vec4 Advance(float seconds) {
    const Vec4 motion = layers.front().Advance(seconds);
    for (size_t i = 1; i < layers.size(); ++i) layers[i].Advance(seconds);
    // Cleared only when all layers have advanced, so that one trigger can set off a transition in
    // several layers in the same pass.
    for (const int trigger : playback.used_triggers) playback.values[trigger] = 0;
    playback.used_triggers.clear();
    return motion;
  }

  void Show() {
    playback.rig.Clear();
    for (LayerPlayer& layer : layers) layer.Pose();
    playback.rig.Write();
  }

  /// Leaves the figure at rest, and answers the calls that are still owed.
  std::vector<Notice> End() {
    // Stopping queues the exits behind the notices that still wait. It also empties the layers,
    // and `Advance` needs a playing state, so the `Run` is to be dropped after this.
    for (LayerPlayer& layer : layers) layer.Stop();
    playback.rig.Clear();
    playback.rig.Write();
    return std::move(playback.notices);
  }

  LayerPlayer* Layer(int index) { return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr; }

  const animation::StateGraph& graph;
  animation::Playback playback;
  std::vector<LayerPlayer> layers;
};

ENGINE_REGISTER(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Type<Animator>& type) {
  type.Field("machine", &Animator::machine_);
  type.Field("overrides", &Animator::overrides_);
  type.Field("speed", &Animator::speed);
  type.Field("unscaled_time", &Animator::unscaled_time);
  type.Field("apply_root_motion", &Animator::apply_root_motion);
  type.Field("rest_pose", &Animator::rest_pose_);
  type.Method(
      "SetTrigger", +[](Animator& animator, const std::string& name) { animator.SetTrigger(name); });
  type.Method(
      "Play", +[](Animator& animator, const std::string& state) { animator.Play(state); });
}

// Disabled animators leave the list here and not in `OnDisabled`, so the loop below never has
// entries removed under it. An animator that is enabled during the loop is appended, and still
// gets its update in this pass.
void Animator::UpdateAll() {
  std::erase_if(listed_animators, [](Ref<Animator> animator) {
    if (animator) animator->listed_ = animator->IsActiveAndEnabled();
    return !animator || !animator->listed_;
  });
  // By index: hooks and events may enable further animators.
  for (size_t i = 0; i < listed_animators.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Animator* animator = listed_animators[i].Get();
    // Asked again, because a hook of an earlier animator may have disabled or destroyed this one
    // since the list was pruned.
    if (animator && animator->IsActiveAndEnabled()) animator->Update();
  }
}

void Animator::SetMachine(Ref<AnimationMachine> machine, ClipOverrides overrides) {
  const std::vector<Notice> owed = run_ ? run_->End() : std::vector<Notice>();
  run_.reset();
  machine_ = machine;
  overrides_ = std::move(overrides);
  if (!Running()) return;
  // The old machine's exits go before the enters that the new `Run` has queued while it was built.
  // All of them are delivered in the next pass.
  run_->playback.notices.insert(run_->playback.notices.begin(), owed.begin(), owed.end());
  run_->Show();
}

void Animator::SetFloat(Name name, float value) {
  if (float* parameter = FindValue(name)) *parameter = value;
}

void Animator::SetFloat(Name name, float value, float damp_time, float delta_time) {
  float* parameter = FindValue(name);
  // The exponential makes the result independent of the frame rate. With a `damp_time` of 0.1, one
  // step of 0.1 s leaves exp(-1), or 37%, of the distance; two steps of 0.05 s leave 61% of 61%,
  // which is 37% again.
  if (parameter) *parameter = damp_time > 0 ? Lerp(value, *parameter, std::exp(-delta_time / damp_time)) : value;
}

float Animator::GetFloat(Name name) {
  const float* parameter = FindValue(name);
  return parameter ? *parameter : 0;
}

void Animator::Play(Name state, int layer, float normalized_time) {
  LayerPlayer* player = Running() ? run_->Layer(layer) : nullptr;
  if (player && player->Play(state, normalized_time)) run_->Show();
}

void Animator::Restart() {
  if (!Running()) return;
  run_->Rewind(false);
  run_->Show();
}

StateInfo Animator::CurrentState(int layer) {
  const LayerPlayer* player = Running() ? run_->Layer(layer) : nullptr;
  return player ? player->Current() : StateInfo();
}

Ref<SceneObject> Animator::Bone(std::string_view name) const {
  BuildSkeletons();
  return Owner()->FindDescendant(name);
}

void Animator::OnEnabled() {
  // `listed_` stays true after disabling until the next `UpdateAll`, so switching off and on
  // within a frame does not list the animator twice.
  if (!std::exchange(listed_, true)) listed_animators.emplace_back(this);
  // Gathered only here: a listener added later is not called until the animator is enabled again.
  root_listeners_ = GetComponents<RootMotionListener>();
}

// Zeroes the root motion, so that nobody reads a stale velocity. The state machine rewinds only
// when the whole object went inactive; with just the component disabled it stays where it was and
// carries on later.
void Animator::OnDisabled() {
  TakeRootMotion({}, 0);
  if (run_ && !Owner()->IsActive()) run_->Rewind(true);
}

// Parameter access goes through here too, which is why values can be set before the first pass. A
// graph without layers gives no `Run`, so the code in `Run` may rely on a first layer.
Animator::Run* Animator::Running() {
  if (!run_ && machine_ && !machine_->Graph().layers.empty()) {
    BuildSkeletons();
    run_ = std::make_unique<Run>(machine_->Graph(), animation::Rig(*Owner(), *machine_, overrides_, rest_pose_));
  }
  return run_.get();
}

// The pointer leads into the current `Run` and dies with it, so callers use it at once and do not
// keep it.
float* Animator::FindValue(Name name) {
  const int index = Running() ? animation::FindParameter(run_->graph.parameters, name) : animation::kNoIndex;
  return index == animation::kNoIndex ? nullptr : &run_->playback.values[index];
}

void Animator::BuildSkeletons() const {
  for (const Ref<Skeleton> skeleton : GetComponentsInChildren<Skeleton>(Inactive::kInclude)) skeleton->Build();
}

void Animator::Update() {
  if (!Running()) return;
  const float seconds = unscaled_time ? Time::UnscaledDelta() : Time::Delta();
  // The layers get time scaled by `speed`, but the velocity is taken over the unscaled step. A
  // walk of 1 unit a second at speed 2 covers 0.04 in 0.02 s, which gives a velocity of 2.
  TakeRootMotion(run_->Advance(seconds * speed), seconds);
  run_->Show();

  // A hook or cue may destroy this animator, so `self` is checked before any member is touched
  // again.
  const Ref<Animator> self = this;
  SendNotices();
  if (self) MoveRoot();
}

void Animator::TakeRootMotion(Vec4 motion, float seconds) {
  // Most figures have none, and asking for the world pose is the dearest part of their pass.
  delta_position_ = Vec3(motion) == kZero ? kZero : Owner()->VectorToWorld(motion);
  // The fourth component is the turn about the vertical axis, as an angle.
  delta_rotation_ = motion.w == 0 ? kIdentity : Euler(0, motion.w, 0);
  velocity_ = seconds > 0 ? delta_position_ / seconds : kZero;
}

void Animator::MoveRoot() {
  if (apply_root_motion && root_listeners_.empty()) {
    // Normalized, or rounding errors would add up over many passes and distort the rotation.
    Owner()->SetPose(Position() + delta_position_, glm::normalize(Rotation() * delta_rotation_));
  }
  const Ref<Animator> self = this;
  for (size_t i = 0; self && i < root_listeners_.size(); ++i) {
    if (root_listeners_[i]) Guarded(*this, [&] { root_listeners_[i]->OnRootMotion(*this); });
  }
}

void Animator::SendNotices() {
  const Ref<Animator> self = this;
  // The list is taken out first. A hook that calls `Play` or `SetMachine` queues new notices,
  // which would upset the iteration; they wait for the next pass instead.
  for (const Notice& notice : std::exchange(run_->playback.notices, {})) {
    if (!self) return;
    Guarded(*this, [&] { Deliver(notice, *this); });
  }
}

}  // namespace engine
