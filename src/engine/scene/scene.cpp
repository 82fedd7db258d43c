/*
 * Holds the loaded scene as a tree below a hidden top object and replaces it on request. Load and
 * LoadOverriding only record a name; LoadRequested later destroys the old roots, releases assets,
 * builds the new tree and runs its hooks, raising Unloaded and Loaded on the way. Searches walk
 * the same tree from the top, and the free functions at the end hand cloning and destruction to
 * Lifecycle.
 */
#include "engine/scene/scene.h"

#include "engine/content/asset_store.h"
#include "engine/content/content_files.h"
#include "engine/content/tree_builder.h"
#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

struct Request {
  std::string name;
  bool overriding = false;
};

std::string current_name;
std::optional<Request> request;

/// Visits the objects below `parent`, depth first, until `visit` answers true.
bool Walk(const SceneObject& parent, Inactive inactive, const std::function<bool(Ref<SceneObject>)>& visit) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const Ref<SceneObject> child = parent.Child(i);
    // Leaves out the whole branch below a child that is switched off, not just the child.
    if (inactive == Inactive::kSkip && !child->IsActiveSelf()) continue;
    if (visit(child) || Walk(*child, inactive, visit)) return true;
  }
  return false;
}

/// Asks again after each round, since destroyed hooks may leave new objects behind.
void DestroyAll(const std::function<std::vector<Ref<SceneObject>>()>& roots) {
  for (auto doomed = roots(); !doomed.empty(); doomed = roots()) Lifecycle::DestroyTrees(doomed);
  // Frees the memory of what the rounds above destroyed, so this must not be reached from inside a
  // hook.
  Lifecycle::EndFrame();
}

// The parameter types come from the event alone, so an argument may convert to them. An exception
// from a listener is logged and the load goes on.
template <class... Args>
void Announce(const Event<Args...>& event, std::type_identity_t<Args>... args) {
  try {
    event.Invoke(args...);
  } catch (const std::exception& failure) {
    Log::Error("while loading {}: {}", current_name, failure.what());
  }
}

}  // namespace

SceneObject& Scene::Top() {
  static Immortal<SceneObject> top;
  // `is_scene_top_` is what tells scene objects from templates, and nothing below an inactive top
  // could be active.
  top->is_scene_top_ = top->active_ = true;
  return *top;
}

const std::string& Scene::CurrentName() { return current_name; }

bool Scene::Exists(std::string_view name) { return ContentFiles::Exists(ContentFiles::YamlPath(kSceneFolder, name)); }

void Scene::Load(std::string name) {
  // After Load("A"), LoadOverriding("B") and Load("C"), the request is still "B". A second
  // LoadOverriding would replace it.
  if (!request || !request->overriding) request = {std::move(name)};
}

void Scene::LoadOverriding(std::string name) { request = {std::move(name), true}; }

Event<const std::string&>& Scene::Loaded() {
  static Immortal<Event<const std::string&>> event;
  return *event;
}

Event<>& Scene::Unloaded() {
  static Immortal<Event<>> event;
  return *event;
}

void Scene::KeepAcrossLoads(Ref<SceneObject> object) {
  // LoadRequested checks the flag on roots only, so the object has to become one.
  object->SetParent(nullptr);
  object->survives_loads_ = true;
}

std::vector<Ref<SceneObject>> Scene::Roots() { return Top().Children(); }

Ref<SceneObject> Scene::FindObject(std::string_view path, Inactive inactive) {
  const size_t slash = path.find('/');
  Ref<SceneObject> found;
  Walk(Top(), inactive, [&](Ref<SceneObject> object) {
    if (object->GetName() != path.substr(0, slash)) return false;
    // For "Panel/Title", an object named "Panel" without a child "Title" gives null here, and the
    // walk goes on to the next "Panel". This second step finds inactive children too, whatever
    // `inactive` says.
    found = slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1));
    return found != nullptr;
  });
  return found;
}

std::vector<Ref<SceneObject>> Scene::FindTagged(std::string_view tag) {
  std::vector<Ref<SceneObject>> tagged;
  Walk(Top(), Inactive::kSkip, [&](Ref<SceneObject> object) {
    if (object->Tag() == tag) tagged.push_back(object);
    // Answering false keeps the walk going through the whole tree.
    return false;
  });
  return tagged;
}

bool Scene::LoadRequested() {
  if (!request) return false;
  // The request is taken out first, so one made by hooks or listeners during this load stays
  // pending for the next call.
  const std::string name = std::exchange(request, std::nullopt)->name;
  // Checked before anything is destroyed: with an unknown name the present scene stays as it is.
  if (!Exists(name)) {
    Log::Error("there is no scene '{}'", name);
    return false;
  }

  DestroyAll([] {
    std::vector<Ref<SceneObject>> roots = Roots();
    std::erase_if(roots, [](Ref<SceneObject> root) { return root->survives_loads_; });
    return roots;
  });
  Announce(Unloaded());
  AssetStore::ReleaseSceneAssets();

  current_name = name;
  Time::RestartSceneClock();
  TreeBuilder::BuildScene(name, Top());
  // Hooks run only now that the whole tree exists, so they can find any object of the scene.
  Lifecycle::Refresh(Top());
  Announce(Loaded(), name);
  return true;
}

void Scene::Clear() {
  DestroyAll(&Roots);
  Announce(Unloaded());
  AssetStore::ReleaseSceneAssets();
  current_name.clear();
  // Also drops a request made by the hooks and listeners that ran above.
  request.reset();
}

Handle InstantiateAny(Handle original, const Placement& placement) { return Lifecycle::Clone(original, placement); }

void Destroy(Ref<SceneObject> object, float delay) {
  if (object && object->IsTemplate()) throw Error("a template cannot be destroyed: " + object->Path());
  Lifecycle::DestroyLater(object, delay);
}

void Destroy(Ref<Component> component, float delay) { Lifecycle::DestroyLater(component, delay); }

void DestroyImmediately(Ref<SceneObject> object) {
  if (object) Lifecycle::DestroyTrees({object});
}

void DestroyImmediately(Ref<Component> component) {
  if (component) Lifecycle::DestroyComponent(*component);
}

}  // namespace engine
