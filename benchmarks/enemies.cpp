// A large fight must run far faster than real time, and its cost must grow in proportion to the number of enemies.

#include <chrono>

#include "budget.h"
#include "engine/content/content.h"
#include "engine/navigation/nav_surface.h"
#include "engine/prelude.h"
#include "fps/core/entity/player.h"
#include "support/fixture.h"

namespace {

using namespace engine;

constexpr int kFramesPerSecond = 60;
constexpr int kCovers = 12;
constexpr float kCoverDistance = 13;  // metres from the player
constexpr float kSpawnDistance = 18;
constexpr const char* kKinds[] = {"gunner", "skeleton", "rifleman", "goblin", "mutant"};

Quat TurnOf(int index, int count) {
  return AngleAxis(360 * static_cast<float>(index) / static_cast<float>(count), kUp);
}

void StepFight(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    Brackfell::Player::Instance()->Health.Set(10000);  // His death would end the fight.
    support::Step();
  }
}

/// A ring of enemies that close in on the player, or fire at him from a ring of covers.
void BeginFight(int enemies) {
  support::WriteContent("scenes/large_fight.yaml", R"(
extends: fps/_scene
children:
  - {name: Floor, static: true, position: [0, -0.5, 0], components: {BoxCollider: {size: [70, 1, 70]}}}
  - {name: Navigation, components: {NavSurface: {layers: [0], size: [70, 12, 70]}}}
)");
  support::LoadScene("large_fight");
  for (int i = 0; i < kCovers; ++i) {
    const Quat turn = TurnOf(i, kCovers);
    Instantiate(Content::Template(i % 2 == 0 ? "covers/sandbags" : "covers/wall"), turn * kBack * kCoverDistance, turn);
  }
  Scene::Find<NavSurface>()->Bake();
  for (int i = 0; i < enemies; ++i) {
    const Quat turn = TurnOf(i, enemies);
    const std::string kind = kKinds[static_cast<size_t>(i) % std::size(kKinds)];
    Instantiate(Content::Template("enemies/" + kind), turn * kBack * kSpawnDistance, turn);
  }
  StepFight(3 * kFramesPerSecond);
}

double GameSecondsPerRealSecond() {
  constexpr int kSeconds = 20;
  BeginFight(30);
  const auto start = std::chrono::steady_clock::now();
  StepFight(kSeconds * kFramesPerSecond);
  return kSeconds / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Budget::Timed FightFrames(int enemies) {
  return [enemies](benchmark::State& state) {
    BeginFight(enemies);
    for (auto _ : state) StepFight(1);
  };
}

const Budget kFightSpeed("fight_speed", AtLeast(10), GameSecondsPerRealSecond);
const Budget kEnemies("enemies", AtMost(10), FightFrames(60), FightFrames(10));

}  // namespace
