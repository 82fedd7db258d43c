// A large fight must run far faster than real time, and its cost must grow in proportion to the number of enemies.

#include "budget.h"
#include "engine/content/content.h"
#include "engine/navigation/nav_surface.h"
#include "engine/prelude.h"
#include "fps/core/entity/player.h"
#include "rates.h"
#include "scenes/enemies/mind/fighter_brain.h"
#include "support/fixture.h"

namespace {

using namespace engine;

constexpr int kCovers = 12;
constexpr float kCoverDistance = 13;  // metres from the player
constexpr float kSpawnDistance = 18;
constexpr const char* kKinds[] = {"gunner", "skeleton", "rifleman", "goblin", "mutant"};

Quat TurnOf(int index, int count) {
  return AngleAxis(360 * static_cast<float>(index) / static_cast<float>(count), kUp);
}

/// Keeps the player alive, since his death would end the fight.
class Lifeline : public Component {
  void OnFrame() override { Brackfell::Player::Instance()->Health.Set(100); }
};

ENGINE_REGISTER(Lifeline);

/// A ring of enemies that close in on the player, or fire at him from a ring of covers.
void BeginFight(int enemies) {
  support::AddContent("tests/kit/content");  // For the rifleman, whom only tests spawn.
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
  support::Build("name: Lifeline")->AddComponent<Lifeline>();
  support::StepSeconds(3);
}

double FightSpeed() {
  BeginFight(30);
  const double speed = SceneSpeed();
  const bool still_fighting = Scene::Find<Mirelock::FighterBrain>()->HasLiveThreat();
  return still_fighting ? speed : 0;
}

Budget::Timed FightFrames(int enemies) {
  return [enemies](TimedLoop& loop) {
    BeginFight(enemies);
    for ([[maybe_unused]] auto iteration : loop) support::Step();
  };
}

const Budget kFightSpeed("fight_speed", AtLeast(10), FightSpeed);
const Budget kEnemies("enemies", AtMost(10), FightFrames(60), FightFrames(10));

}  // namespace
