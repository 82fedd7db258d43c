#pragma once

#include "engine/math/color.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace engine {

/// The colours of one time of day.
struct SkyColors {
  Color zenith;
  Color horizon;       ///< Also the fog's.
  Color sky_light;     ///< Ambient light on faces that look up.
  Color ground_light;  ///< Ambient light on faces that look down.
  Color sun_tint;      ///< Multiplies the directional light's colour.

  static void Describe(Type<SkyColors>& type);
};

/// A scene's sky, fog and ambient light. The defaults are a warm day.
class Environment : public Component {
 public:
  /// Scales the ambient light. As it falls from 1 to `night_intensity`, all colours also turn from `day` to `night`.
  float ambient_intensity = 1;
  float night_intensity = 0.5F;
  SkyColors day = {{0.30F, 0.57F, 0.88F, 1},
                   {0.85F, 0.89F, 0.85F, 1},
                   {0.63F, 0.65F, 0.75F, 1},
                   {0.55F, 0.49F, 0.44F, 1},
                   {1, 1, 1, 1}};
  SkyColors night = {{0.03F, 0.05F, 0.14F, 1},
                     {0.11F, 0.15F, 0.25F, 1},
                     {0.58F, 0.70F, 1.2F, 1},
                     {0.45F, 0.50F, 0.80F, 1},
                     {0.65F, 0.85F, 1.4F, 1}};
  float clouds = 0.43F;  ///< 0.3 is a clear sky, 0.7 overcast.
  float fog_start = 25;  ///< Metres from the camera.
  float fog_end = 140;   ///< Nothing is drawn beyond.
  float shadow_distance = 40;

  static void Describe(Type<Environment>& type);

  /// That of the loaded scene, which is given one if it has none.
  static Ref<Environment> Current();
  /// That of the loaded scene, or the defaults.
  static const Environment& InEffect();

  /// 1 by day, 0 by night.
  float Daylight() const;
  /// The colours now, before `ambient_intensity` scales the light.
  SkyColors Colors() const;

 private:
  void OnEnabled() override { listing_.Join(*this); }
  void OnDisabled() override { listing_.Leave(); }

  Roster<Environment> listing_;
};

}  // namespace engine
