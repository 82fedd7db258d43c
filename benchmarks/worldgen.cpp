// What a generated world costs to build, to run and to draw.

#include "budget.h"
#include "engine/prelude.h"
#include "engine/render/renderer.h"
#include "rates.h"
#include "support/fixture.h"
#include "survival/player/player_character.h"
#include "worldgen/biome_zone.h"
#include "worldgen/world_generator.h"

namespace {

using namespace engine;
using Thornvale::WorldGen::WorldGenerator;

// The same seed goes into the untimed first build and into each timed one, so every iteration
// starts from the same input.
constexpr int kWorldSeed = 2024;

/// The wilds' biomes on a map of the default size.
Ref<WorldGenerator> BuildDefaultWorld() {
  support::LoadScene("荒野");
  // A generator made on the spot supplies the default size and zone count, which replace the ones
  // the scene loaded. Both must be set before generating.
  const WorldGenerator defaults;
  const auto generator = WorldGenerator::Get();
  generator->map_size = defaults.map_size;
  generator->nb_zones = defaults.nb_zones;
  generator->GenerateRandomWorld(kWorldSeed);
  return generator;
}

void BuildWorld(TimedLoop& loop) {
  const auto generator = BuildDefaultWorld();
  for ([[maybe_unused]] auto iteration : loop) {
    // Clearing the old world and the step after it stay outside the timing, so only the generation
    // counts.
    loop.PauseTiming();
    generator->ClearWorld();
    support::Step();
    loop.ResumeTiming();
    generator->GenerateRandomWorld(kWorldSeed);
  }
}

// The baseline for BuildWorld. The world is built once, before the loop, and its navigation is
// baked again and again. If a bake took 100 ms, a build could take up to 200 ms under the limit of
// 2.
void BakeNavigation(TimedLoop& loop) {
  const auto generator = BuildDefaultWorld();
  for ([[maybe_unused]] auto iteration : loop) generator->GenerateNavmesh();
}

double GameSecondsPerRealSecond() {
  support::PrepareProcess();
  support::LoadScene("荒野");
  return SceneSpeed();
}

/// The most that a view from the middle of any zone takes.
std::function<double()> WorstView(int RenderStatistics::*figure) {
  // The pointer to a member is captured by value, so one routine serves both draw calls and
  // triangles and can run long after WorstView has returned.
  return [figure] {
    PrepareToDraw();
    support::LoadScene("荒野");
    int worst = 0;
    for (const auto zone : WorldGenerator::Get()->Zones()) {
      Thornvale::PlayerCharacter::GetFirst()->Owner()->SetPosition(zone->FindZoneCenter());
      support::StepSeconds(1);
      // The statistics are read right after this draw, so they belong to the view from this zone.
      Renderer::DrawFrame();
      worst = std::max(worst, Renderer::Statistics().*figure);
    }
    return worst;
  };
}

const Budget kWorldgen("worldgen", AtMost(2), BuildWorld, BakeNavigation);
const Budget kWildsSpeed("wilds_speed", AtLeast(20), GameSecondsPerRealSecond);
const Budget kWildsDrawCalls("wilds_draw_calls", AtMost(300), WorstView(&RenderStatistics::draw_calls));
const Budget kWildsTriangles("wilds_triangles", AtMost(40'000), WorstView(&RenderStatistics::triangles));

}  // namespace
