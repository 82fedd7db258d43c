#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

struct MeshBone;

/// Draws a jointed mesh in one call, each vertex carried by the scene object that has its bone's name. Clothes and
/// skins are further renderers on the same skeleton; `model` may be swapped at any time.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  /// Where to look for the bones. Left empty: the nearest of this object and those above it that has the first bone.
  Ref<SceneObject> skeleton;

  static void Describe(Type<SkinnedMeshRenderer>& type);

  /// As posed now.
  Bounds WorldBounds() override;
  void Submit(DrawQueue& queue) override;

 private:
  void BindBones(std::span<const MeshBone> joints);
  Ref<SceneObject> NearestHolderOf(const MeshBone& joint) const;
  void Pose();

  Ref<Mesh> bound_model_;
  Ref<SceneObject> bound_skeleton_;
  /// Empty for a bone that was not found, whose vertices stay at rest on this object.
  std::vector<Ref<SceneObject>> bones_;
  std::vector<Mat4> pose_;  ///< From the mesh's space to the world, bone by bone.
};

}  // namespace engine
