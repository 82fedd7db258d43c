#pragma once

#include "engine/math/color.h"
#include "engine/render/lamp.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightType { kPoint, kSpot, kDirectional };
ENGINE_ENUM(LightType, kPoint, kSpot, kDirectional);

/// A source of light. Spot and directional lights shine along their object's forward axis. The first enabled
/// directional light is the sun, or by night the moon, and it alone casts shadows.
class Light : public Component {
 public:
  LightType type = LightType::kPoint;
  Color color = {1, 0.9F, 0.74F};
  float intensity = 1;
  float range = 10;           ///< Metres at which a point or spot light has faded out.
  float spot_angle = 50;      ///< Degrees across the cone.
  float shadow_strength = 1;  ///< At 0 no time is spent on shadows.

  static void Describe(Type<Light>& type);

  /// Of a point or spot light.
  Lamp AsLamp() const;

 private:
  void OnEnabled() override { listing_.Join(*this); }
  void OnDisabled() override { listing_.Leave(); }

  Roster<Light> listing_;
};

}  // namespace engine
