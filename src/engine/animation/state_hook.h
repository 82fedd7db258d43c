#pragma once

#include "engine/content/asset.h"
#include "engine/core/name.h"

namespace engine {

class Animator;

/// A state of an animator's machine, and how far it has played.
struct StateInfo {
  Name name;
  int id = 0;  ///< Tells the state from every other of its machine; never 0 for a real state.
  int layer = 0;
  float normalized_time = 0;  ///< 1 at the end of the clip or of its first loop, and running on from there.
};

/// Code that content attaches to a state. One hook serves every animator that runs the machine, so it keeps nothing
/// but its authored fields. Hooks are called in the animation pass, after the pose is written.
class StateHook : public Asset {
 public:
  virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/) {}
  /// In every pass from the state's enter to its exit.
  virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*state*/) {}
  /// When the state has faded out, after its successor's enter; also when it is cut short.
  virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) {}
};

}  // namespace engine
