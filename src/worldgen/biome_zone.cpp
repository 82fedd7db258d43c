/*
 * Builds the floor of one map cell from its outline and biome, and answers the scatterer's
 * questions about that cell. The points and the biome must be set before the terrain is generated,
 * and the terrain before objects are scattered, because the floor serves as the ground without
 * which scattering does nothing. Spots are found by arithmetic on the outline at the biome's
 * elevation, without a physics query.
 */
#include "worldgen/biome_zone.h"

#include "engine/physics/mesh_collider.h"
#include "engine/prelude.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "world/objects/selectable.h"
#include "worldgen/biome_data.h"
#include "worldgen/floor_mesh.h"
#include "worldgen/generation.h"
#include "worldgen/world_gen_tool.h"
#include "worldgen/world_generator.h"

namespace Thornvale::WorldGen {

using namespace engine;

namespace {

// The same layer that BiomeGenerator searches for ground by default.
constexpr int kFloorLayer = 9;
constexpr int kWaterLayer = 4;
constexpr int kWaterWallLayer = 14;
constexpr float kFloorBottom = -10;    // metres
constexpr float kWaterWallHeight = 5;  // metres
constexpr float kDrinkReach = 1;       // metres above and below the water

}  // namespace

void BiomeZone::SetPoints(std::vector<Ref<SceneObject>> border) {
  points = std::move(border);
  polygon.clear();
  for (const auto point : points) polygon.push_back(point->Position());
}

void BiomeZone::SetBiome(Ref<BiomeData> biome) {
  data = biome;
  Owner()->SetName(biome->id);
}

void BiomeZone::GenerateTerrain() {
  if (AreObjectsGenerated()) return;
  // Removes the floor of an earlier call, so that generating twice before scattering does not
  // leave two.
  ClearTerrain();
  floor = AddPrism("floor", Owner(), data->is_water ? kWaterLayer : kFloorLayer, 0, kFloorBottom);
  const auto renderer = floor->AddComponent<MeshRenderer>();
  // Draws the very mesh that the collider uses, so the visible floor and the solid one cannot
  // differ.
  renderer->model = floor->GetComponent<MeshCollider>()->GetMesh();
  renderer->cast_shadows = false;
  renderer->SetSharedMaterial(data->floor_material);
  if (data->is_water) GenerateWater();
}

void BiomeZone::ClearTerrain() { DestroyChildren(Owner()); }

// Both solids hang under the floor, which the scatterer spares, so they survive when objects are
// cleared and go when the terrain does.
void BiomeZone::GenerateWater() {
  // At an elevation of -1 the wall's top lies at -1 + 5 = 4 and its bottom at -10.
  AddPrism("water-collider", floor, kWaterWallLayer, kWaterWallHeight, kFloorBottom);

  const auto surface = AddPrism("water-drink", floor, kWaterLayer, kDrinkReach, -kDrinkReach);
  surface->GetComponent<Collider>()->SetTrigger(true);
  const auto drink = surface->AddComponent<Selectable>();
  drink->type = SelectableType::InteractSurface;
  drink->dont_optimize = true;  // Culling measures from the middle, which may be far from the shore.
  // Without a world generator the surface is still created, but gets no action or group here.
  if (const auto generator = WorldGenerator::Get()) {
    drink->actions = {generator->water_action};
    drink->groups = {generator->water_group};
    drink->AddGroup(generator->water_group);
  }
}

Ref<SceneObject> BiomeZone::AddPrism(const char* name, Ref<SceneObject> parent, int layer, float offset,
                                     float bottom) const {
  // A copy, since the stored polygon must stay in world coordinates for the inside and edge tests.
  // Only x and z of the shift below matter, because CreateFloorMesh sets the heights itself.
  std::vector<Vec3> outline = polygon;
  for (Vec3& corner : outline) corner -= Position();
  const auto prism = SceneObject::Create(name, parent);
  prism->SetStatic(true);
  prism->SetLayer(layer);
  const auto collider = prism->AddComponent<MeshCollider>();
  collider->SetConvex(true);
  collider->SetMesh(Mesh::Create(CreateFloorMesh(outline, data->elevation + offset, bottom)));
  return prism;
}

Vec3 BiomeZone::FindZoneCenter() const { return WorldGenTool::GetPolygonCenter(polygon); }

bool BiomeZone::IsInsideZone(Vec3 pos) const { return WorldGenTool::IsPointInPolygon(pos, polygon); }

// Measures to the outline from either side, so a spot just outside is near as well. Sizes under
// kLeastEdgeSize count as no demand at all.
bool BiomeZone::IsNearPolyEdge(Vec3 pos, float size) const {
  if (size < kLeastEdgeSize) return false;
  bool near = false;
  WorldGenTool::ForEachEdge(
      polygon, [&](Vec3 from, Vec3 to) { near = near || WorldGenTool::GetEdgeDist(pos, from, to) < size; });
  return near;
}

Bounds BiomeZone::GetBounds() const { return WorldGenTool::GetPolygonBounds(polygon); }

// The area of the outline itself, so object counts do not grow with the empty corners of the
// bounding box.
float BiomeZone::GetArea() const { return WorldGenTool::AreaSizePolygon(polygon); }

std::optional<Vec3> BiomeZone::FindSpot(float x, float z) const {
  const Vec3 spot(x, data->elevation, z);
  // The scatterer draws from the bounding box, so spots in its corners outside the outline are
  // turned down here.
  return IsInsideZone(spot) ? std::optional(spot) : std::nullopt;
}

}  // namespace Thornvale::WorldGen
