/*
 * Takes scene objects and components through activation, cloning and destruction. A change of
 * activity is first worked out for the whole tree, and only then are hooks called, since these may
 * change the tree again. Destruction marks the tree as dying, runs its hooks, expires its handles
 * and moves its memory to the graveyard, which `EndFrame` empties after it has dealt with the
 * delayed requests.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

struct Condemned {
  Handle target;
  double due = 0;
};

std::vector<Condemned> condemned;

/// Destroyed objects keep their memory until the frame ends, since one of their methods may still be running.
std::vector<std::unique_ptr<Object>>& Graveyard() {
  static Immortal<std::vector<std::unique_ptr<Object>>> graveyard;
  return *graveyard;
}

/// Destroys what is due and answers whether there was anything.
bool DestroyDue() {
  std::vector<Handle> due;
  std::erase_if(condemned, [&due](const Condemned& entry) {
    // An entry whose target is already gone leaves the list whatever its time.
    if (entry.target && entry.due > Time::PreciseNow()) return false;
    due.push_back(entry.target);
    return true;
  });
  // Destroying runs hooks, and these may add to `condemned`, so it has to wait until `erase_if` is
  // done with that list.
  for (const Handle target : due) {
    DestroyImmediately(Ref<SceneObject>::Checked(target));
    DestroyImmediately(Ref<Component>::Checked(target));
  }
  return !due.empty();
}

}  // namespace

void Lifecycle::Refresh(SceneObject& object) {
  std::vector<Component*> changed;
  UpdateActivity(object, changed);
  RunActivityHooks(changed);
}

void Lifecycle::UpdateActivity(SceneObject& object, std::vector<Component*>& changed) {
  // The top of a scene has no parent to take its state from, so it keeps its own and its tree is
  // always walked. Elsewhere the walk stops where nothing changes, because the objects below
  // depend on this state alone and on their own.
  if (!object.is_scene_top_) {
    const bool active = object.active_self_ && !object.dying_ && object.parent_ && object.parent_->active_;
    if (active == object.active_) return;
    object.active_ = active;
  }
  for (const std::unique_ptr<Component>& component : object.components_) {
    // Routines outlast disabling, so they are stopped here with the object and not in
    // `Synchronize`.
    if (!object.active_) RoutineRunner::StopAll(*component);
    changed.push_back(component.get());
  }
  for (const std::unique_ptr<SceneObject>& child : object.children_) UpdateActivity(*child, changed);
}

void Lifecycle::RunActivityHooks(std::vector<Component*>& components) {
  // Stable, so that among components of equal order those of a parent come before those of its
  // children.
  std::ranges::stable_sort(components, {}, [](const Component* component) { return component->type_->Order(); });
  for (Component* component : components) Synchronize(*component);
}

// Compares what the component should be with what its hooks have been told, and calls only the
// hooks that are missing, so calling it again does no harm. Flags are set before each hook because
// a hook may lead back here. If `OnCreated` disables its own component, for example, `should_run`
// is then false and `OnEnabled` is not called.
void Lifecycle::Synchronize(Component& component) {
  const auto is_live = [&component] { return component.owner_->active_ && !component.dying_; };
  if (!component.created_ && is_live()) {
    component.created_ = true;
    Guarded(component, [&component] { component.OnCreated(); });
  }

  const bool should_run = component.enabled_ && is_live();
  if (should_run == component.running_) return;
  component.running_ = should_run;
  if (should_run) {
    component.owner_->watches_moves_ |= component.hears_moves_;
    Scheduler::Add(component);
    Guarded(component, [&component] { component.OnEnabled(); });
  } else {
    Scheduler::Remove(component);
    Guarded(component, [&component] { component.OnDisabled(); });
  }
}

void Lifecycle::NotifyChildrenChanged(SceneObject& parent) {
  for (const std::unique_ptr<Component>& component : parent.components_) {
    if (component->running_) component->OnChildrenChanged();
  }
}

void Lifecycle::NotifyHierarchyChanged(SceneObject& object, bool with_descendants) {
  for (const std::unique_ptr<Component>& component : object.components_) {
    if (component->running_) component->OnHierarchyChanged();
  }
  if (!with_descendants) return;
  for (const std::unique_ptr<SceneObject>& child : object.children_) NotifyHierarchyChanged(*child, true);
}

// The copied fields still refer to the original tree; `Clone` redirects them once `counterparts`
// is complete.
std::unique_ptr<SceneObject> Lifecycle::CopyTree(SceneObject& original, Counterparts& counterparts) {
  auto copy = std::make_unique<SceneObject>();
  CopyFields(*copy, original);
  counterparts[original.GetHandle()] = copy->GetHandle();
  for (const std::unique_ptr<Component>& component : original.components_) {
    Component& twin = copy->Attach(*component->type_);
    twin.enabled_ = component->enabled_;
    CopyFields(twin, *component);
    counterparts[component->GetHandle()] = twin.GetHandle();
  }
  for (const std::unique_ptr<SceneObject>& child : original.children_) copy->Adopt(CopyTree(*child, counterparts));
  return copy;
}

Handle Lifecycle::Clone(Handle original, const Placement& placement) {
  if (!original) throw Error("there is nothing to instantiate");
  const auto component = Ref<Component>::Checked(original);
  SceneObject& root = component ? *component->owner_ : *Ref<SceneObject>::Checked(original);

  Counterparts counterparts;
  std::unique_ptr<SceneObject> copy = CopyTree(root, counterparts);
  // References to things outside the copied tree have no counterpart and stay as they are, shared
  // with the original.
  const std::function<void(Handle&)> remap = [&counterparts](Handle& reference) {
    if (const auto found = counterparts.find(reference); found != counterparts.end()) reference = found->second;
  };
  for (const auto& [source, twin] : counterparts) ForEachReference(*twin.Resolve(), remap);

  SceneObject& parent = placement.parent ? *placement.parent : Scene::Top();
  SceneObject& clone = parent.Adopt(std::move(copy));
  // The pose is set before `Refresh`, so that `OnCreated` and `OnEnabled` already find the clone
  // in its place.
  if (placement.position) clone.SetPosition(*placement.position);
  if (placement.rotation) clone.SetRotation(*placement.rotation);
  NotifyChildrenChanged(parent);
  Refresh(clone);
  // Answers in kind: for a component, its twin on the cloned object.
  return counterparts[original];
}

void Lifecycle::RunDestroyedHook(Component& component) {
  if (std::exchange(component.dying_, true)) return;
  // With `dying_` set the component no longer counts as live, so this calls `OnDisabled` if it was
  // running, before `OnDestroyed`.
  Synchronize(component);
  RoutineRunner::StopAll(component);
  if (component.created_) Guarded(component, [&component] { component.OnDestroyed(); });
}

void Lifecycle::RunDestroyedHooks(SceneObject& object) {
  object.dying_ = true;
  for (const Ref<Component> component : object.GetComponents<Component>()) {
    if (component) RunDestroyedHook(*component);
  }
  for (const Ref<SceneObject> child : object.Children()) {
    // An earlier hook may have destroyed this child or given it another parent; in the latter case
    // it survives.
    if (child && child->parent_ == &object) RunDestroyedHooks(*child);
  }
}

void Lifecycle::ExpireTree(SceneObject& object) {
  object.Expire();
  for (const std::unique_ptr<Component>& component : object.components_) component->Expire();
  for (const std::unique_ptr<SceneObject>& child : object.children_) ExpireTree(*child);
}

void Lifecycle::Bury(const std::vector<SceneObject*>& roots) {
  std::unordered_set<SceneObject*> parents;
  for (SceneObject* root : roots) {
    ExpireTree(*root);
    parents.insert(root->parent_);
  }
  // One pass for each parent, so that unloading a scene takes linear time.
  for (SceneObject* parent : parents) {
    for (std::unique_ptr<SceneObject>& child : parent->children_) {
      // A child that is dying but still has its handle belongs to a destruction in progress, from
      // whose hook this one was called. It is left for that call to bury.
      if (child->dying_ && !child->GetHandle()) Graveyard().push_back(std::move(child));
    }
    std::erase(parent->children_, nullptr);
    NotifyChildrenChanged(*parent);
  }
}

void Lifecycle::DestroyTrees(const std::vector<Ref<SceneObject>>& roots) {
  std::vector<SceneObject*> doomed;
  std::vector<Component*> components;
  for (const Ref<SceneObject> root : roots) {
    // Skipping dying roots also drops duplicates and requests that come back from hooks.
    if (!root || root->dying_) continue;
    if (root->IsTemplate()) throw Error("a template cannot be destroyed: " + root->Path());
    root->dying_ = true;
    doomed.push_back(root.Get());
    UpdateActivity(*root, components);
  }
  // `OnDisabled` runs across all the trees, in class order, before the first `OnDestroyed`, so no
  // component still runs beside one that has been destroyed.
  RunActivityHooks(components);
  for (SceneObject* root : doomed) RunDestroyedHooks(*root);
  Bury(doomed);
}

void Lifecycle::DestroyComponent(Component& component) {
  if (component.dying_) return;
  RunDestroyedHook(component);
  component.Expire();
  std::vector<std::unique_ptr<Component>>& siblings = component.owner_->components_;
  // Looked up only after the hook, which may have changed the list.
  const auto entry = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  Graveyard().push_back(std::move(*entry));
  siblings.erase(entry);
}

void Lifecycle::DestroyLater(Handle target, float delay) {
  // A delay of 0 is due at the next `DestroyDue`, so a request made by a destroyed hook during
  // `EndFrame` is still met in that frame.
  if (target) condemned.push_back({target, Time::PreciseNow() + delay});
}

void Lifecycle::EndFrame() {
  // Destroyed hooks may ask for more to be destroyed.
  while (DestroyDue()) {
  }
  // Memory is released only here, once the loop has no more hooks to run.
  Graveyard().clear();
}

}  // namespace engine
