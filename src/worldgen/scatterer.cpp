/*
 * Fills an area with a biome's objects by trial: each group draws random positions, and an object
 * is placed where spacing, footprints, border and clearings allow it. Subclasses supply the
 * ground, bounds, area, spots and border test. Accepted objects are recorded as footprints in one
 * list, in which group_start marks where the current group begins. The draws come from one shared
 * random stream, so adding, removing or reordering any of them changes the world that a seed
 * gives. Ids are handed out by a separate step, once the objects exist.
 */
#include "worldgen/scatterer.h"

#include "data/save/unique_id.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "worldgen/biome_data.h"
#include "worldgen/clearing.h"
#include "worldgen/generation.h"
#include "worldgen/world_gen_object.h"

namespace Thornvale::WorldGen {

using namespace engine;

namespace {

constexpr float kUnmarkedSize = 0.25F;  // metres
constexpr float kLeastRandomScale = 0.01F;

float MeasureSize(const SceneObject& object) {
  const auto collider = object.GetComponentInChildren<Collider>();
  return collider ? Length(collider->WorldBounds().Extents()) : kUnmarkedSize;
}

Ref<SceneObject> InstantiatePrefab(Ref<SceneObject> prefab, Vec3 pos, const BiomeSpawnData& group,
                                   Ref<SceneObject> parent) {
  // In its place from the start: creatures take the spot where they are created as their home.
  const auto object = Instantiate(prefab, pos, prefab->Rotation(), parent);
  if (group.random_rotation) object->SetRotation(Euler(0, Random::Range(0.0F, 360.0F), 0));
  if (group.random_scale > kLeastRandomScale) {
    // A random_scale of 0.2 gives one factor from 0.8 to 1.2 for all three axes.
    object->SetLocalScale(kOne * (1 + Random::Range(-group.random_scale, group.random_scale)));
  }
  return object;
}

}  // namespace

void Scatterer::GenerateBiomeObjects() {
  if (!GetGround()) return;
  ClearBiomeObjects();
  for (int i = 0; i < std::ssize(data->spawns); ++i) SpawnBiomeGroup(data->spawns[i], i);
}

void Scatterer::ClearBiomeObjects() {
  // Without a ground there would be nothing to spare, and every child would go, so the children
  // are left alone.
  if (GetGround()) DestroyChildren(Owner(), GetGround());
  // The footprints must go with the objects, or they would keep new ones away from empty places.
  spawned_items.clear();
  group_start = 0;
}

void Scatterer::SpawnBiomeGroup(Ref<BiomeSpawnData> group, int index) {
  // Each group has its own seed, such as 102 for index 2 under seed 100, so the number of draws in
  // one group does not shift the random numbers of the next.
  Random::Seed(WrappingAdd(seed, index));
  group_start = spawned_items.size();
  const int count = group->CountFor(GetArea());
  const auto parent = SceneObject::Create(group->GetName(), Owner());
  const Bounds bounds = GetBounds();
  for (int attempt = 0; attempt < iterations; ++attempt) {
    // Stops only when the count is exceeded: a count of 40 ends at 41 objects, and a count of 0
    // still allows one.
    if (count < static_cast<int>(spawned_items.size() - group_start)) break;
    // Separate statements fix which number becomes x and which z; as arguments of one call their
    // order would be open.
    const float x = Random::Range(bounds.min.x, bounds.max.x);
    const float z = Random::Range(bounds.min.z, bounds.max.z);
    // A refused spot still uses up an attempt, so a crowded area may end with fewer objects than
    // the count.
    if (const auto spot = FindSpot(x, z)) TryToPlace(*group, *spot, parent);
  }
}

void Scatterer::TryToPlace(const BiomeSpawnData& group, Vec3 spot, Ref<SceneObject> parent) {
  const auto prefab = group.PickRandomPrefab();
  if (!prefab) return;
  const auto marker = prefab->GetComponent<WorldGenObject>();
  const float size = marker ? marker->size : kUnmarkedSize;
  const float size_group = marker ? marker->size_group : kUnmarkedSize;
  if (!IsFitDensity(spot, group.Spacing(), size_group) || IsNearOther(spot, size)) return;
  if (!ObeysBorderRule(spot, marker, size) || Clearing::AnyCovers(spot)) return;

  const auto object = InstantiatePrefab(prefab, spot, group, parent);
  // An unmarked object is tested with the small default size, but recorded with the one measured
  // after scaling, so that later objects keep clear of its real extent.
  spawned_items.push_back({spot, marker ? size : MeasureSize(*object), size_group});
}

// AvoidEdge looks at edge_dist alone, while NearEdge must also keep its own size from the border:
// in a BiomeZone, an edge_dist of 3 and a size of 1 allow distances from 1 up to, but not
// including, 3 metres. Without a marker the rule is Default, so the marker is read only where it
// exists.
bool Scatterer::ObeysBorderRule(Vec3 pos, Ref<WorldGenObject> marker, float size) const {
  const WorldGenObjectType rule = marker ? marker->type : WorldGenObjectType::Default;
  if (rule == WorldGenObjectType::AvoidEdge) return !IsNearBorder(pos, marker->edge_dist);
  if (rule == WorldGenObjectType::NearEdge && !IsNearBorder(pos, marker->edge_dist)) return false;
  return !IsNearBorder(pos, size);
}

// Checks the objects of all groups so far. Sizes of 1 and 0.5 need 1.5 metres between centres, and
// just touching is allowed.
bool Scatterer::IsNearOther(Vec3 pos, float size) const {
  return std::ranges::any_of(spawned_items, [&](const Footprint& other) {
    return Distance(other.position, pos) < other.collider_size + size;
  });
}

// Looks only at the current group, and the larger demand wins: a spacing of 2 with group sizes of
// 1.5 and 1 needs more than 2.5 metres.
bool Scatterer::IsFitDensity(Vec3 pos, float density_dist, float size) const {
  return std::ranges::all_of(std::span(spawned_items).subspan(group_start), [&](const Footprint& other) {
    return Distance(other.position, pos) > std::max(density_dist, other.group_size + size);
  });
}

void Scatterer::GenerateBiomeUID() {
  const auto ids = GetComponentsInChildren<UniqueID>();
  UniqueID::ClearAll(ids);
  // Seeding afresh makes the ids independent of how many draws the scattering used.
  Random::Seed(seed);
  UniqueID::GenerateAll(ids);
}

}  // namespace Thornvale::WorldGen
