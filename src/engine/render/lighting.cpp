/*
 * Collects one picture's light from the environment in effect and the enabled lights. Gather fills
 * in sky and fog, then the sun, then the list of lamps, all for one view. Without a directional
 * light, the sun's entries keep their defaults of 0, so there is no sunlight and HasShadows is
 * false.
 */
#include "engine/render/lighting.h"

#include <algorithm>

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/view.h"

namespace engine {
namespace {

/// Of a sun of intensity 1. With the default ambient light, ground at noon shows about its own colour.
constexpr float kSunStrength = 0.47F;

void AddEnvironment(const Environment& environment, const View& view, Lighting& lighting) {
  const SkyColors colors = environment.Colors();
  // Fog is complete by the far plane at the latest.
  lighting.fog_end = std::min(environment.fog_end, view.far_clip);
  lighting.shadow_distance = environment.shadow_distance;
  gl::ViewUniforms& uniforms = lighting.uniforms;
  uniforms.sky_light = colors.sky_light.Rgb() * environment.ambient_intensity;
  uniforms.ground_light = colors.ground_light.Rgb() * environment.ambient_intensity;
  uniforms.horizon = colors.horizon.Rgb();
  uniforms.zenith = colors.zenith.Rgb();
  uniforms.daylight = environment.Daylight();
  uniforms.clouds = environment.clouds;
  uniforms.fog_start = environment.fog_start;
  // The span is at least a metre, which avoids dividing by zero or less when fog ends at or before
  // its start. From 50 to 150 metres this gives 0.01.
  uniforms.fog_per_metre = 1 / std::max(lighting.fog_end - environment.fog_start, 1.0F);
}

void AddSun(const Environment& environment, gl::ViewUniforms& uniforms) {
  const auto& lights = Roster<Light>::All();
  // The first directional light in the roster is taken, and any others add nothing.
  const auto found = std::ranges::find(lights, LightType::kDirectional, &Light::type);
  if (found == lights.end()) return;
  const Light& sun = **found;
  uniforms.has_sun = 1;
  uniforms.to_sun = -sun.Forward();
  uniforms.sun_light = sun.color.Rgb() * environment.Colors().sun_tint.Rgb() * (sun.intensity * kSunStrength);
  // A sun of intensity 0 still sets has_sun, but asks for no shadows.
  uniforms.shadow_strength = sun.intensity > 0 && environment.shadow_distance > 0 ? sun.shadow_strength : 0;
}

std::vector<Lamp> LampsInView(const View& view) {
  const Frustum frustum(view.ViewProjection());
  std::vector<Lamp> lamps;
  for (const Light* light : Roster<Light>::All()) {
    // The range check also protects the division in AsLamp.
    if (light->type == LightType::kDirectional || light->intensity <= 0 || light->range <= 0) continue;
    const Lamp lamp = light->AsLamp();
    if (frustum.MaySee(Bounds::Around(lamp.position, Vec3(2 * lamp.range)))) lamps.push_back(lamp);
  }
  // Ranks by the distance from the eye to the edge of the lamp's reach, which is negative inside
  // it. A lamp of range 10 at 15 metres scores 5 and precedes one of range 2 at 8 metres, which
  // scores 6.
  std::ranges::stable_sort(lamps, {},
                           [&](const Lamp& lamp) { return glm::distance(lamp.position, view.eye) - lamp.range; });
  // Cutting has to come before the spots are moved forward, or distant spots would displace nearer
  // point lamps.
  if (lamps.size() > Lamp::kMaxInView) lamps.resize(Lamp::kMaxInView);
  // So that a program shades the cones of the first few only.
  std::ranges::stable_partition(lamps, &Lamp::IsSpot);
  return lamps;
}

}  // namespace

Lighting Lighting::Gather(const View& view) {
  const Environment& environment = Environment::InEffect();
  Lighting lighting;
  AddEnvironment(environment, view, lighting);
  AddSun(environment, lighting.uniforms);
  lighting.lamps = LampsInView(view);
  return lighting;
}

// Gives 1.7 at night or without a sun, and 0.25 in full daylight.
float Lighting::LampStrength() const { return 1.7F - 1.45F * uniforms.daylight * uniforms.has_sun; }

Vec3 Lighting::DiffuseLight() const { return glm::min(uniforms.sky_light + 0.8F * uniforms.sun_light, 1.0F); }

}  // namespace engine
