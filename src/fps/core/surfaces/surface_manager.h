#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "fps/core/entity/singleton.h"
#include "fps/core/surfaces/surface_effects.h"

namespace Brackfell {

class SurfaceInfo;

/// Works out what a ray has hit, and plays that surface's effects from pools.
class SurfaceManager : public Singleton<SurfaceManager> {
 public:
  engine::Ref<SurfaceInfo> m_DefaultSurface;  ///< Has effects only if it lies in the folder too.
  std::string m_SurfacesPath = "Surfaces/";

  static void Describe(engine::Type<SurfaceManager>& type);

  /// All three do nothing without a manager or a surface. Creatures show effects of their own.
  static void SpawnEffect(const engine::RaycastHit& hitInfo, SurfaceEffects effectType, float audioVolume);
  static void SpawnEffect(const engine::RaycastHit& hitInfo, SurfaceEffects effectType, float audioVolume,
                          engine::Vec3 position, engine::Quat rotation);
  static void SpawnEffect(int surfaceId, SurfaceEffects effectType, float audioVolume, engine::Vec3 position,
                          engine::Quat rotation);

  /// By the object's `SurfaceIdentity`, else by the terrain layer or the texture under the hit, else the default.
  static engine::Ref<SurfaceInfo> GetSurfaceInfo(const engine::RaycastHit& hitInfo);
  engine::Ref<SurfaceInfo> GetSurfaceWithId(int surfaceId) const;

 private:
  void OnCreated() override;

  std::vector<engine::Ref<SurfaceInfo>> m_Surfaces;
};

}  // namespace Brackfell
