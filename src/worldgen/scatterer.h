#pragma once

#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace Thornvale::WorldGen {

class BiomeData;
class BiomeSpawnData;
class WorldGenObject;

/// Base of what scatters a biome's objects over an area, below its own object. The same seed gives the same objects
/// with the same uids, which is how the save finds them again.
class Scatterer : public engine::Component {
 public:
  engine::Ref<BiomeData> data;
  int seed = 0;
  int iterations = 1000;  ///< Attempts for each group.

  // These three leave the global generator in a state that depends only on the seed.
  void GenerateBiomeObjects();
  void SpawnBiomeGroup(engine::Ref<BiomeSpawnData> group, int index);
  void GenerateBiomeUID();

  void ClearBiomeObjects();
  bool AreObjectsGenerated() const { return Owner()->ChildCount() > 1; }

  /// Whether an object of this radius would overlap one that is placed.
  bool IsNearOther(engine::Vec3 pos, float size) const;
  /// Whether it would be far enough from the others of the group that is being scattered.
  bool IsFitDensity(engine::Vec3 pos, float density_dist, float size) const;

 protected:
  static constexpr float kLeastEdgeSize = 0.01F;  ///< Metres; anything smaller is never near a border.

 private:
  /// The room that a placed object takes.
  struct Footprint {
    engine::Vec3 position;
    float collider_size = 0;
    float group_size = 0;
  };

  /// The object that gives the area its shape, which clearing spares. Nothing is scattered without it.
  virtual engine::Ref<engine::SceneObject> GetGround() const = 0;
  virtual engine::Bounds GetBounds() const = 0;
  /// Square metres.
  virtual float GetArea() const = 0;
  /// Where an object would stand at these coordinates, if they are in the area.
  virtual std::optional<engine::Vec3> FindSpot(float x, float z) const = 0;
  virtual bool IsNearBorder(engine::Vec3 pos, float distance) const = 0;

  void TryToPlace(const BiomeSpawnData& group, engine::Vec3 spot, engine::Ref<engine::SceneObject> parent);
  bool ObeysBorderRule(engine::Vec3 pos, engine::Ref<WorldGenObject> marker, float size) const;

  std::vector<Footprint> spawned_items;
  size_t group_start = 0;  ///< Index of the first of `spawned_items` that is of the present group.
};

}  // namespace Thornvale::WorldGen
