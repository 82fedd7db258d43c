/*
 * Walks a model's joints in order, finds or creates an object for each below the owner, and puts
 * it at the joint's place.
 */
#include "engine/animation/skeleton.h"

#include <utility>

#include "engine/reflect/type.h"
#include "engine/render/model/model.h"

namespace engine {
namespace {

/// The bones exist before any other component's created hook looks for them.
constexpr int kOrder = -10000;

}  // namespace

ENGINE_REGISTER(Skeleton);

void Skeleton::Describe(Type<Skeleton>& type) {
  type.Order(kOrder);
  type.Field("model", &Skeleton::model).Required();
  type.Field("built", &Skeleton::built_);
}

void Skeleton::Build() {
  // The exchange comes last, so that a missing model or a template leaves `built_` false and a
  // later call can still build.
  if (!model || Owner()->IsTemplate() || std::exchange(built_, true)) return;
  const std::vector<Joint>& joints = model->Joints();
  std::vector<Ref<SceneObject>> bones;
  for (const Joint& joint : joints) {
    const bool is_root = joint.parent < 0;
    // This relies on the model listing parents before their children.
    const Ref<SceneObject> parent = is_root ? Owner() : bones[joint.parent];
    Ref<SceneObject> bone = Owner()->FindDescendant(joint.name);
    if (!bone) {
      bone = SceneObject::Create(joint.name, parent);
      bone->SetLayer(Owner()->Layer());
    } else if (bone->Parent() != parent) {
      bone->SetParent(parent, Keep::kLocalPose);
    }
    // Joint positions share one space, while a bone's is relative to its parent: a parent at
    // height 1 and a child at 1.4 give 0.4.
    bone->SetLocalPosition(is_root ? joint.position : joint.position - joints[joint.parent].position);
    bones.push_back(bone);
  }
}

}  // namespace engine
