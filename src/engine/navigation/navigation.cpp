/*
 * Passes each question on to the mesh of the current surface, which is looked up anew for each
 * call, and returns an empty path or nothing when there is no surface or no mesh.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_surface.h"

namespace engine {
namespace {

// Callers test the mesh alone, since a missing surface and a surface without a mesh both come back
// as null.
NavMesh* CurrentMesh() {
  const Ref<NavSurface> surface = NavSurface::Current();
  return surface ? surface->GetMesh() : nullptr;
}

}  // namespace

NavPath Navigation::FindPath(Vec3 from, Vec3 to, NavAreaMask areas) {
  NavMesh* mesh = CurrentMesh();
  return mesh ? mesh->FindPath(from, to, areas) : NavPath();
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float radius) {
  const NavMesh* mesh = CurrentMesh();
  return mesh ? mesh->NearestPoint(point, radius) : std::nullopt;
}

std::optional<NavHit> Navigation::Raycast(Vec3 from, Vec3 to) {
  const NavMesh* mesh = CurrentMesh();
  return mesh ? mesh->Raycast(from, to) : std::nullopt;
}

}  // namespace engine
