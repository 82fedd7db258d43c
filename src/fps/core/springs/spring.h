#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/reflect/describable.h"

namespace engine {
class SceneObject;
}

namespace Brackfell {

/// A force and the number of physics steps over which it arrives.
struct SpringForce {
  engine::Vec3 Force;
  int Distribution = 1;

  SpringForce() = default;
  SpringForce(engine::Vec3 force, int distribution) : Force(force), Distribution(std::max(distribution, 1)) {}

  static void Describe(engine::Type<SpringForce>& type);

  SpringForce operator*(float factor) const { return {Force * factor, Distribution}; }
};

/// Pulls a vector back to its rest value, and writes it into an object's local pose. Its owner drives it.
class Spring {
 public:
  enum class Type {
    DontUpdate,
    OverrideLocalPosition,
    AddToLocalPosition,
    OverrideLocalRotation,
    AddToLocalRotation,
    OverrideLocalScale,
    AddToLocalScale,
  };

  /// For each axis, and as shares for one physics step.
  struct Data {
    engine::Vec3 Stiffness;
    engine::Vec3 Damping;

    static void Describe(engine::Type<Data>& type);

    static Data Default() { return {engine::Vec3(0.1F), engine::Vec3(0.25F)}; }
    std::string ToString() const;
  };

  static constexpr int kMaxDistribution = 100;
  static constexpr float kUsualLerpSpeed = 25;

  float Scale = 1;
  float LerpSpeed = 0;  ///< How fast the shown value follows the simulated one; at 0, at once.

  Spring() = default;
  Spring(Type type, engine::Ref<engine::SceneObject> transform, engine::Vec3 restVector = engine::kZero,
         float lerpSpeed = kUsualLerpSpeed);

  /// The smoothed value.
  engine::Vec3 Position() const { return m_LerpedPosition; }

  void Adjust(engine::Vec3 stiffness, engine::Vec3 damping);
  void Adjust(const Data& data) { Adjust(data.Stiffness, data.Damping); }
  /// Stops it dead; the shown value glides back.
  void Reset();

  void AddForce(engine::Vec3 force);
  /// One share acts now and one in each of the following physics steps.
  void AddForce(engine::Vec3 force, int distribution) { AddDistributedForce(force, distribution); }
  void AddForce(const SpringForce& force) { AddDistributedForce(force); }
  void AddDistributedForce(engine::Vec3 force, int distribution);
  void AddDistributedForce(const SpringForce& force) { AddDistributedForce(force.Force, force.Distribution); }

  /// Once a physics step.
  void FixedUpdate();
  /// Once a frame. The adding types need a pose that something has written afresh in this frame.
  void Update();

 private:
  void Integrate();
  void WriteTransform() const;

  engine::Vec3 m_Stiffness;
  engine::Vec3 m_Damping;
  Type m_Type = Type::DontUpdate;
  engine::Ref<engine::SceneObject> m_Transform;
  engine::Vec3 m_Position;
  engine::Vec3 m_LerpedPosition;
  engine::Vec3 m_RestPosition;
  engine::Vec3 m_Velocity;
  std::array<engine::Vec3, kMaxDistribution> m_DistributedForce{};  ///< A ring, whose `next_force` arrives next.
  int next_force = 0;
};

}  // namespace Brackfell
