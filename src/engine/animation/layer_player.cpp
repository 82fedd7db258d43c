/*
 * Plays one layer. The last entry of `playing_` is the current state, and those before it are
 * fading out; from the constructor until `Stop` there is at least one. `Advance` picks a
 * transition, moves the times on and collects root motion, and `Pose` mixes the clips at those
 * times. Time counts in lengths of the state, so 1 is one run through and a rate is lengths a
 * second. Hooks and cues are queued in the `Playback` that all layers share, not called from here.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>

#include "engine/animation/blend.h"

namespace engine::animation {
namespace {

constexpr float kLeastWeight = 0.001F;
/// A state that ends by itself gives at most this part of its length to the fade, so that short clips are seen.
constexpr float kLongestEnding = 0.25F;

}  // namespace

LayerPlayer::LayerPlayer(const Layer& layer, Playback& playback) : layer_(&layer), playback_(&playback) {
  Enter(layer.states.front(), 0);
}

bool LayerPlayer::Play(Name state, float time) {
  const auto found = std::ranges::find(layer_->states, state, &State::name);
  // Checked before `Stop`, so an unknown name leaves the layer playing as it was.
  if (found == layer_->states.end()) return false;
  Stop();
  Enter(*found, 0, time);
  return true;
}

void LayerPlayer::Stop() {
  for (Playing& playing : playing_) Exit(playing);
  playing_.clear();
}

Vec4 LayerPlayer::Advance(float seconds) {
  ChooseTransition();
  fade_elapsed_ += seconds;
  // A fade of 0 ends here in the same pass. The state that was left gets its exit now, when it can
  // no longer be seen.
  if (fade_elapsed_ >= fade_length_) {
    std::for_each(playing_.begin(), playing_.end() - 1, [&](Playing& faded) { Exit(faded); });
    playing_.erase(playing_.begin(), playing_.end() - 1);
  }

  Vec4 motion;
  for (Playing& playing : playing_) {
    Weigh(playing);
    const double since = playing.time;
    playing.time += playing.rate * seconds;
    motion += RootMotion(playing, since) * WeightOf(playing);
    // A state that has exited still adds its pose and root motion while it fades, but sends no
    // updates or cues.
    if (playing.exited) continue;
    if (playing.sends_cues) SendCues(playing, since);
    Notify(playing, &StateHook::OnStateUpdate);
  }
  return motion;
}

void LayerPlayer::Pose() {
  for (const Playing& playing : playing_) {
    const float weight = WeightOf(playing);
    for (const WeightedClip& clip : playing.clips) playback_->rig.Mix(clip.slot, playing.time, clip.weight * weight);
  }
  playback_->rig.ApplyLayer(*layer_, Clamp01(layer_->weight.Of(playback_->values)));
}

// Takes one way out at most: first those from any state, unless the current state is final, then
// its own, then the successor. With a rate of 0 or less the end is not reached, so the successor
// is left out.
void LayerPlayer::ChooseTransition() {
  const Playing& current = playing_.back();
  if (!current.state->is_final) {
    for (const Transition& transition : layer_->from_any_state) {
      if (TakeTransition(transition, true)) return;
    }
  }
  for (const Transition& transition : current.state->transitions) {
    if (TakeTransition(transition, false)) return;
  }
  if (current.state->successor == kNoIndex || current.rate <= 0) return;

  const State& successor = layer_->states[current.state->successor];
  // A clip of 2 s has rate 0.5, so a fade of 0.15 s stays and starts at time 0.925. A clip of 0.4
  // s has rate 2.5, which cuts the fade to 0.1 s, starting at time 0.75.
  const float fade = std::min(successor.fade, kLongestEnding / current.rate);
  if (current.time + fade * current.rate >= 1) Enter(successor, fade);
}

bool LayerPlayer::TakeTransition(const Transition& transition, bool from_any_state) {
  Playing& current = playing_.back();
  if (current.time < transition.after) return false;
  const Condition::Alternative* match = transition.condition.Match(playback_->values);
  if (!match) return false;

  bool triggered = false;
  for (const Condition::Comparison& comparison : *match) {
    if (!comparison.uses_trigger) continue;
    playback_->used_triggers.push_back(comparison.parameter);
    triggered = true;
  }
  const State& target = layer_->states[transition.target];
  // A condition such as "Move" may hold for many passes and would enter its own state again in
  // each. Only a trigger can restart the current state, and only if that state allows it.
  if (from_any_state && &target == current.state && !(triggered && target.restarts)) return false;

  // Must come before `Enter`, which may move the storage that `current` refers to. A state that
  // ends into its successor does not pass here, so its last cues still go out during the fade.
  current.sends_cues = false;
  Enter(target, transition.fade);
  return true;
}

void LayerPlayer::Enter(const State& state, float fade, float time) {
  // Only the state just left outlives the new one's enter. An older one, or the same one, would undo it with its exit.
  for (Playing& playing : playing_) {
    // Freezes each weight before the fade is reset below. When C interrupts a fade from A to B
    // halfway, A and B both keep a share of 0.5 and sink together as C rises, so the pose does not
    // jump.
    playing.share = WeightOf(playing);
    if (&playing != &playing_.back() || playing.state == &state) Exit(playing);
  }
  std::erase_if(playing_, [](const Playing& playing) { return playing.exited && playing.share < kLeastWeight; });

  fade_length_ = fade;
  fade_elapsed_ = 0;
  Playing& entered = playing_.emplace_back(Playing{.state = &state, .time = time});
  // Weighed at once, so that `Pose` can show the state before the next `Advance`.
  Weigh(entered);
  Notify(entered, &StateHook::OnStateEnter);
}

void LayerPlayer::Exit(Playing& playing) {
  if (!playing.exited) Notify(playing, &StateHook::OnStateExit);
  playing.exited = true;
}

void LayerPlayer::Notify(const Playing& playing, void (StateHook::*call)(Animator&, const StateInfo&)) {
  for (const Ref<StateHook> hook : playing.state->hooks) playback_->notices.push_back({hook, call, InfoOf(playing)});
}

StateInfo LayerPlayer::InfoOf(const Playing& playing) const {
  return {playing.state->name, playing.state->id, layer_->index, static_cast<float>(playing.time)};
}

float LayerPlayer::WeightOf(const Playing& playing) const {
  // The comparison also keeps a fade of 0 from being divided by.
  const float newest = fade_elapsed_ < fade_length_ ? SmoothStep(0, 1, fade_elapsed_ / fade_length_) : 1;
  return &playing == &playing_.back() ? newest : playing.share * (1 - newest);
}

void LayerPlayer::Weigh(Playing& playing) const {
  playing.clips.clear();
  Gather(playing.state->motion, 1, playing.clips);
  // Rates are blended rather than lengths, or a long idle would slow down the walk that it is mixed with.
  float rate = 0;
  float total = 0;
  for (const WeightedClip& clip : playing.clips) {
    // Clips of 1 s and 4 s at half weight each give 0.5 / 1 + 0.5 / 4 = 0.625 lengths a second.
    // Averaging the lengths to 2.5 s would give only 0.4.
    rate += clip.weight / playback_->rig.Slot(clip.slot).clip->Length();
    total += clip.weight;
  }
  // Dividing by the total makes up for blend points left out as too light. Without clips, time
  // counts in seconds, scaled by the state's speed.
  playing.rate = (total > 0 ? rate / total : 1) * playing.state->speed.Of(playback_->values);
}

void LayerPlayer::Gather(const Motion& motion, float weight, std::vector<WeightedClip>& clips) const {
  if (motion.slot != kNoIndex) clips.push_back({motion.slot, weight});
  if (motion.children.empty()) return;

  // A blend by one parameter reads 0 for the second, which matches the y that `GraphBuilder` gives
  // its points.
  const auto value_of = [&](int parameter) { return parameter == kNoIndex ? 0 : playback_->values[parameter]; };
  std::array<float, kMaxBlendPoints> weights;
  BlendWeights(motion.points, {value_of(motion.parameters[0]), value_of(motion.parameters[1])}, weights);
  for (size_t i = 0; i < motion.children.size(); ++i) {
    if (weights[i] >= kLeastWeight) Gather(motion.children[i], weight * weights[i], clips);
  }
}

Vec4 LayerPlayer::RootMotion(const Playing& playing, double since) const {
  Vec4 motion;
  for (const WeightedClip& weighted : playing.clips) {
    const ClipSlot& slot = playback_->rig.Slot(weighted.slot);
    Vec4 step = slot.clip->RootMotion(since, playing.time);
    // A loop keeps its own speed at the blend's shared rate, so that speeds blend as the weights do.
    const float own_rate = playing.state->speed.Of(playback_->values) / slot.clip->Length();
    // With those clips of 1 s and 4 s, the shared rate is 0.625. The short one has a rate of its
    // own of 1, so its step is multiplied by 1.6, and the long one's by 0.25 / 0.625 = 0.4.
    if (slot.clip->Loops() && playing.rate != 0) step *= own_rate / playing.rate;
    motion += (slot.mirrored ? step * Vec4(-1, 1, 1, -1) : step) * weighted.weight;
  }
  return motion;
}

void LayerPlayer::SendCues(const Playing& playing, double since) {
  if (playing.clips.empty()) return;
  // Only the heaviest clip sends cues, or a blend of two would send those of both.
  const int heaviest = std::ranges::max(playing.clips, {}, &WeightedClip::weight).slot;
  const AnimationClip& clip = *playback_->rig.Slot(heaviest).clip;
  for (const AnimationClip::Cue& cue : clip.Cues()) {
    // Finds a loop's first cue at or after `since`: for a cue at 0.25 and a pass from 2.2 to 2.3,
    // ceil(1.95) + 0.25 = 2.25, so it is sent. The start counts and the end does not, so a cue on
    // the border of two passes goes out once.
    const double due = clip.Loops() ? std::ceil(since - cue.time) + cue.time : cue.time;
    if (since <= due && due < playing.time) playback_->notices.push_back({.cue = &cue});
  }
}

}  // namespace engine::animation
