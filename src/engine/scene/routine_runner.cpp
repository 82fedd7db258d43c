/*
 * Starts routines on behalf of components and resumes them once their waits are over. A started
 * routine runs at once up to its first wait; that wait calls Suspend, which parks it in the task
 * marked as running, and Run later picks it up through IsDue and Resume. Ending a task only clears
 * its owner, and Run deletes such tasks after its loop.
 */
#include "engine/scene/routine_runner.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace engine {

/// A started routine. An ended one is only marked, because it may be the one that is running; `Run` frees it.
struct RoutineRunner::Task {
  Task(uint64_t task_id, Component* task_owner, Routine task_routine, std::coroutine_handle<> start)
      : id(task_id), owner(task_owner), routine(std::move(task_routine)), resume_point(start) {}

  uint64_t id;
  Component* owner;  ///< Null once ended.
  Routine routine;
  // The innermost waiting frame, which is not the frame of `routine` while that awaits another
  // routine.
  std::coroutine_handle<> resume_point;
  Wait wait = NextFrame();
  int64_t waiting_since_frame = 0;
};

struct RoutineRunner::Tasks {
  static Tasks& Get() {
    static Immortal<Tasks> tasks;
    return *tasks;
  }

  std::vector<std::unique_ptr<Task>> all;  ///< By id.
  /// Those that have not ended, so that unloading a scene does not search `all` for every component.
  std::unordered_map<const Component*, std::vector<Task*>> by_owner;
  Task* running = nullptr;
  // The first id handed out is 1, so a default handle with id 0 matches no task.
  uint64_t last_id = 0;
};

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  if (!owner.owner_->IsActive() || owner.dying_) return {};
  Tasks& tasks = Tasks::Get();
  // Taken before the move below, which leaves `routine` without its frame.
  const std::coroutine_handle<> start = routine.frame_;
  Task& task = *tasks.all.emplace_back(std::make_unique<Task>(++tasks.last_id, &owner, std::move(routine), start));
  // Registered before the first resume, because the routine may already end or be stopped during
  // it.
  tasks.by_owner[&owner].push_back(&task);
  ++owner.routine_count_;
  Resume(task);
  return {task.id};
}

void RoutineRunner::Resume(Task& task) {
  const Component& owner = *task.owner;
  // A running routine may start another, which runs nested inside it. Restoring the outer task
  // lets the outer routine's next wait reach the right one.
  Task* outer = std::exchange(Tasks::Get().running, &task);
  task.resume_point.resume();
  Tasks::Get().running = outer;
  if (!task.routine.frame_.done()) return;
  // End clears the task's owner, so `owner` was read beforehand. An error kept by the promise is
  // rethrown only after the task has ended.
  End(task);
  Guarded(owner, [&task] { task.routine.await_resume(); });
}

void RoutineRunner::Suspend(const Wait& wait, std::coroutine_handle<> frame) {
  // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): only a routine that Resume is running can wait.
  Task& task = *Tasks::Get().running;
  task.wait = wait;
  task.resume_point = frame;
  task.waiting_since_frame = Time::FrameCount();
}

bool RoutineRunner::IsDue(const Task& task, Wait::Moment moment) {
  const Wait& wait = task.wait;
  if (!task.owner || wait.moment_ != moment) return false;
  if (moment != Wait::Moment::kRoutines) return true;
  // A routine that waits in frame 10 is not due in frame 10 again, even if its deadline has
  // passed; frame 11 is the earliest.
  if (Time::FrameCount() == task.waiting_since_frame) return false;
  if (Time::PreciseNow() < wait.game_deadline_ || Time::PreciseReal() < wait.real_deadline_) return false;
  bool holds = !wait.condition_;
  if (!holds) Guarded(*task.owner, [&] { holds = wait.condition_(); });
  // The condition may itself have stopped this routine, which clears the owner.
  return holds && task.owner;
}

void RoutineRunner::Run(Wait::Moment moment) {
  std::vector<std::unique_ptr<Task>>& all = Tasks::Get().all;
  // Resumed routines may start others and so grow the vector, hence an index and a count fixed
  // beforehand.
  for (size_t i = 0, count = all.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): new ones wait.
    if (IsDue(*all[i], moment)) Resume(*all[i]);
  }
  std::erase_if(all, [](const std::unique_ptr<Task>& task) { return !task->owner; });
}

RoutineRunner::Task* RoutineRunner::Find(RoutineHandle handle) {
  std::vector<std::unique_ptr<Task>>& all = Tasks::Get().all;
  // Ids only grow and erasing keeps the order, so `all` stays sorted for a binary search.
  const auto found = std::ranges::lower_bound(all, handle.id, {}, &Task::id);
  return found != all.end() && (*found)->id == handle.id && (*found)->owner ? found->get() : nullptr;
}

bool RoutineRunner::IsRunning(RoutineHandle handle) { return Find(handle) != nullptr; }

void RoutineRunner::End(Task& task) {
  Component* owner = std::exchange(task.owner, nullptr);
  // A routine stopped while it was running comes here again when it finishes.
  if (!owner) return;
  auto& by_owner = Tasks::Get().by_owner;
  if (--owner->routine_count_ == 0) {
    by_owner.erase(owner);
  } else {
    std::erase(by_owner[owner], &task);
  }
}

void RoutineRunner::Stop(RoutineHandle handle) {
  if (Task* task = Find(handle)) End(*task);
}

void RoutineRunner::StopAll(const Component& owner) {
  while (owner.routine_count_ > 0) End(*Tasks::Get().by_owner[&owner].back());
}

bool RoutineHandle::IsRunning() const { return RoutineRunner::IsRunning(*this); }

void Wait::await_suspend(std::coroutine_handle<> frame) { RoutineRunner::Suspend(*this, frame); }

Seconds::Seconds(float seconds) { game_deadline_ = Time::PreciseNow() + seconds; }

RealSeconds::RealSeconds(float seconds) { real_deadline_ = Time::PreciseReal() + seconds; }

}  // namespace engine
