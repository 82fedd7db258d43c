#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/reflect/enum_info.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Behaviour attached to a scene object. A subclass overrides the hooks that it needs and is called only for those.
/// Every component has the field `enabled` and the method `SetEnabled` in content.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// The object that this component sits on.
  Ref<SceneObject> Owner() const { return owner_; }
  /// The owner's path and this component's class, for messages to developers.
  std::string Path() const;
  Vec3 Position() const { return owner_->Position(); }
  Quat Rotation() const { return owner_->Rotation(); }
  Vec3 Forward() const { return owner_->Forward(); }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between `OnEnabled` and `OnDisabled`.
  bool IsActiveAndEnabled() const { return running_; }

  template <class T>
  Ref<T> GetComponent() const {
    return owner_->GetComponent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return owner_->GetComponents<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::kSkip) const {
    return owner_->GetComponentInChildren<T>(inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::kSkip) const {
    return owner_->GetComponentsInChildren<T>(inactive);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
  }

  /// Runs the routine to its first wait. It ends when the object is deactivated or this component is destroyed, but not
  /// when it is disabled. On an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  /// A routine that waits for scaled `seconds` and then calls `action`.
  RoutineHandle After(float seconds, std::function<void()> action);
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();

 private:
  friend class Lifecycle;
  friend class RoutineRunner;
  friend class SceneObject;
  friend class Scheduler;
  friend class TreeBuilder;

  /// Once, when the object is first active; also when the component is disabled.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, while enabled, before the first `OnFrame` or `OnPhysicsStep`.
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep();
  virtual void OnFrame();
  virtual void OnLateFrame();
  virtual void OnDisabled() {}
  /// Only after `OnCreated`. The object and its other components can still be used.
  virtual void OnDestroyed() {}

  // Notices for engine components, given while the component is active and enabled. They only take note: they must not
  // change the tree or read poses.

  /// The world pose is about to differ from when it was last read. No further notice comes until it is read again.
  virtual void OnMoved() { hears_moves_ = false; }
  /// The object or one above it has a new parent, or the object has a new layer.
  virtual void OnHierarchyChanged() {}
  /// A child was added, removed, moved among its siblings, activated or deactivated.
  virtual void OnChildrenChanged() {}

  static constexpr int kPhaseCount = 3;

  SceneObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::array<uint32_t, kPhaseCount> schedule_slots_{};  ///< Position + 1 in each phase's list; 0 when not in it.
  uint32_t routine_count_ = 0;
  uint8_t absent_phases_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool hears_moves_ = true;
};

/// Logs the exception being handled as an error of `component`. Call it inside a `catch`.
void ReportFailure(const Component& component);

/// Runs game code on behalf of `component`; what it throws is logged with the component's path and goes no further.
template <class Function>
void Guarded(const Component& component, Function&& function) {
  try {
    function();
  } catch (const std::exception&) {
    ReportFailure(component);
  }
}

}  // namespace engine
