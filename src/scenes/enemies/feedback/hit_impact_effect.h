#pragma once

#include "engine/scene/component.h"

/// The burst that shows where an enemy was hit.
class HitImpactEffect : public engine::Component {
 public:
  float desTime = 3;  ///< Seconds until it is destroyed.

  static void Describe(engine::Type<HitImpactEffect>& type);

  static void Play(engine::Vec3 position);

 private:
  void OnFirstFrame() override;
};
