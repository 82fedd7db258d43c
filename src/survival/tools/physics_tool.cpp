/*
 * Wraps ray casts for finding the ground, and converts between layer numbers and masks. The
 * single-hit probes all end in one function that takes the ray's length from its direction vector
 * and ignores triggers.
 */
#include "survival/tools/physics_tool.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kDeepProbeExtra = 1;  ///< Metres.

}  // namespace

// Casts five short rays, at the centre and `radius` to each side, and averages their hits,
// skipping the root's own objects. The height returned is relative to the root.
std::optional<GroundContact> PhysicsTool::DetectGround(Ref<SceneObject> root, Vec3 center, float hdist, float radius,
                                                       LayerMask ground_layer) {
  int count = 0;
  float height_sum = 0;
  Vec3 normal_sum = kZero;
  const auto add = [&](const RaycastHit& hit) {
    ++count;
    height_sum += hit.point.y;
    normal_sum += FlipNormalUp(hit.normal);
  };

  for (const Vec3& side : {kZero, kLeft, kRight, kForward, kBack}) {
    const auto hit = RaycastCollisionLayer(center + side * radius, kDown * hdist, ground_layer);
    if (hit && !hit->object->IsWithin(root)) add(*hit);
  }
  // The short rays alone decide whether there is ground; this also keeps the division below from
  // being by zero.
  if (count == 0) return std::nullopt;

  // At an edge, this longer ray draws the mean toward the ground below.
  if (const auto hit = RaycastCollisionLayer(center, kDown * (hdist + kDeepProbeExtra), ground_layer)) add(*hit);
  const auto rays = static_cast<float>(count);
  return GroundContact{height_sum / rays - root->Position().y, Normalized(normal_sum / rays)};
}

// One entry for each hit, so a layer can appear more than once; empty when nothing is below.
std::vector<int> PhysicsTool::DetectGroundLayers(Vec3 center, float hdist) {
  std::vector<int> layers;
  for (const RaycastHit& hit : Physics::RaycastAll({center, kDown}, hdist, kAllLayers, Triggers::kIgnore)) {
    layers.push_back(hit.object->Layer());
  }
  return layers;
}

// Searches from `max_y` above to `max_y` below: at height 10 with 3, from 13 down to 7. The ray
// meets all layers, so something else lying on top of the ground gives nothing.
std::optional<Vec3> PhysicsTool::FindGroundPosition(Vec3 pos, float max_y, LayerMask ground_layer) {
  const auto hit = RaycastCollision(pos + kUp * max_y, kDown * (2 * max_y));
  if (!hit || !IsLayerInLayerMask(hit->object->Layer(), ground_layer)) return std::nullopt;
  return hit->point;
}

std::optional<RaycastHit> PhysicsTool::RaycastCollision(Vec3 pos, Vec3 dir) {
  return RaycastCollisionLayer(pos, dir, kAllLayers);
}

std::optional<RaycastHit> PhysicsTool::RaycastCollisionLayer(Vec3 pos, Vec3 dir, LayerMask layer) {
  return Physics::Raycast({pos, dir}, Length(dir), layer, Triggers::kIgnore);
}

bool PhysicsTool::IsLayerInLayerMask(int layer, LayerMask mask) { return (mask & LayerToLayerMask(layer)).bits != 0; }

bool PhysicsTool::IsAnyLayerInLayerMask(const std::vector<int>& layers, LayerMask mask) {
  return std::ranges::any_of(layers, [mask](int layer) { return IsLayerInLayerMask(layer, mask); });
}

// The bitwise and keeps the index between 0 and `kLayerCount - 1`.
LayerMask PhysicsTool::LayerToLayerMask(int layer) { return LayerMask::Of(layer & (kLayerCount - 1)); }

// Highest layer first: a mask of 4 and 14 gives 14, 4.
std::vector<int> PhysicsTool::LayerMaskToLayers(LayerMask mask) {
  std::vector<int> layers;
  for (int layer = kLayerCount - 1; layer >= 0; --layer) {
    if (mask.Contains(layer)) layers.push_back(layer);
  }
  return layers;
}

}  // namespace Thornvale
