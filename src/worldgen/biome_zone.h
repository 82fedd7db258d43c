#pragma once

#include <vector>

#include "worldgen/scatterer.h"

namespace Thornvale::WorldGen {

/// One cell of a generated map: a floor of one biome, perhaps water, with that biome's objects on it.
class BiomeZone : public Scatterer {
 public:
  /// Its corners, clockwise from above. Neighbouring zones share these objects.
  void SetPoints(std::vector<engine::Ref<engine::SceneObject>> border);
  const std::vector<engine::Ref<engine::SceneObject>>& Points() const { return points; }
  /// Where the points stood when they were set.
  const std::vector<engine::Vec3>& Polygon() const { return polygon; }
  /// Also names the object after it.
  void SetBiome(engine::Ref<BiomeData> biome);

  /// Does nothing once objects have been scattered.
  void GenerateTerrain();
  /// Takes the objects with it.
  void ClearTerrain();
  bool IsTerrainGenerated() const { return static_cast<bool>(floor); }

  engine::Vec3 FindZoneCenter() const;
  bool IsInsideZone(engine::Vec3 pos) const;
  bool IsNearPolyEdge(engine::Vec3 pos, float size) const;

 private:
  engine::Ref<engine::SceneObject> GetGround() const override { return floor; }
  engine::Bounds GetBounds() const override;
  float GetArea() const override;
  std::optional<engine::Vec3> FindSpot(float x, float z) const override;
  bool IsNearBorder(engine::Vec3 pos, float distance) const override { return IsNearPolyEdge(pos, distance); }

  void GenerateWater();
  /// A solid of the zone's outline, from `offset` above the biome's elevation down to the height `bottom`.
  engine::Ref<engine::SceneObject> AddPrism(const char* name, engine::Ref<engine::SceneObject> parent, int layer,
                                            float offset, float bottom) const;

  std::vector<engine::Ref<engine::SceneObject>> points;
  std::vector<engine::Vec3> polygon;
  engine::Ref<engine::SceneObject> floor;
};

}  // namespace Thornvale::WorldGen
