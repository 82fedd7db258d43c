#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace Thornvale::WorldGen {

/// A template and its weight in the draw.
struct BiomeSpawn {
  engine::Ref<engine::SceneObject> prefab;
  float probability = 0;

  static void Describe(engine::Type<BiomeSpawn>& type);
};

/// A group of objects that are scattered together, such as the trees of a forest.
class BiomeSpawnData : public engine::Asset {
 public:
  float density = 50;   ///< More gives more objects, and lets them stand closer.
  float variance = 50;  ///< More gives fewer objects, and lets them huddle.
  bool random_rotation = false;
  float random_scale = 0;  ///< How far the scale may lie from 1.
  std::vector<BiomeSpawn> spawns;

  static void Describe(engine::Type<BiomeSpawnData>& type);

  engine::Ref<engine::SceneObject> PickRandomPrefab() const;
  /// Scattering over `area` square metres ends once there are more objects than this.
  int CountFor(float area) const;
  /// The least distance between two of its objects.
  float Spacing() const;
};

/// A kind of land: its ground and what stands on it.
class BiomeData : public engine::Asset {
 public:
  std::string id;
  float probability = 0;       ///< Its weight in the draw.
  bool starting_zone = false;  ///< The player may start in it.
  engine::Ref<engine::Material> floor_material;
  float elevation = 0;  ///< Metres.
  bool is_water = false;
  /// An entry's index is part of its seed: add new ones last, or saved worlds change.
  std::vector<engine::Ref<BiomeSpawnData>> spawns;

  static void Describe(engine::Type<BiomeData>& type);
};

}  // namespace Thornvale::WorldGen
