/*
 * Poses a mesh by scene objects that are looked up by bone name, and hands the draw queue one
 * matrix a bone. `WorldBounds` works out the pose and `Submit` passes on what it left, so the
 * bounds have to be asked for before each submission.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/prelude.h"
#include "engine/render/draw_queue.h"
#include "engine/render/mesh.h"

namespace engine {

ENGINE_REGISTER(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
  type.Base<MeshRenderer>();
  type.Field("skeleton", &SkinnedMeshRenderer::skeleton);
}

Bounds SkinnedMeshRenderer::WorldBounds() {
  Pose();
  Bounds bounds = Bounds::Empty();
  for (std::size_t bone = 0; bone < pose_.size(); ++bone) {
    // A pose with entries implies a model, since without one there are no joints.
    const Bounds& carried = model->BoneBounds()[bone];
    if (!carried.IsEmpty()) bounds.Add(carried.Transformed(pose_[bone]));
  }
  return bounds.IsEmpty() ? MeshRenderer::WorldBounds() : bounds;
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) {
  if (!model) return;
  PlacedMesh placed = Placed();
  if (!pose_.empty()) placed.pose = pose_.data();
  queue.Add(placed);
}

void SkinnedMeshRenderer::Pose() {
  const std::span<const MeshBone> joints = model ? model->Data().bones : std::span<const MeshBone>();
  // Searching by name is kept for when the model, the skeleton or the number of bones differs from
  // last time.
  if (model != bound_model_ || skeleton != bound_skeleton_ || joints.size() != bones_.size()) BindBones(joints);
  pose_.resize(joints.size());
  for (std::size_t i = 0; i < joints.size(); ++i) {
    // Moves the joint's rest position to the origin first, so a vertex resting at the joint lands
    // exactly on the bone's object.
    pose_[i] = bones_[i] ? glm::translate(bones_[i]->WorldMatrix(), -joints[i].rest_position) : Owner()->WorldMatrix();
  }
}

void SkinnedMeshRenderer::BindBones(std::span<const MeshBone> joints) {
  bound_model_ = model;
  bound_skeleton_ = skeleton;
  bones_.clear();
  if (joints.empty()) return;
  const Ref<SceneObject> root = skeleton ? skeleton : NearestHolderOf(joints.front());
  for (const MeshBone& joint : joints) bones_.push_back(root->FindDescendant(joint.name));
}

Ref<SceneObject> SkinnedMeshRenderer::NearestHolderOf(const MeshBone& joint) const {
  for (Ref<SceneObject> holder = Owner(); holder; holder = holder->Parent()) {
    // The joint is sought below each holder, nearest first.
    if (holder->FindDescendant(joint.name)) return holder;
  }
  return Owner();
}

}  // namespace engine
