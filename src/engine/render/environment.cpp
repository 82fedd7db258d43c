/*
 * Picks the environment in force and blends its day and night colours by its ambient intensity.
 * The last entry in the roster wins. With an empty roster, Current creates a component in the
 * scene, while InEffect leaves the scene alone and returns shared defaults.
 */
#include "engine/render/environment.h"

#include "engine/prelude.h"

namespace engine {

ENGINE_REGISTER(Environment);

void SkyColors::Describe(Type<SkyColors>& type) {
  type.Field("zenith", &SkyColors::zenith);
  type.Field("horizon", &SkyColors::horizon);
  type.Field("sky_light", &SkyColors::sky_light);
  type.Field("ground_light", &SkyColors::ground_light);
  type.Field("sun_tint", &SkyColors::sun_tint);
}

void Environment::Describe(Type<Environment>& type) {
  type.Order(-100);  // So that `Current` finds it in other components' created hooks.
  type.Field("ambient_intensity", &Environment::ambient_intensity);
  type.Field("night_intensity", &Environment::night_intensity);
  type.Field("day", &Environment::day);
  type.Field("night", &Environment::night);
  type.Field("clouds", &Environment::clouds);
  type.Field("fog_start", &Environment::fog_start);
  type.Field("fog_end", &Environment::fog_end);
  type.Field("shadow_distance", &Environment::shadow_distance);
}

Ref<Environment> Environment::Current() {
  // Relies on the new component being enabled within AddComponent, because joining the roster then
  // is what lets the next line find it.
  if (Roster<Environment>::All().empty()) SceneObject::Create("Environment")->AddComponent<Environment>();
  return Roster<Environment>::All().back();
}

const Environment& Environment::InEffect() {
  static Immortal<Environment> defaults;
  return Roster<Environment>::All().empty() ? *defaults : *Roster<Environment>::All().back();
}

// With a `night_intensity` of 0.5, an ambient intensity of 0.75 gives 0.5, an even mix of day and
// night.
float Environment::Daylight() const { return InverseLerp(night_intensity, 1, ambient_intensity); }

SkyColors Environment::Colors() const {
  const float daylight = Daylight();
  // Takes a pointer to a member, so that the same blend serves every colour.
  const auto now = [&](Color SkyColors::*color) { return Lerp(night.*color, day.*color, daylight); };
  return {now(&SkyColors::zenith), now(&SkyColors::horizon), now(&SkyColors::sky_light), now(&SkyColors::ground_light),
          now(&SkyColors::sun_tint)};
}

}  // namespace engine
