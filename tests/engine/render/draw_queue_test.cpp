// Which lamps a draw is shaded with: each costs time on all its pixels, so those whose light cannot show are left out.

#include "engine/render/draw_queue.h"

#include "engine/render/lighting.h"
#include "support/fixture.h"

namespace engine {
namespace {

struct Reach {
  const char* when;
  float metres;  ///< From the lamp to the nearest point of what is drawn.
  float daylight;
  float saturation;
  bool reaches;
};

TEST(DrawQueue, ALampReachesWhatItsLightShowsOnAndNoFurther) {
  // A lantern of 7 m. Beyond about 6.8 m it adds under a quarter of a colour's step, in daylight beyond about 6.6 m.
  const Reach reaches[] = {
      {"at night, well inside", 6.5F, 0, 1, true},
      {"at night, where a step still shows", 6.7F, 0, 1, true},
      {"at night, at the faint rim", 6.88F, 0, 1, false},
      {"at night, on the rim, with the grading saturated", 6.86F, 0, 2, true},
      {"in daylight, where it hardly shows", 6.7F, 1, 1, false},
      {"in daylight, nearer", 6.3F, 1, 1, true},
      {"beyond its range", 7.2F, 0, 2, false},
  };
  for (const Reach& reach : reaches) {
    Lighting lighting;
    lighting.uniforms.daylight = reach.daylight;
    lighting.uniforms.has_sun = 1;
    lighting.uniforms.saturation = reach.saturation;
    lighting.lamps.push_back(
        {.position = Vec3(0, 2, 0), .inverse_range = 1 / 7.0F, .light = Vec3(1.1F, 0.84F, 0.48F), .range = 7});
    DrawQueue queue;
    queue.Begin(View{}, lighting, nullptr);
    const Bounds ground{Vec3(reach.metres, 2, -1), Vec3(reach.metres + 4, 2, 1)};
    EXPECT_EQ(queue.LampsReaching(ground)[0], reach.reaches) << reach.when;
  }
}

TEST(DrawQueue, ALampTooFaintToShowAnywhereReachesNothing) {
  Lighting lighting;
  lighting.lamps.push_back({.position = Vec3(0), .light = Vec3(0.0005F), .range = 5});
  DrawQueue queue;
  queue.Begin(View{}, lighting, nullptr);
  EXPECT_FALSE(queue.LampsReaching(Bounds{Vec3(-1), Vec3(1)})[0]);
}

}  // namespace
}  // namespace engine
