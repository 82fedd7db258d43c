/*
 * Lists a light's fields by name, and turns point and spot lights into the form that shaders read.
 */
#include "engine/render/light.h"

#include "engine/prelude.h"

namespace engine {
namespace {

constexpr float kFullyLitShareOfCone = 0.45F;

}  // namespace

ENGINE_REGISTER(Light);

void Light::Describe(Type<Light>& type) {
  type.Field("type", &Light::type);
  type.Field("color", &Light::color);
  type.Field("intensity", &Light::intensity);
  type.Field("range", &Light::range);
  type.Field("spot_angle", &Light::spot_angle);
  type.Field("shadow_strength", &Light::shadow_strength);
}

Lamp Light::AsLamp() const {
  // The range must not be 0 here. A point light keeps the lamp's zero axis and offset of 1, hence
  // full brightness all round.
  Lamp lamp{.position = Position(), .inverse_range = 1 / range, .light = color.Rgb() * intensity, .range = range};
  if (type == LightType::kSpot) {
    const float half_angle = Clamp(spot_angle, 1, 179) * kDegToRad / 2;
    // Brightness climbs from 0 at the cone's edge to 1 at this share of the half angle: a 50
    // degree cone fades between 25 and 11.25 degrees. The clamp above keeps the two cosines apart.
    const float sharpness = 1 / (std::cos(half_angle * kFullyLitShareOfCone) - std::cos(half_angle));
    lamp.cone_axis = Forward() * sharpness;
    lamp.cone_offset = -std::cos(half_angle) * sharpness;
  }
  return lamp;
}

}  // namespace engine
