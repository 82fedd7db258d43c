#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

/// Takes objects and components through activation, cloning and destruction, and runs the hooks that go with them.
class Lifecycle {
 public:
  /// Brings the activity of `object` and all below it up to date and runs the hooks.
  static void Refresh(SceneObject& object);
  /// Runs whichever of the created, enabled and disabled hooks the component's state calls for.
  static void Synchronize(Component& component);
  static void NotifyChildrenChanged(SceneObject& parent);
  static void NotifyHierarchyChanged(SceneObject& object, bool with_descendants);

  static Handle Clone(Handle original, const Placement& placement);

  /// Runs all disabled hooks, then all destroyed hooks, and then empties every reference to the objects.
  static void DestroyTrees(const std::vector<Ref<SceneObject>>& roots);
  static void DestroyComponent(Component& component);
  static void DestroyLater(Handle target, float delay);
  /// Destroys what is due, and frees the memory of everything destroyed. No game code may be running.
  static void EndFrame();

 private:
  using Counterparts = std::unordered_map<Handle, Handle>;

  static void UpdateActivity(SceneObject& object, std::vector<Component*>& changed);
  static void RunActivityHooks(std::vector<Component*>& components);
  static std::unique_ptr<SceneObject> CopyTree(SceneObject& original, Counterparts& counterparts);
  static void RunDestroyedHook(Component& component);
  static void RunDestroyedHooks(SceneObject& object);
  static void ExpireTree(SceneObject& object);
  static void Bury(const std::vector<SceneObject*>& roots);
};

}  // namespace engine
