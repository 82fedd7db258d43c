#pragma once

#include <cstdint>

namespace engine {

class Component;

/// Calls the recurring hooks: by the order of the components' classes, then in the order in which they were enabled.
class Scheduler {
 public:
  enum Phase : uint8_t { kPhysicsStep, kFrame, kLateFrame };

  /// Runs all pending first-frame hooks, also those of objects that they create.
  static void RunFirstFrames();
  /// Runs the pending first-frame hooks and then the phase's own.
  static void Run(Phase phase);

  static void Add(Component& component);
  static void Remove(Component& component);
  /// Called by the hooks that a class does not override, so that they are called only once.
  static void NoteAbsent(Component& component, Phase phase);

 private:
  struct Queue;

  static Queue& QueueOf(const Component& component, int phase);
  static void Join(Component& component);
  static void Leave(Component& component, int phase);
  template <Phase kPhase>
  static void RunQueues();
};

}  // namespace engine
