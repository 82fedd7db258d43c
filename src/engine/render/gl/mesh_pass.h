#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/mesh_draw.h"

namespace engine::gl {

/// Draws queued meshes, each run of equal states as one instanced call.
class MeshPass {
 public:
  /// Where the triangles are seen from, so that those turned away can be left out: the sun, in a direction, or the
  /// eye, at a point.
  struct Sight {
    Vec3 place;
    bool from_the_sun = false;
  };

  explicit MeshPass(Device& device) : device_(device) {}

  /// As the sun sees them: only the triangles that may face it.
  void DrawDepth(std::span<const MeshDraw> draws, const Vec3& to_sun);
  /// Near runs go first, so that what they hide is never shaded.
  void DrawSolids(std::span<const MeshDraw> draws, std::span<const Lamp> lamps, const Vec3& eye);
  void DrawInOrder(std::span<const MeshDraw> draws, std::span<const Lamp> lamps);

 private:
  /// Copies of one state that the same lamps reach.
  struct Run {
    const MeshDraw* first;
    std::size_t first_instance;
    int count;
  };

  void Prepare(std::span<const MeshDraw> draws);
  void Shade(const Run& run, std::span<const Lamp> lamps, const Sight* sight);
  void Draw(const Run& run, Program& program, const Sight* sight);

  Device& device_;
  Resource instance_buffer_{Kind::kBuffer};
  std::vector<Instance> instances_;
  std::vector<Run> runs_;
};

}  // namespace engine::gl
