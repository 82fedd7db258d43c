/*
 * Describes biomes and their object groups to the engine, and turns a group's density and variance
 * into the figures that scattering works with: how many objects, how far apart, and which prefab
 * next.
 */
#include "worldgen/biome_data.h"

#include "engine/math/weighted_draw.h"
#include "engine/prelude.h"
#include "engine/render/material.h"

namespace Thornvale::WorldGen {

using namespace engine;

ENGINE_REGISTER(BiomeSpawnData);
ENGINE_REGISTER(BiomeData);

namespace {

constexpr float kAreaPerVariance = 10;  // square metres for each object, at a density of 1
constexpr float kVarianceWithoutSpacing = 150;

}  // namespace

void BiomeSpawn::Describe(Type<BiomeSpawn>& type) {
  type.Field("prefab", &BiomeSpawn::prefab);
  type.Field("probability", &BiomeSpawn::probability);
}

void BiomeSpawnData::Describe(Type<BiomeSpawnData>& type) {
  type.Field("density", &BiomeSpawnData::density);
  type.Field("variance", &BiomeSpawnData::variance);
  type.Field("random_rotation", &BiomeSpawnData::random_rotation);
  type.Field("random_scale", &BiomeSpawnData::random_scale);
  type.Field("spawns", &BiomeSpawnData::spawns);
}

// Gives null when the draw yields no entry; the scatterer then gives up that attempt.
Ref<SceneObject> BiomeSpawnData::PickRandomPrefab() const {
  const BiomeSpawn* drawn = DrawWeighted(spawns, [](const BiomeSpawn& spawn) { return spawn.probability; });
  return drawn ? drawn->prefab : nullptr;
}

// With density and variance both 50, 400 square metres give 400 * 50 / (50 * 10) = 40.
int BiomeSpawnData::CountFor(float area) const { return RoundToInt(area * density / (variance * kAreaPerVariance)); }

// With both at 50 this is (150 - 50) / 50 = 2 metres. Above a variance of 150 it turns negative,
// and only the objects' own group sizes keep them apart.
float BiomeSpawnData::Spacing() const { return (kVarianceWithoutSpacing - variance) / density; }

void BiomeData::Describe(Type<BiomeData>& type) {
  type.Field("id", &BiomeData::id);
  type.Field("probability", &BiomeData::probability);
  type.Field("starting_zone", &BiomeData::starting_zone);
  type.Field("floor_material", &BiomeData::floor_material);
  type.Field("elevation", &BiomeData::elevation);
  type.Field("is_water", &BiomeData::is_water);
  type.Field("spawns", &BiomeData::spawns);
}

}  // namespace Thornvale::WorldGen
