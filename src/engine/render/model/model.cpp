/*
 * Turns lines of text from content into joints and solids, and builds a mesh from them. Loading
 * must read the joints first, because adding a solid looks up its bones among them. Building
 * changes neither list: the solids become facets, which are then merged with the joints as bones.
 */
#include "engine/render/model/model.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/render/model/model_builder.h"
#include "engine/render/model/placement.h"
#include "engine/render/model/solid_parser.h"

namespace engine {
namespace {

/// A bad line is reported and left out, and the rest of the model still shows.
template <class Reader>
void ReadLines(const std::vector<Node>& lines, Reader read) {
  for (const Node& line : lines) {
    try {
      if (!line.IsScalar()) throw Error("expected a line of words");
      read(line.Text());
    } catch (const Error& error) {
      Content::Report(line.Location(), error.what());
    }
  }
}

}  // namespace

ENGINE_REGISTER(Model);

void Model::Describe(Type<Model>& type) {
  type.Base<Mesh>();
  type.DefaultFor<Mesh>();
  type.Field("solids", &Model::solid_lines_);
  type.Field("joints", &Model::joint_lines_);
  type.Field("skeleton", &Model::skeleton_);
  type.Field("picture_turn", &Model::picture_turn);
}

void Model::OnLoaded() {
  // The assignment replaces the whole list, so it has to come before the model's own joint lines
  // are read.
  if (skeleton_) joints_ = skeleton_->joints_;
  ReadLines(joint_lines_, [&](std::string_view line) { ParseJoint(line, joints_); });
  SolidParser parser;
  ReadLines(solid_lines_, [&](std::string_view line) {
    if (std::optional<Solid> solid = parser.Parse(line)) AddSolid(std::move(*solid));
  });
}

MeshData Model::Build() const { return MergeFacets(BuildFacets(*this), joints_); }

void Model::AddSolid(Solid solid) {
  // Building recurses through included models and would never end on a loop. Throwing before the
  // solid is stored leaves out just this line, as ReadLines catches the error.
  if (solid.model && solid.model->Includes(*this)) throw Error("the model would include itself");
  // A part without joints of its own takes those of the figure that includes it.
  if (!joints_.empty() && !solid.bone.empty()) {
    // The index is not kept. Each copy is looked up by itself, since a mirrored one may ride on
    // another bone.
    for (const CopyPose& pose : CopyPoses(solid)) JointIndex(joints_, pose.BoneFor(solid.bone));
  }
  solids_.push_back(std::move(solid));
}

bool Model::Includes(const Model& other) const {
  return this == &other ||
         std::ranges::any_of(solids_, [&](const Solid& solid) { return solid.model && solid.model->Includes(other); });
}

}  // namespace engine
