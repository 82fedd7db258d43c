#include "engine/navigation/nav_surface.h"

#include "engine/navigation/mesh_baker.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"

namespace engine {
namespace {

constexpr int kOrder = -100;  // Ahead of the game, whose created hooks may ask for paths.

Ref<NavSurface> current;

bool IsFixedSolid(const Collider& collider) {
  return collider.Owner()->IsStatic() && collider.IsEnabled() && !collider.IsTrigger() && !collider.AttachedBody();
}

BakeShape ShapeOf(Collider& collider) {
  BakeShape shape{.corners = collider.WorldTriangles(),
                  .convex = collider.Shape(kOne).kind != ColliderShape::Kind::kTriangles};
  for (const Vec3& corner : shape.corners) shape.bounds.Add(corner);
  return shape;
}

std::vector<BakeShape> StaticShapes(LayerMask layers) {
  std::vector<BakeShape> shapes;
  for (const Ref<Collider>& collider : Scene::FindAll<Collider>()) {
    if (IsFixedSolid(*collider) && layers.Contains(collider->Owner()->Layer())) shapes.push_back(ShapeOf(*collider));
  }
  std::erase_if(shapes, [](const BakeShape& shape) { return shape.corners.empty(); });
  return shapes;
}

}  // namespace

ENGINE_REGISTER(NavSurface);

void NavSurface::Describe(Type<NavSurface>& type) {
  type.Order(kOrder);
  type.Field("layers", &NavSurface::layers);
  type.Field("center", &NavSurface::center);
  type.Field("size", &NavSurface::size);
  type.Field("agent_radius", &NavSurface::agent_radius);
  type.Field("agent_height", &NavSurface::agent_height);
  type.Field("step_height", &NavSurface::step_height);
  type.Field("max_slope", &NavSurface::max_slope);
  type.Field("cell_size", &NavSurface::cell_size);
}

Ref<NavSurface> NavSurface::Current() { return current; }

NavSurface::NavSurface() = default;

NavSurface::~NavSurface() = default;

void NavSurface::Bake() {
  baked_ = true;
  BakedMesh baked = BakeMesh(StaticShapes(layers), *this);
  mesh_ = baked.tiles.empty() ? nullptr : std::make_unique<NavMesh>(std::move(baked));
  if (!mesh_) Log::Warning("{} found no walkable ground; is the floor marked static?", Path());
}

NavMesh* NavSurface::GetMesh() {
  if (!baked_) Bake();
  return mesh_.get();
}

void NavSurface::OnCreated() {
  if (IsEnabled()) current = this;
}

void NavSurface::OnEnabled() { current = this; }

void NavSurface::OnFirstFrame() {
  if (!baked_) Bake();
}

void NavSurface::OnDisabled() {
  if (current == this) current = nullptr;
}

}  // namespace engine
