#pragma once

#include <optional>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/math/geometry.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

/// Whether a query finds trigger colliders.
enum class Triggers { kHit, kIgnore };

/// What a ray or a swept sphere met.
struct RaycastHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;  ///< Travelled by the ray, or by the sphere's centre.
  Ref<Collider> collider;
  Ref<SceneObject> object;  ///< The collider's own object.
  Ref<RigidBody> body;      ///< Empty for a static collider.
  int triangle = -1;        ///< Of a concave mesh or a terrain.
};

/// Questions to the world of colliders, and the rules of what collides with what.
///
/// Queries see every enabled collider as it is at that moment. A cast ignores a collider that it starts inside, and
/// misses when it has no length or no direction.
class Physics {
 public:
  static constexpr Vec3 kGravity{0, -9.81F, 0};

  static std::optional<RaycastHit> Raycast(const Ray& ray, float distance = kInfinity, LayerMask mask = kAllLayers,
                                           Triggers triggers = Triggers::kHit);
  /// One hit for each collider, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance = kInfinity, LayerMask mask = kAllLayers,
                                            Triggers triggers = Triggers::kHit);
  static std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = kAllLayers,
                                            Triggers triggers = Triggers::kHit);
  static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float distance = kInfinity,
                                              LayerMask mask = kAllLayers, Triggers triggers = Triggers::kHit);

  /// Overlaps list the oldest collider first.
  static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                                  Triggers triggers = Triggers::kHit);
  /// The box lies along the world's axes.
  static std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 half_size, LayerMask mask = kAllLayers,
                                               Triggers triggers = Triggers::kHit);

  /// Ignoring stops contacts, triggers and controllers, never queries. It outlasts scene loads.
  static void IgnoreLayerCollision(int layer, int other_layer, bool ignore = true);
  static bool LayersCollide(int layer, int other_layer);
  static void IgnoreCollision(Ref<Collider> collider, Ref<Collider> other, bool ignore = true);

  /// For the frame loop: before a step's hooks, puts bodies at their simulated poses.
  static void BeginStep();
  /// For the frame loop: after a step's hooks, simulates and then tells the contact listeners.
  static void Step(float seconds);
  /// For the frame loop: after a frame's steps, shows bodies `fraction` of the way through the last one.
  static void Interpolate(float fraction);
};

}  // namespace engine
