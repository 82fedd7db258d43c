/*
 * Builds a disc from a centre vertex and spokes of ring vertices, then hands it to the
 * MeshRenderer. It runs on creation and whenever RefreshMesh is called.
 */
#include "world/effects/grass_circle.h"

#include "engine/prelude.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kLeastMetres = 0.01F;

}  // namespace

ENGINE_REGISTER(GrassCircle);

void GrassCircle::Describe(Type<GrassCircle>& type) {
  type.Field("radius", &GrassCircle::radius);
  type.Field("spacing", &GrassCircle::spacing);
  type.Field("precision", &GrassCircle::precision);
  type.Method("RefreshMesh", &GrassCircle::RefreshMesh);
}

void GrassCircle::RefreshMesh() { GetComponent<MeshRenderer>()->model = Mesh::Create(BuildMesh()); }

MeshData GrassCircle::BuildMesh() const {
  MeshData mesh;
  // Unusable fields give an empty mesh, and the divisions below are kept from zero.
  if (precision < 1 || radius < kLeastMetres || spacing < kLeastMetres) return mesh;
  // The rings are spread evenly over the radius: radius 1 with spacing 0.3 gives 3 rings, a third
  // of a metre apart.
  const int rings = std::max(RoundToInt(radius / spacing), 1);

  // The last spoke repeats the first, as the texture's seam.
  const Vec2 middle(0.5F);
  mesh.AddVertex(kZero, kUp, middle);
  for (int spoke = 0; spoke <= precision; ++spoke) {
    const float angle = 2 * kPi * static_cast<float>(spoke) / static_cast<float>(precision);
    for (int ring = 1; ring <= rings; ++ring) {
      const Vec2 at = Vec2(std::cos(angle), std::sin(angle)) * (static_cast<float>(ring) / static_cast<float>(rings));
      mesh.AddVertex(Vec3(at.x, 0, at.y) * radius, kUp, glm::clamp(middle + at / 2.0F, 0.0F, 1.0F));
    }
  }

  for (int spoke = 0; spoke < precision; ++spoke) {
    // Vertex 0 is the centre, so with 3 rings spoke 2 starts at index 7, and adding `rings`
    // reaches the same ring on the next spoke.
    const int first = 1 + spoke * rings;
    // This and the triangles below share one winding; swapping two corners would flip a face.
    mesh.AddTriangle(0, first + rings, first);
    for (int inner = first; inner < first + rings - 1; ++inner) {
      mesh.AddTriangle(inner, inner + rings, inner + 1);
      mesh.AddTriangle(inner + rings, inner + rings + 1, inner + 1);
    }
  }
  return mesh;
}

}  // namespace Thornvale
