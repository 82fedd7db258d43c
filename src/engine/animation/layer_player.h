#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/rig.h"
#include "engine/animation/state_hook.h"

namespace engine::animation {

/// Game code that is owed a call: a hook, or else a clip's event. Calls wait until the animator has finished its own
/// work, so that they may do anything to it.
struct Notice {
  Ref<StateHook> hook;
  void (StateHook::*call)(Animator&, const StateInfo&) = nullptr;
  StateInfo state;
  const AnimationClip::Cue* cue = nullptr;
};

/// What the layers of one animator share.
struct Playback {
  Rig rig;
  std::vector<float> values;       ///< Of the parameters.
  std::vector<int> used_triggers;  ///< Cleared only after all layers have seen them.
  std::vector<Notice> notices;
};

/// Runs one layer of a machine: takes transitions, fades between states and keeps their time.
class LayerPlayer {
 public:
  LayerPlayer(const Layer& layer, Playback& playback);

  StateInfo Current() const { return InfoOf(playing_.back()); }
  /// Cuts to the state, if the layer has it.
  bool Play(Name state, float time);
  /// Exits every state; only `Play` may follow.
  void Stop();
  /// Takes at most one transition, then lets time pass. Answers the root motion, as `AnimationClip::RootMotion` does.
  Vec4 Advance(float seconds);
  /// Lays this layer over the rig's pose.
  void Pose();

 private:
  struct WeightedClip {
    int slot = 0;
    float weight = 0;
  };

  /// A state that has a part in the pose.
  struct Playing {
    const State* state = nullptr;
    double time = 0;  ///< Normalised.
    float rate = 0;   ///< Normalised time a second.
    float share = 1;  ///< Of the weight that the newest state has not taken yet.
    bool sends_cues = true;
    bool exited = false;
    std::vector<WeightedClip> clips;
  };

  bool TakeTransition(const Transition& transition, bool from_any_state);
  void ChooseTransition();
  void Enter(const State& state, float fade, float time = 0);
  void Exit(Playing& playing);
  void Notify(const Playing& playing, void (StateHook::*call)(Animator&, const StateInfo&));
  StateInfo InfoOf(const Playing& playing) const;
  float WeightOf(const Playing& playing) const;
  void Weigh(Playing& playing) const;
  void Gather(const Motion& motion, float weight, std::vector<WeightedClip>& clips) const;
  Vec4 RootMotion(const Playing& playing, double since) const;
  void SendCues(const Playing& playing, double since);

  const Layer* layer_;
  Playback* playback_;
  std::vector<Playing> playing_;  ///< The newest last.
  float fade_length_ = 0;
  float fade_elapsed_ = 0;
};

}  // namespace engine::animation
