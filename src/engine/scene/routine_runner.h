#pragma once

#include "engine/scene/routine.h"

namespace engine {

class Component;

/// Keeps the started routines and resumes them, in the order in which they were started.
class RoutineRunner {
 public:
  /// Resumes every routine whose wait for this moment is over.
  static void Run(Wait::Moment moment);

  static RoutineHandle Start(Component& owner, Routine routine);
  static bool IsRunning(RoutineHandle handle);
  static void Stop(RoutineHandle handle);
  static void StopAll(const Component& owner);
  /// Parks the routine that is running.
  static void Suspend(const Wait& wait, std::coroutine_handle<> frame);

 private:
  struct Task;
  struct Tasks;

  static Task* Find(RoutineHandle handle);
  static bool IsDue(const Task& task, Wait::Moment moment);
  static void Resume(Task& task);
  static void End(Task& task);
};

}  // namespace engine
