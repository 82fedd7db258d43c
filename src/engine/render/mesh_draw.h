#pragma once

#include <bitset>
#include <compare>
#include <span>

#include "engine/math/math.h"
#include "engine/render/lamp.h"
#include "engine/render/material.h"

namespace engine {

class Mesh;

/// Solids are drawn in this order. An outline is its mesh shifted a little each way on the screen, wherever the mesh
/// itself is not. Unlike a shell pushed out along the normals, that has no gaps at hard edges.
enum class Coat { kSurface, kOutlineMask, kOutlineRim };

/// All that two draws must share to go in one call. It holds a material's values rather than the material, so that
/// copies batch too.
struct DrawState {
  Coat coat = Coat::kSurface;
  unsigned features = 0;  ///< Of `gl::Feature`.
  const Mesh* mesh = nullptr;
  int slot = 0;
  const Mat4* pose = nullptr;  ///< One matrix for each bone of a skinned mesh.
  const Texture* texture = nullptr;
  float tiling_x = 1;
  float tiling_y = 1;
  float mottle = 0;
  float pattern_size = 1;
  Blending blending;
  bool two_sided = false;
  bool mirrored = false;  ///< A negative scale has reversed the triangles.
  /// Turned about the vertical alone, and scaled alike along every axis, so that each face leans up or down as much as
  /// in the mesh. Only shadow casters ask.
  bool upright = false;

  // NOLINTNEXTLINE(modernize-use-nullptr): the 0 that the ordering is compared with is no pointer.
  auto operator<=>(const DrawState&) const = default;
};

/// What each of the copies in one call has for itself, as the vertex shader reads it.
struct Instance {
  glm::mat3x4 placement{1};  ///< The rows of the object's matrix.
  Vec4 color{1};
  Vec2 outline_shift{0};
  float glow = 0;
  float highlight = 0;
};

using LampSet = std::bitset<Lamp::kMaxInView>;

/// One sub-mesh at one place.
struct MeshDraw {
  DrawState state;
  Instance instance;
  LampSet lamps;
  int queue = 0;
  float distance = 0;       ///< From the camera to the far side of its bounds.
  bool lies_under = false;  ///< Drawn after the other solids, as ground.
};

}  // namespace engine
