#pragma once

#include <vector>

#include "engine/render/mesh_data.h"
#include "engine/render/model/solid.h"

namespace engine {

class Model;

/// Every triangle of a model, those of the models that it includes among them. The same on every call.
std::vector<Facet> BuildFacets(const Model& model);

/// A flat-shaded mesh with one sub-mesh for each slot up to the highest in use. If every face is seen from both sides,
/// it keeps one triangle of each and is drawn from both sides.
MeshData MergeFacets(std::vector<Facet> facets, const std::vector<Joint>& joints);

}  // namespace engine
