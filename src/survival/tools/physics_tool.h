#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"

namespace Thornvale {

/// The ground under a body.
struct GroundContact {
  float distance = 0;  ///< Height of the ground above the body's pivot: negative when the body hovers.
  engine::Vec3 normal = engine::kUp;
};

/// Questions about ground and obstacles. None of them sees trigger colliders.
class PhysicsTool {
 public:
  /// Probes `hdist` down from `center` and from four points `radius` round it. Nothing when they meet no ground but
  /// the colliders of `root` itself.
  static std::optional<GroundContact> DetectGround(engine::Ref<engine::SceneObject> root, engine::Vec3 center,
                                                   float hdist, float radius, engine::LayerMask ground_layer);
  /// The layer of every collider within `hdist` below `center`.
  static std::vector<int> DetectGroundLayers(engine::Vec3 center, float hdist);
  /// The topmost surface within `max_y` above and below `pos`, provided that it is of an accepted layer.
  static std::optional<engine::Vec3> FindGroundPosition(engine::Vec3 pos, float max_y,
                                                        engine::LayerMask ground_layer = engine::kAllLayers);

  /// The length of `dir` is the length of the ray.
  static std::optional<engine::RaycastHit> RaycastCollision(engine::Vec3 pos, engine::Vec3 dir);
  static std::optional<engine::RaycastHit> RaycastCollisionLayer(engine::Vec3 pos, engine::Vec3 dir,
                                                                 engine::LayerMask layer);

  static bool IsLayerInLayerMask(int layer, engine::LayerMask mask);
  static bool IsAnyLayerInLayerMask(const std::vector<int>& layers, engine::LayerMask mask);
  static engine::LayerMask LayerToLayerMask(int layer);
  /// Highest first.
  static std::vector<int> LayerMaskToLayers(engine::LayerMask mask);

  static engine::Vec3 FlipNormalUp(engine::Vec3 normal) { return normal.y < 0 ? -normal : normal; }
};

}  // namespace Thornvale
