// The order in which a mesh's triangles reach the driver: what hides others goes first, so that the depth test spares
// the shading of what it hides, and nothing looks different.

#include <GLES3/gl3.h>

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/renderer.h"
#include "support/fixture.h"

namespace engine::gl {
namespace {

/// Three squares that face -z: two in the plane z = 0, side by side, and one before them at z = -1, made last.
MeshData TwoSquaresAndOneBefore() {
  MeshData data;
  const auto square = [&](float left, float z) {
    const auto corner = [&](float x, float y) { return data.AddVertex({x, y, z}, kBack); };
    const std::uint32_t lower_left = corner(left, -1);
    const std::uint32_t upper_left = corner(left, 1);
    const std::uint32_t upper_right = corner(left + 1, 1);
    const std::uint32_t lower_right = corner(left + 1, -1);
    data.AddTriangle(lower_left, upper_left, upper_right);
    data.AddTriangle(lower_left, upper_right, lower_right);
  };
  square(0, 0);
  square(-1, 0);
  square(-0.5F, -1);
  return data;
}

/// Which of the squares, by the order they were made in, the bound element buffer's indices draw, each once.
std::vector<int> SquaresIn(SubMesh part) {
  const auto* indices = static_cast<const std::uint32_t*>(
      glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER, part.first_index * sizeof(std::uint32_t),
                       part.index_count * sizeof(std::uint32_t), GL_MAP_READ_BIT));
  std::vector<int> squares;
  for (std::uint32_t i = 0; i < part.index_count; i += 3) {
    const int square = static_cast<int>(indices[i] / 4);
    if (squares.empty() || squares.back() != square) squares.push_back(square);
  }
  glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
  return squares;
}

TEST(MeshBuffers, PutWhatHidesOthersFirstAndKeepTheOrderOfFacesInOnePlane) {
  Screen::Reset(320, 180);
  Window::OpenOffscreen();
  Renderer::Start();
  const MeshData data = TwoSquaresAndOneBefore();
  const MeshBuffers buffers(data);
  const Resource instances(Kind::kBuffer);
  buffers.Bind(instances, 0);
  // The square before the others faces out further from the middle.
  EXPECT_EQ(SquaresIn(buffers.OutwardFirst(0)), (std::vector{2, 0, 1}));
  EXPECT_EQ(SquaresIn(buffers.FacingUpFrom(0, -2)), (std::vector{2, 0, 1}));
  // Seen from the left or from above, the second square of the plane is nearer than the first, or as near, but stays
  // after it: where two faces in one plane lie on each other, the one made last shows.
  for (const Vec3& eye : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(0, 0.5F, -1)}) {
    EXPECT_EQ(SquaresIn(buffers.FacingTowards(data, 0, MeshBuffers::Onlooker::kEye, eye, 0.3F)), (std::vector{2, 0, 1}))
        << "from " << eye.x << ", " << eye.y << ", " << eye.z;
  }
}

}  // namespace
}  // namespace engine::gl
