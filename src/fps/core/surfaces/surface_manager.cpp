/*
 * Turns a ray hit into a surface and plays that surface's effect from a pool. On creation the
 * manager loads the surface assets, caches their textures and makes one pool for each pair of
 * surface and effect kind. A spawn request then finds its surface by identity, texture or index,
 * and asks for an object from the pool of that surface and kind. Textures must be cached before
 * the first lookup by texture, or every such lookup would end at the default.
 */
#include "fps/core/surfaces/surface_manager.h"

#include <algorithm>
#include <string_view>

#include "data/settings/asset_manager.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/terrain_collider.h"
#include "engine/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/terrain.h"
#include "engine/render/texture.h"
#include "fps/core/pools/poolable_object.h"
#include "fps/core/pools/pooling_manager.h"
#include "fps/core/surfaces/surface_effect.h"
#include "fps/core/surfaces/surface_identity.h"
#include "fps/core/surfaces/surface_info.h"
#include "fps/core/util/extensions.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr int kPoolSize = 25;
constexpr int kBulletHitPoolSize = 50;
constexpr float kEffectLifetime = 5;  ///< Seconds.

// Both CreatePools and Spawn build their key here, so the two stay in step. It uses the instance
// id, so a surface finds its pools only through the object that was loaded.
std::string PoolId(Ref<SurfaceInfo> surface, SurfaceEffects kind) {
  return fmt::format("{}{}", surface.InstanceId(), EnumName(kind));
}

void CreatePools(Ref<SurfaceInfo> surface) {
  const auto pairs = surface->Effects();
  for (size_t index = 0; index < pairs.size(); ++index) {
    const auto kind = static_cast<SurfaceEffects>(index);
    const auto original = SceneObject::Create(fmt::format("{}_{}", surface->GetName(), EnumName(kind)));
    original->SetActive(false);
    // Has to come before CreatePool, so that the pooled copies already hold their audio source and
    // particle list. Play refuses an object that was never initialised.
    original->AddComponent<SurfaceEffect>()->Init(pairs[index].AudioEffect, pairs[index].VisualEffect);
    // The sizes for one surface add up to 175: five kinds at 25 and bullet hits at 50.
    const int size = kind == SurfaceEffects::BulletHit ? kBulletHitPoolSize : kPoolSize;
    PoolingManager::Instance()->CreatePool(original, size, size, true, PoolId(surface, kind), kEffectLifetime);
    Destroy(original);
  }
}

void Spawn(Ref<SurfaceInfo> surface, SurfaceEffects kind, float volume, Vec3 position, Quat rotation) {
  if (!surface) return;
  const auto object = PoolingManager::Instance()->GetObject(PoolId(surface, kind), position, rotation);
  // CreatePools makes no pool for Hit, so the result is checked before use.
  if (object) object->GetComponent<SurfaceEffect>()->Play(volume);
}

/// The weight of each layer at a point of the world.
std::vector<float> GetTerrainTextureMix(Vec3 worldPos, const Terrain& terrain) {
  // Height plays no part: x and z are scaled from terrain size to weight map cells. A point 25
  // units from the corner of a 100-unit side, with 512 cells, lands in cell 128.
  const Vec3 local = worldPos - terrain.Corner();
  const Vec2 cell = Vec2(local.x, local.z) / terrain.size * Vec2(terrain.WeightMapSize());
  return terrain.LayerWeights(TruncateToInt(cell.x), TruncateToInt(cell.y));
}

// Picks the heaviest layer: weights 0.2, 0.5 and 0.3 give 1. The first of equal weights wins. An
// empty mix gives 0, which is why the caller still checks the index against the layers.
int GetTerrainTextureIndex(const std::vector<float>& textureMix) {
  return static_cast<int>(std::ranges::max_element(textureMix) - textureMix.begin());
}

Ref<Texture> GetTerrainTexture(Vec3 worldPos, const Terrain& terrain) {
  const int layer = GetTerrainTextureIndex(GetTerrainTextureMix(worldPos, terrain));
  return Extensions::IndexIsValid(terrain.layers, layer) ? terrain.layers[layer].texture : nullptr;
}

Ref<Texture> GetMeshTextureId(Ref<Collider> collider, int triangleIndex) {
  const auto renderer = collider->GetComponent<MeshRenderer>();
  const auto first = renderer ? renderer->SharedMaterial() : nullptr;
  // The shared material acts as a gate: if it has no texture, the other slots are not tried
  // either.
  if (!first || !first->texture) return nullptr;
  const auto mesh = collider.As<MeshCollider>();
  if (!mesh || mesh->IsConvex()) return first->texture;

  const int slot = mesh->GetMesh()->Data().SlotOfTriangle(triangleIndex);
  if (slot < 0) return nullptr;
  // A slot beyond the list takes the last material, so with two materials slot 3 uses the second.
  const auto material =
      Extensions::IndexIsValid(renderer->materials, slot) ? renderer->materials[slot] : renderer->materials.back();
  return material ? material->texture : nullptr;
}

Ref<Texture> TextureUnder(const RaycastHit& hit) {
  // A terrain collider whose object has no Terrain component is handled like a mesh.
  const auto terrain = hit.collider.As<TerrainCollider>() ? hit.object->GetComponent<Terrain>() : nullptr;
  return terrain ? GetTerrainTexture(hit.point, *terrain) : GetMeshTextureId(hit.collider, hit.triangle);
}

}  // namespace

ENGINE_REGISTER(SurfaceManager);

void SurfaceManager::Describe(Type<SurfaceManager>& type) {
  type.Field("m_DefaultSurface", &SurfaceManager::m_DefaultSurface);
  type.Field("m_SurfacesPath", &SurfaceManager::m_SurfacesPath);
}

void SurfaceManager::OnCreated() {
  std::string_view folder = m_SurfacesPath;
  // Drops one trailing slash, so "Surfaces/" is loaded as "Surfaces".
  if (folder.ends_with('/')) folder.remove_suffix(1);
  m_Surfaces = Content::LoadAll<SurfaceInfo>(folder);
  for (const auto surface : m_Surfaces) {
    surface->CacheTextures();
    CreatePools(surface);
  }
}

void SurfaceManager::SpawnEffect(const RaycastHit& hitInfo, SurfaceEffects effectType, float audioVolume) {
  SpawnEffect(hitInfo, effectType, audioVolume, hitInfo.point, LookRotation(hitInfo.normal));
}

void SurfaceManager::SpawnEffect(const RaycastHit& hitInfo, SurfaceEffects effectType, float audioVolume, Vec3 position,
                                 Quat rotation) {
  // The object is tested here because GetSurfaceInfo uses it without a check of its own.
  if (!hitInfo.object || AssetManager::Instance()->m_生物碰撞层.Contains(hitInfo.object->Layer())) return;
  Spawn(GetSurfaceInfo(hitInfo), effectType, audioVolume, position, rotation);
}

void SurfaceManager::SpawnEffect(int surfaceId, SurfaceEffects effectType, float audioVolume, Vec3 position,
                                 Quat rotation) {
  if (const auto manager = Instance())
    Spawn(manager->GetSurfaceWithId(surfaceId), effectType, audioVolume, position, rotation);
}

Ref<SurfaceInfo> SurfaceManager::GetSurfaceInfo(const RaycastHit& hitInfo) {
  const auto manager = Instance();
  if (!manager || manager->m_Surfaces.empty()) return nullptr;
  // The first match in load order wins, so a texture registered with two surfaces belongs to the
  // one loaded earlier.
  const auto first_that = [&](const auto& matches, Ref<SurfaceInfo> otherwise) {
    const auto found = std::ranges::find_if(manager->m_Surfaces, matches);
    return found == manager->m_Surfaces.end() ? otherwise : *found;
  };

  if (const auto identity = hitInfo.object->GetComponent<SurfaceIdentity>()) {
    const auto named = identity->Surface();
    // Compares names and returns the loaded surface, not the one the identity refers to, since
    // pools exist for loaded surfaces. An identity that is empty or matches no name gives null and
    // never reaches the texture or the default.
    return first_that([&](Ref<SurfaceInfo> surface) { return named && surface->GetName() == named->GetName(); },
                      nullptr);
  }
  const auto texture = TextureUnder(hitInfo);
  return first_that([&](Ref<SurfaceInfo> surface) { return surface->HasTexture(texture); }, manager->m_DefaultSurface);
}

// The id is an index into the loaded list, so it holds only as long as the load order does. An
// index out of range gives null, which Spawn ignores.
Ref<SurfaceInfo> SurfaceManager::GetSurfaceWithId(int surfaceId) const {
  return Extensions::IndexIsValid(m_Surfaces, surfaceId) ? m_Surfaces[surfaceId] : nullptr;
}

}  // namespace Brackfell
