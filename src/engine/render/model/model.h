#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/model/solid.h"

namespace engine {

/// A mesh that content writes as a list of shaped, coloured solids; see docs/engine/models.md.
class Model : public Mesh {
 public:
  Vec3 picture_turn{0};  ///< Euler degrees by which the model is turned for its picture.

  static void Describe(Type<Model>& type);

  const std::vector<Solid>& Solids() const { return solids_; }
  /// Parents come before their children.
  const std::vector<Joint>& Joints() const { return joints_; }

 private:
  void OnLoaded() override;
  MeshData Build() const override;

  void AddSolid(Solid solid);
  bool Includes(const Model& other) const;

  std::vector<Node> solid_lines_;
  std::vector<Node> joint_lines_;
  Ref<Model> skeleton_;

  std::vector<Solid> solids_;
  std::vector<Joint> joints_;
};

}  // namespace engine
