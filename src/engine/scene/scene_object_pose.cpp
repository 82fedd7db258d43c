/*
 * Keeps an object's pose relative to its parent and derives the world pose from it. The setters,
 * those for world values included, end in SetLocalPose, which stores the local values and calls
 * MarkMoved. That marks the cached world pose stale here and in the children, until RefreshWorld
 * rebuilds it from the parent's.
 */
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Vec3 Wrapped(Vec3 degrees) {
  for (int axis = 0; axis < 3; ++axis) {
    const float angle = Repeat(degrees[axis], 360);
    // Rounding can turn a tiny negative angle into 360 itself, which must become 0 to stay below
    // 360.
    degrees[axis] = angle < 360 ? angle : 0;
  }
  return degrees;
}

}  // namespace

void SceneObject::RefreshWorld() const {
  world_ = {Compose(local_position_, local_rotation_, local_scale_), local_rotation_, local_scale_};
  if (parent_) {
    const WorldPose& outer = parent_->World();
    world_ = {outer.matrix * world_.matrix, outer.rotation * local_rotation_, outer.scale * local_scale_};
  }
  world_stale_ = false;
}

void SceneObject::MarkMoved() {
  // This relies on everything below a stale object being stale too. RefreshWorld asks for the
  // parent's World before it clears its own flag.
  if (world_stale_) return;
  world_stale_ = true;
  // Cleared before the calls and gathered again from the components that still listen afterwards,
  // so an object without listeners skips the loop next time.
  if (std::exchange(watches_moves_, false)) {
    for (const std::unique_ptr<Component>& component : components_) {
      if (!component->running_ || !component->hears_moves_) continue;
      component->OnMoved();
      watches_moves_ |= component->hears_moves_;
    }
  }
  for (const std::unique_ptr<SceneObject>& child : children_) child->MarkMoved();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
  if (position == local_position_ && rotation == local_rotation_ && scale == local_scale_) return;
  // Moving or scaling alone keeps the written angles.
  if (rotation != local_rotation_) {
    local_rotation_ = glm::normalize(rotation);
    has_written_angles_ = false;
  }
  local_position_ = position;
  local_scale_ = scale;
  MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) { SetLocalPose(position, local_rotation_, local_scale_); }
void SceneObject::SetLocalRotation(Quat rotation) { SetLocalPose(local_position_, rotation, local_scale_); }
void SceneObject::SetLocalScale(Vec3 scale) { SetLocalPose(local_position_, local_rotation_, scale); }

Vec3 SceneObject::LocalEulerAngles() const {
  return has_written_angles_ ? written_angles_ : engine::EulerAngles(local_rotation_);
}

void SceneObject::SetLocalEulerAngles(Vec3 degrees) {
  // The rotation goes first, because a changed one clears has_written_angles_. Writing x = -30
  // keeps 330, whereas for x = 100 the angles are derived from the rotation.
  SetLocalRotation(Euler(degrees));
  written_angles_ = Wrapped(degrees);
  // Beyond straight up or down, the same rotation reads back as other angles.
  has_written_angles_ = written_angles_.x <= 90 || written_angles_.x >= 270;
}

Vec3 SceneObject::EulerAngles() const {
  return !parent_ || parent_->Rotation() == kIdentity ? LocalEulerAngles() : engine::EulerAngles(Rotation());
}

void SceneObject::SetEulerAngles(Vec3 degrees) {
  if (!parent_ || parent_->Rotation() == kIdentity) {
    SetLocalEulerAngles(degrees);
  } else {
    SetRotation(Euler(degrees));
  }
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vec3 SceneObject::VectorToLocal(Vec3 vector) const {
  if (is_scene_top_) return vector;
  // Undoes the ancestors' turns and scales before its own, outermost first. An axis scaled to 0
  // has no inverse and yields 0.
  Vec3 local = Inverse(local_rotation_) * (parent_ ? parent_->VectorToLocal(vector) : vector);
  for (int axis = 0; axis < 3; ++axis) local[axis] = local_scale_[axis] != 0 ? local[axis] / local_scale_[axis] : 0;
  return local;
}

}  // namespace engine
