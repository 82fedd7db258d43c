#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class Node;

/// The one loaded scene.
class Scene {
 public:
  /// The file name of the loaded scene, without its ending.
  static const std::string& CurrentName();
  static bool Exists(std::string_view name);
  /// Asks for a scene, which is loaded at the end of the frame. Of several requests the last one wins.
  static void Load(std::string name);
  /// A request that later ones in the same frame do not replace, as for an error screen.
  static void LoadOverriding(std::string name);
  /// Raised with the scene's name after its created and enabled hooks, before its first-frame hooks.
  static Event<const std::string&>& Loaded();
  /// Raised when the old scene's objects are gone and the new one's do not exist yet.
  static Event<>& Unloaded();
  /// Makes the object a root that scene loads leave alone.
  static void KeepAcrossLoads(Ref<SceneObject> object);

  static std::vector<Ref<SceneObject>> Roots();
  /// The first object of that name at any depth; a path such as "Panel/Title" goes on from there.
  static Ref<SceneObject> FindObject(std::string_view path, Inactive inactive = Inactive::kSkip);
  static std::vector<Ref<SceneObject>> FindTagged(std::string_view tag);
  /// Depth first through the whole scene, so keep the answer.
  template <class T>
  static Ref<T> Find(Inactive inactive = Inactive::kSkip) {
    return Top().GetComponentInChildren<T>(inactive);
  }
  template <class T>
  static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::kSkip) {
    return Top().GetComponentsInChildren<T>(inactive);
  }

  // For the frame loop and for tests.

  /// Carries out the pending request, if there is one, and answers whether there was.
  static bool LoadRequested();
  /// Destroys every object, also those kept across loads.
  static void Clear();

 private:
  friend class Lifecycle;
  friend class SceneObject;
  friend class TreeBuilder;

  /// The hidden parent of all roots.
  static SceneObject& Top();
};

/// Where `Instantiate` puts a clone. What is left out stays as the original has it, relative to the parent.
struct Placement {
  Ref<SceneObject> parent;
  std::optional<Vec3> position;  ///< In world space.
  std::optional<Quat> rotation;  ///< In world space.
};

/// Clones a template or a live object with everything below it, and runs the created and enabled hooks. Described
/// fields are copied, and references within the tree point into the clone. Answers the clone of `original`.
Handle InstantiateAny(Handle original, const Placement& placement);

/// `T` is `SceneObject`, or a component whose whole object is cloned.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = nullptr) {
  return Ref<T>::Unchecked(InstantiateAny(original, {.parent = parent}));
}
template <class T>
Ref<T> Instantiate(Ref<T> original, Vec3 position, Quat rotation, Ref<SceneObject> parent = nullptr) {
  return Ref<T>::Unchecked(InstantiateAny(original, {parent, position, rotation}));
}

/// Destroys at the end of the frame, or of the one in which the scaled `delay` has passed. Until then the target is
/// usable. Destroying twice, or nothing, is harmless.
void Destroy(Ref<SceneObject> object, float delay = 0);
/// Removes only the component; `Destroy(Owner())` destroys the whole object.
void Destroy(Ref<Component> component, float delay = 0);
void DestroyImmediately(Ref<SceneObject> object);
void DestroyImmediately(Ref<Component> component);

}  // namespace engine
