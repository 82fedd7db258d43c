#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/argument.h"
#include "engine/core/name.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/reflect/type_filter.h"
#include "engine/reflect/type_of.h"

namespace engine {

class Component;

/// Whether a search looks at objects that are inactive in the hierarchy.
enum class Inactive { kSkip, kInclude };

/// What a change of parent preserves.
enum class Keep { kWorldPose, kLocalPose };

/// A named node of the scene's tree, with a pose and components. Templates are trees of these that are never active.
class SceneObject final : public Object {
 public:
  /// An empty, active object in the scene.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
  static void Describe(Type<SceneObject>& type);

  SceneObject();
  ~SceneObject() override;

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the root down, joined by "/".
  std::string Path() const;
  int Layer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// A promise that the object stays where it is. Content's `static: true` covers the children too.
  bool IsStatic() const { return static_; }
  void SetStatic(bool is_static) { static_ = is_static; }
  bool IsTemplate() const;

  // Activity

  bool IsActiveSelf() const { return active_self_; }
  /// Whether the object and all above it are active, and in the scene.
  bool IsActive() const { return active_; }
  /// Runs the hooks at once, over all descendants.
  void SetActive(bool active);

  // Hierarchy

  /// Empty for a root.
  Ref<SceneObject> Parent() const;
  Ref<SceneObject> Root() const;
  /// Makes this the last child of `parent`, or a root when that is empty.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::kWorldPose);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws when there is no such child.
  Ref<SceneObject> Child(int index) const;
  std::vector<Ref<SceneObject>> Children() const;
  /// A child by name, or a descendant by a path such as "Body/Head"; inactive ones too.
  Ref<SceneObject> Find(std::string_view path) const;
  /// The first object of that name at any depth below this one.
  Ref<SceneObject> FindDescendant(std::string_view name) const;
  /// True for `ancestor` itself too.
  bool IsWithin(Ref<SceneObject> ancestor) const;
  int SiblingIndex() const;
  /// An index beyond the end makes it the last child.
  void SetSiblingIndex(int index);
  void MakeLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // Pose

  Vec3 LocalPosition() const { return local_position_; }
  Quat LocalRotation() const { return local_rotation_; }
  Vec3 LocalEulerAngles() const;
  Vec3 LocalScale() const { return local_scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees);
  void SetLocalScale(Vec3 scale);
  void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

  Vec3 Position() const { return Vec3(World().matrix[3]); }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const;
  /// The product of the scales from the root down; exact unless a turned child sits in a stretched parent.
  Vec3 WorldScale() const { return World().scale; }
  const Mat4& WorldMatrix() const { return World().matrix; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees);
  void SetPose(Vec3 position, Quat rotation);
  void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
  /// Moves by a vector in world space.
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }
  /// Turns by Euler angles about the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(local_rotation_ * Euler(degrees)); }
  /// Swings round an axis through `point`, both in world space.
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  /// From the object's space to the world's, and back. Points and vectors are scaled, directions only turned.
  Vec3 PointToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
  Vec3 VectorToWorld(Vec3 vector) const { return Vec3(WorldMatrix() * Vec4(vector, 0)); }
  Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
  Vec3 PointToLocal(Vec3 point) const { return VectorToLocal(point - Position()); }
  Vec3 VectorToLocal(Vec3 vector) const;
  Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

  // Components. `T` may be a base class or an interface; disabled components are found too.

  /// Runs the created and enabled hooks before it returns. Needs "engine/reflect/type.h".
  template <class T>
  Ref<T> AddComponent() {
    return Ref<T>::Unchecked(AddComponent(TypeOf<T>()));
  }
  Ref<Component> AddComponent(const TypeInfo& type);

  template <class T>
  Ref<T> GetComponent() const {
    return Ref<T>::Unchecked(FindFirst(TypeFilter::Of<T>(), Reach::kSelf));
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return Typed<T>(FindEvery(TypeFilter::Of<T>(), Reach::kSelf));
  }
  /// The object itself first, active or not; then depth first, skipping children that are switched off unless asked.
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::kSkip) const {
    return Ref<T>::Unchecked(FindFirst(TypeFilter::Of<T>(), Below(inactive)));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::kSkip) const {
    return Typed<T>(FindEvery(TypeFilter::Of<T>(), Below(inactive)));
  }
  /// The object itself first, then upward; inactive objects too.
  template <class T>
  Ref<T> GetComponentInParent() const {
    return Ref<T>::Unchecked(FindFirst(TypeFilter::Of<T>(), Reach::kAncestors));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent() const {
    return Typed<T>(FindEvery(TypeFilter::Of<T>(), Reach::kAncestors));
  }

  // Messages

  /// Calls the described method of that name on every component that has one. An inactive object hears nothing.
  void Send(Name message, Argument argument = {});
  template <class T>
  void Send(Name message, const T& value) {
    Send(message, Argument(value));
  }
  /// To this object and then to each one above it.
  void SendUpwards(Name message, Argument argument = {});
  template <class T>
  void SendUpwards(Name message, const T& value) {
    SendUpwards(message, Argument(value));
  }

 private:
  friend class Lifecycle;
  friend class Scene;
  friend class TreeBuilder;

  enum class Reach { kSelf, kAncestors, kActiveDescendants, kAllDescendants };

  struct WorldPose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale = kOne;
  };

  static Reach Below(Inactive inactive) {
    return inactive == Inactive::kSkip ? Reach::kActiveDescendants : Reach::kAllDescendants;
  }
  template <class T>
  static std::vector<Ref<T>> Typed(const std::vector<Handle>& handles) {
    std::vector<Ref<T>> refs(handles.size());
    for (size_t i = 0; i < handles.size(); ++i) refs[i] = Ref<T>::Unchecked(handles[i]);
    return refs;
  }
  /// Calls `found` on each match until it answers true.
  template <class Found>
  bool Search(const TypeFilter& filter, Reach reach, const Found& found) const;
  Handle FindFirst(const TypeFilter& filter, Reach reach) const;
  std::vector<Handle> FindEvery(const TypeFilter& filter, Reach reach) const;

  const WorldPose& World() const {
    if (world_stale_) RefreshWorld();
    return world_;
  }
  void RefreshWorld() const;
  void MarkMoved();

  /// These change the tree and run no hooks.
  Component& Attach(const TypeInfo& type);
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();

  std::string name_;
  std::string tag_;
  SceneObject* parent_ = nullptr;  ///< For a root, the scene's hidden top; null only there and for a template's root.
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 local_position_;
  Quat local_rotation_;
  Vec3 local_scale_ = kOne;
  Vec3 written_angles_;  ///< Read back as they were set, so that adding to them every frame does not drift.
  mutable WorldPose world_;

  int layer_ = 0;
  bool has_written_angles_ = false;
  mutable bool world_stale_ = true;  ///< When set, it is set on all descendants too.
  bool watches_moves_ = false;
  bool static_ = false;
  bool active_self_ = true;
  bool active_ = false;
  bool is_scene_top_ = false;
  bool survives_loads_ = false;
  bool dying_ = false;
};

}  // namespace engine
