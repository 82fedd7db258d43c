#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

class Collider;

/// A touch of two solid colliders, as one side sees it.
struct Contact {
  Ref<Collider> other;
  Vec3 point;
  Vec3 normal;             ///< Out of `other`.
  Vec3 relative_velocity;  ///< Of `other` against this side, just before the touch.
};

/// Inherited by a component that wants to know when its object's colliders start and stop overlapping another, one of
/// the two being a trigger. Both objects are told after the physics step, and so are the objects of their bodies.
/// Disabling or destroying a collider reports no exit.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider> /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

/// Inherited by a component that wants to know when a body starts touching a solid collider. The objects of both
/// colliders and of their bodies are told after the physics step.
class CollisionListener {
 public:
  virtual void OnCollision(const Contact& contact) = 0;

 protected:
  ~CollisionListener() = default;
};

/// Inherited by a component beside a `CapsuleController`, to hear of each surface met before `Move` returns. The ground
/// comes last.
class ControllerListener {
 public:
  virtual void OnControllerContact(const Contact& contact) = 0;

 protected:
  ~ControllerListener() = default;
};

}  // namespace engine
