#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/condition.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class AnimationClip;
class StateHook;
}  // namespace engine

// A state machine as it is played: every name has become an index.
namespace engine::animation {

/// One use of a clip by a state.
struct ClipSlot {
  std::string name;  ///< What overrides call it.
  Ref<AnimationClip> clip;
  bool mirrored = false;
};

/// A clip, a blend of motions, or nothing.
struct Motion {
  int slot = kNoIndex;
  std::array<int, 2> parameters{kNoIndex, kNoIndex};
  std::vector<Vec2> points;
  std::vector<Motion> children;  ///< One at each point.
};

struct Transition {
  int target = 0;
  Condition condition;
  float after = -kInfinity;  ///< Normalised time.
  float fade = 0;            ///< Seconds.
};

struct State {
  Name name;
  int id = 0;
  Motion motion;
  Amount speed;
  std::vector<Transition> transitions;
  int successor = kNoIndex;  ///< Faded into as this state ends.
  float fade = 0;            ///< Seconds, into this state.
  bool restarts = true;
  bool is_final = false;
  std::vector<Ref<StateHook>> hooks;
};

struct Layer {
  int index = 0;
  std::vector<State> states;
  std::vector<Transition> from_any_state;
  std::vector<std::string> mask;
  Amount weight;
  bool additive = false;
};

struct StateGraph {
  Parameters parameters;
  std::vector<ClipSlot> slots;
  std::vector<Layer> layers;
};

}  // namespace engine::animation
