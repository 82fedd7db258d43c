/*
 * Connects a component to what runs it: `Lifecycle` for enabling, `RoutineRunner` for routines and
 * `Scheduler` for the hooks of each frame.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

// The parameters are taken by value because they must live in the coroutine across the wait.
Routine WaitAndCall(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

std::string Component::Path() const { return fmt::format("{} ({})", owner_->Path(), type_->ShortName()); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before creation only the flag changes; `Synchronize` reads it once the object is active.
  if (created_) Lifecycle::Synchronize(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineRunner::Start(*this, std::move(routine)); }

RoutineHandle Component::After(float seconds, std::function<void()> action) {
  return StartRoutine(WaitAndCall(seconds, std::move(action)));
}

void Component::StopRoutine(RoutineHandle routine) { RoutineRunner::Stop(routine); }
void Component::StopAllRoutines() { RoutineRunner::StopAll(*this); }

// These bodies are reached when a subclass has not overridden the hook, and tell the scheduler so.
void Component::OnPhysicsStep() { Scheduler::NoteAbsent(*this, Scheduler::kPhysicsStep); }
void Component::OnFrame() { Scheduler::NoteAbsent(*this, Scheduler::kFrame); }
void Component::OnLateFrame() { Scheduler::NoteAbsent(*this, Scheduler::kLateFrame); }

void ReportFailure(const Component& component) {
  try {
    // Rethrows to learn the type; outside a `catch` this would end the program.
    throw;
  } catch (const std::exception& failure) {
    Log::Error("{}: {}", component.Path(), failure.what());
  }
}

}  // namespace engine
