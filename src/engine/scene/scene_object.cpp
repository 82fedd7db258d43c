/*
 * Implements the object tree: its shape, activity, searches, components and messages. Each parent
 * owns its children, which point back to it with a plain pointer. Attach, Adopt and Detach change
 * the structure silently; the public methods built on them call Lifecycle afterwards, so hooks see
 * a finished change. The component lookups share the recursive Search, and a message goes to each
 * component whose type has a method of that name.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/reflect/type.h"
#include "engine/scene/lifecycle.h"

namespace engine {

ENGINE_REGISTER(SceneObject);

void SceneObject::Describe(Type<SceneObject>& type) {
  type.Field("name", &SceneObject::name_);
  type.Field("tag", &SceneObject::tag_);
  type.Field("layer", &SceneObject::layer_);
  type.Field("static", &SceneObject::static_);
  // Only the object's own switch is described; `active_` also depends on the parents and is worked
  // out by Lifecycle.
  type.Field("active", &SceneObject::active_self_);
  type.Field("position", &SceneObject::local_position_);
  type.Field("rotation", &SceneObject::local_rotation_);
  type.Field("scale", &SceneObject::local_scale_);
  type.Method("SetActive", &SceneObject::SetActive);
}

// Defined here because the header only declares Component, and destroying the component list needs
// the complete type.
SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  SceneObject& object = (parent ? *parent : Scene::Top()).Adopt(std::make_unique<SceneObject>());
  object.name_ = std::move(name);
  Lifecycle::NotifyChildrenChanged(*object.parent_);
  Lifecycle::Refresh(object);
  return &object;
}

std::string SceneObject::Path() const { return Parent() ? parent_->Path() + "/" + name_ : name_; }

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw Error(fmt::format("there is no layer {}", layer));
  // Runs the hook only when the layer really changes, and for this object alone, since children
  // keep their own layers.
  if (std::exchange(layer_, layer) != layer) Lifecycle::NotifyHierarchyChanged(*this, false);
}

// Climbs to the topmost object; unless that is the scene's top, the tree is a template. A detached
// object counts as one too.
bool SceneObject::IsTemplate() const { return parent_ ? parent_->IsTemplate() : !is_scene_top_; }

void SceneObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  if (parent_) Lifecycle::NotifyChildrenChanged(*parent_);
  Lifecycle::Refresh(*this);
}

// Hides the scene's top, so that Path and Root stop at the root below it.
Ref<SceneObject> SceneObject::Parent() const { return parent_ && !parent_->is_scene_top_ ? parent_ : nullptr; }

Ref<SceneObject> SceneObject::Root() const { return Parent() ? parent_->Root() : Ref<SceneObject>(this); }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  SceneObject& target = parent ? *parent : Scene::Top();
  if (&target == parent_ || dying_) return;
  if (IsTemplate() || target.IsTemplate()) throw Error("a template cannot be rearranged: " + Path());
  // Otherwise the branch would hang from itself, cut off from the scene.
  if (target.IsWithin(this)) throw Error(Path() + " cannot become its own descendant");

  // A copy, taken while the old parent still determines it; World() returns a reference to a cache
  // that the move makes stale.
  const WorldPose pose = World();
  // Never null here: only a template's root and the scene's top have no parent. The first was
  // refused above, and so was the second, since every possible target lies within it.
  SceneObject& former_parent = *parent_;
  target.Adopt(Detach());
  if (keep == Keep::kWorldPose) {
    const Vec3 outer = target.WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5. Where the
      // parent's scale is 0 no value would do, and the local scale is left alone.
      if (outer[axis] != 0) local_scale_[axis] = pose.scale[axis] / outer[axis];
    }
    SetPose(Vec3(pose.matrix[3]), pose.rotation);
  }
  Lifecycle::NotifyChildrenChanged(former_parent);
  Lifecycle::NotifyChildrenChanged(target);
  Lifecycle::NotifyHierarchyChanged(*this, true);
  // The new parent may differ in activity from the old one, so the enabled or disabled hooks may
  // be due.
  Lifecycle::Refresh(*this);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  child->MarkMoved();
  // The reference outlasts later growth of the list, because the vector moves the pointers and not
  // the objects.
  return *children_.emplace_back(std::move(child));
}

// Needs a parent. The caller receives ownership, and dropping the result destroys the object with
// all below it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto entry = parent_->children_.begin() + SiblingIndex();
  // Moved out before the erase, which would otherwise destroy the object.
  std::unique_ptr<SceneObject> self = std::move(*entry);
  parent_->children_.erase(entry);
  parent_ = nullptr;
  return self;
}

Ref<SceneObject> SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error(fmt::format("{} has no child {}", Path(), index));
  return children_[index].get();
}

// A separate list, so the caller can rearrange or destroy children while looping over it.
std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(children_.size());
  for (const std::unique_ptr<SceneObject>& child : children_) children.emplace_back(child.get());
  return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const SceneObject* object = this;
  for (const std::string_view name : Split(path, '/')) {
    // Takes the first child of each name and never goes back: with two children named "Body",
    // "Body/Head" looks only in the first.
    const auto child = std::ranges::find(object->children_, name, &SceneObject::name_);
    if (child == object->children_.end()) return nullptr;
    object = child->get();
  }
  return object;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
  for (const std::unique_ptr<SceneObject>& child : children_) {
    if (child->name_ == name) return child.get();
    // Goes to the bottom of one child before looking at the next, so a deep match in the first
    // child wins over the second child itself.
    if (const Ref<SceneObject> found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool SceneObject::IsWithin(Ref<SceneObject> ancestor) const {
  return ancestor == this || (parent_ && parent_->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto from = parent_->children_.begin() + SiblingIndex();
  const auto to = parent_->children_.begin() + ClampInt(index, 0, parent_->ChildCount() - 1);
  if (from == to) return;
  if (from < to) {
    // In A B C D, moving A to index 2 gives B C A D; in the other branch, moving D to index 1
    // gives A D B C. The others keep their order.
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  Lifecycle::NotifyChildrenChanged(*parent_);
}

Component& SceneObject::Attach(const TypeInfo& type) {
  std::unique_ptr<Object> object = type.Create();
  // The check comes while `object` still owns the instance, so throwing frees it. It also catches
  // a null result.
  if (!dynamic_cast<Component*>(object.get())) throw Error(type.FullName() + " is no component that can be created");
  Component& component = *components_.emplace_back(static_cast<Component*>(object.release()));
  // Search and Send rely on the type, so both links are set before any hook can run.
  component.owner_ = this;
  component.type_ = &type;
  return component;
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
  Component& component = Attach(type);
  Lifecycle::Synchronize(component);
  return &component;
}

template <class Found>
bool SceneObject::Search(const TypeFilter& filter, Reach reach, const Found& found) const {
  for (const std::unique_ptr<Component>& component : components_) {
    if (filter.Accepts(*component, component->type_->Index()) && found(component->GetHandle())) return true;
  }
  if (reach == Reach::kSelf) return false;
  // Goes up through every ancestor without regard to activity.
  if (reach == Reach::kAncestors) return parent_ && parent_->Search(filter, reach, found);
  return std::ranges::any_of(children_, [&](const std::unique_ptr<SceneObject>& child) {
    // Tests the child's own switch, not `active_`, so a search that starts in an inactive branch
    // or a template still finds matches.
    return (child->active_self_ || reach == Reach::kAllDescendants) && child->Search(filter, reach, found);
  });
}

Handle SceneObject::FindFirst(const TypeFilter& filter, Reach reach) const {
  Handle first;
  Search(filter, reach, [&first](Handle match) {
    first = match;
    // True stops the search at once; without a match the handle stays empty.
    return true;
  });
  return first;
}

std::vector<Handle> SceneObject::FindEvery(const TypeFilter& filter, Reach reach) const {
  std::vector<Handle> matches;
  Search(filter, reach, [&matches](Handle match) {
    matches.push_back(match);
    return false;
  });
  return matches;
}

void SceneObject::Send(Name message, Argument argument) {
  if (!active_) return;
  // A called method may add components or destroy this object, so the size and the object's own
  // handle are checked again each time. Activity was checked only once, so switching the object
  // off midway does not stop the rest.
  for (size_t i = 0; i < components_.size() && GetHandle(); ++i) {
    Component& component = *components_[i];
    const MethodInfo* method = component.type_->FindMethod(message);
    if (method) Guarded(component, [&] { method->Call(component, argument); });
  }
}

void SceneObject::SendUpwards(Name message, Argument argument) {
  // The parent is read after the call, so a method that moves the object sends the message on to
  // its new parent.
  for (SceneObject* object = this; object; object = object->parent_) object->Send(message, argument);
}

}  // namespace engine
