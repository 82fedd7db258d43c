#pragma once

#include "engine/core/layers.h"
#include "worldgen/generation.h"
#include "worldgen/scatterer.h"

namespace engine {
class Collider;
}

namespace Thornvale::WorldGen {

/// Scatters one biome's objects on the ground of a hand-made scene. Its authored `seed` is added to the world's, so
/// that several in one scene differ.
class BiomeGenerator : public Scatterer {
 public:
  WorldGeneratorMode mode = WorldGeneratorMode::Editor;
  engine::Ref<engine::Collider> zone;  ///< Convex, on a child, and reaching above and below the ground.
  engine::LayerMask floor_layer = engine::LayerMask::Of(9);

  static void Describe(engine::Type<BiomeGenerator>& type);

  void GeneratedOrLoadWorld() { GenerateRandomWorld(ChooseWorldSeed()); }
  void GenerateRandomWorld() { GenerateRandomWorld(DrawWorldSeed()); }
  void GenerateRandomWorld(int wseed);
  void SaveWorld() const;

  bool IsInsideZone(engine::Vec3 pos) const;
  /// Judged from outside the zone's bounds: nothing inside the zone is near its edge.
  bool IsNearEdge(engine::Vec3 pos, float size) const;

 private:
  void OnCreated() override { original_seed = seed; }
  void OnFirstFrame() override;

  engine::Ref<engine::SceneObject> GetGround() const override;
  engine::Bounds GetBounds() const override;
  float GetArea() const override;
  std::optional<engine::Vec3> FindSpot(float x, float z) const override;
  bool IsNearBorder(engine::Vec3 pos, float distance) const override { return IsNearEdge(pos, distance); }

  int original_seed = 0;
  int world_seed = 0;
};

}  // namespace Thornvale::WorldGen
