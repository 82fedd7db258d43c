#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/capsule_collider.h"

namespace engine {

/// Where a controller's capsule was touched during a move.
struct TouchedSides {
  bool sides = false;
  bool above = false;
  bool below = false;
};

/// An upright capsule that walks: it is moved by displacements, slides along walls, climbs steps and gentle slopes, and
/// is never moved by bodies or gravity. It may keep further off some layers, as a man keeps his distance from others.
/// To casts, triggers and bodies it is an ordinary collider.
class CapsuleController : public CapsuleCollider {
 public:
  float slope_limit = 45;    ///< Degrees. Anything steeper is a wall.
  float step_offset = 0.3F;  ///< The highest step that is walked up.
  float skin_width = 0.08F;  ///< The distance kept from every surface, the ground included.
  LayerMask spaced_layers;   ///< Layers that it keeps `spacing` further from than the skin.
  float spacing = 0;         ///< Metres.

  static void Describe(Type<CapsuleController>& type);

  /// Moves the object as far as there is room and tells the object's `ControllerListener`s what it met. Does nothing
  /// while disabled.
  TouchedSides Move(Vec3 displacement);

  /// The enabled controllers.
  static const std::vector<Ref<CapsuleController>>& All();

  /// Metres kept beyond the skin from colliders of a layer.
  float SpacingFrom(int layer) const { return spaced_layers.Contains(layer) ? std::max(spacing, 0.0F) : 0; }

  /// Whether the last move ended on something to stand on. Only a move with a downward part can.
  bool IsGrounded() const { return grounded_; }
  /// The way really made by the last move, over the frame time.
  Vec3 Velocity() const { return velocity_; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool grounded_ = false;
  Vec3 velocity_;
};

}  // namespace engine
