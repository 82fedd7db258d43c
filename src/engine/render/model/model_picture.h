#pragma once

#include "engine/math/math.h"
#include "engine/render/raster.h"

namespace engine {

class Model;
struct MeshData;

/// How a mesh is shown in a picture.
struct PictureView {
  float yaw = 30;     ///< Degrees round from the mesh's front towards its right.
  float pitch = 24;   ///< Degrees above it.
  Vec3 mesh_turn{0};  ///< Euler degrees.
  bool outlined = true;
};

/// Draws a mesh so that it fills a square of `size` pixels, on a clear ground. Needs no graphics context.
Raster DrawMeshPicture(const MeshData& mesh, int size, const PictureView& view);

/// The picture that stands for a model in the interface.
Raster DrawModelPicture(Model& model, int size);

}  // namespace engine
