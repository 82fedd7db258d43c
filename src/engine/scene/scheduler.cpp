/*
 * Runs the components' hooks from queues that are kept by phase and by the order of the
 * component's type. A component that has not started waits in a list until RunFirstFrames starts
 * it and joins it to the queues; one that has started joins at once. Its schedule_slots_ hold its
 * place in each queue plus one, with 0 for none, so that leaving needs no search. Leaving blanks
 * the place, and the queue is packed before its next run.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <map>

#include "engine/core/immortal.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/component.h"

namespace engine {

/// The components of one order that have one hook. Leaving makes a gap, so that it is safe during a run.
struct Scheduler::Queue {
  using ByOrder = std::map<int, Queue>;

  static ByOrder& Of(int phase) {
    static Immortal<std::array<ByOrder, Component::kPhaseCount>> queues;
    return (*queues)[phase];
  }

  // Keeps the sequence and renumbers the slots: of A, null, C the last moves from slot 3 to 2. It
  // must not run while the queue is being walked by index.
  void CloseGaps(int phase) {
    if (!has_gaps) return;
    std::erase(components, nullptr);
    for (size_t i = 0; i < components.size(); ++i) components[i]->schedule_slots_[phase] = static_cast<uint32_t>(i + 1);
    has_gaps = false;
  }

  std::vector<Component*> components;
  bool has_gaps = false;
};

namespace {

std::vector<Ref<Component>> awaiting_first_frame;

}  // namespace

Scheduler::Queue& Scheduler::QueueOf(const Component& component, int phase) {
  return Queue::Of(phase)[component.type_->Order()];
}

void Scheduler::Add(Component& component) {
  if (component.started_) {
    Join(component);
  } else {
    awaiting_first_frame.emplace_back(&component);
  }
}

void Scheduler::Join(Component& component) {
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    if (component.absent_phases_ & (1 << phase)) continue;
    std::vector<Component*>& components = QueueOf(component, phase).components;
    components.push_back(&component);
    component.schedule_slots_[phase] = static_cast<uint32_t>(components.size());
  }
}

void Scheduler::Remove(Component& component) {
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) Leave(component, phase);
}

void Scheduler::Leave(Component& component, int phase) {
  // Zeroing the slot makes leaving twice harmless.
  const uint32_t slot = std::exchange(component.schedule_slots_[phase], 0);
  if (slot == 0) return;
  Queue& queue = QueueOf(component, phase);
  queue.components[slot - 1] = nullptr;
  queue.has_gaps = true;
}

void Scheduler::NoteAbsent(Component& component, Phase phase) {
  component.absent_phases_ |= 1 << phase;
  Leave(component, phase);
}

void Scheduler::RunFirstFrames() {
  while (!awaiting_first_frame.empty()) {
    // Taken out whole, because a hook may add components while the batch is walked; the outer loop
    // picks those up.
    std::vector<Ref<Component>> batch = std::exchange(awaiting_first_frame, {});
    std::ranges::stable_sort(batch, {},
                             [](Ref<Component> component) { return component ? component->type_->Order() : 0; });
    for (const Ref<Component> entry : batch) {
      Component* component = entry.Get();
      // Passes over a component that was stopped before its turn, or that is listed twice and
      // already started.
      if (!component || !component->running_ || component->started_) continue;
      component->started_ = true;
      // Joined before the hook, so that a Remove made during it finds the slots to clear.
      Join(*component);
      Guarded(*component, [component] { component->OnFirstFrame(); });
    }
  }
}

template <Scheduler::Phase kPhase>
void Scheduler::RunQueues() {
  for (auto& [order, queue] : Queue::Of(kPhase)) {
    queue.CloseGaps(kPhase);
    // What joins during the run waits for the next one, so that nothing is called twice.
    for (size_t i = 0, count = queue.components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
      // Looked up by index each time, since a joining component may make the vector reallocate.
      Component* component = queue.components[i];
      if (!component) continue;
      Guarded(*component, [component] {
        if constexpr (kPhase == kPhysicsStep) component->OnPhysicsStep();
        if constexpr (kPhase == kFrame) component->OnFrame();
        if constexpr (kPhase == kLateFrame) component->OnLateFrame();
      });
    }
  }
}

void Scheduler::Run(Phase phase) {
  RunFirstFrames();
  switch (phase) {
    case kPhysicsStep: return RunQueues<kPhysicsStep>();
    case kFrame: return RunQueues<kFrame>();
    case kLateFrame: return RunQueues<kLateFrame>();
  }
}

}  // namespace engine
