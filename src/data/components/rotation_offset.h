#pragma once

#include "engine/scene/component.h"

/// Sways its object to and fro, like a hanging sign.
class RotationOffset : public engine::Component {
 public:
  /// Whether the local rotation sways or the world's.
  enum class Space { Self, World };

  float Amplitude = 15;                     ///< Degrees to either side.
  engine::Vec3 sinDirection = engine::kUp;  ///< The axis.
  float Offset = 0;                         ///< Radians of phase.
  float Speed = 1;                          ///< Radians of phase a second.
  Space space = Space::Self;

  static void Describe(engine::Type<RotationOffset>& type);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  engine::Quat _initialRotation;
};
ENGINE_ENUM(RotationOffset::Space, Self, World);
