/*
 * Holds what the generators share: choosing a seed, hiding the build from the player and clearing
 * old children.
 */
#include "worldgen/generation.h"

#include <limits>

#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "survival/game/the_game.h"
#include "survival_ui/hud/black_panel.h"

namespace Thornvale::WorldGen {

using namespace engine;

int DrawWorldSeed() {
  int seed = 0;
  while (seed == 0) seed = DrawAnySeed();
  return seed;
}

int DrawAnySeed() { return Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }

int ChooseWorldSeed() {
  const auto save = PlayerData::Get();
  // Reusing the saved seed rebuilds the same world, instead of drawing a new one.
  return save->IsWorldGenerated() ? save->world_seed : DrawWorldSeed();
}

void BuildUnseen(const std::function<void()>& build) {
  TheGame::Get()->PauseScripts();
  BlackPanel::Get()->Show(true);
  // Must finish its work before it returns, since the screen is revealed and scripts resume
  // straight after.
  build();
  BlackPanel::Get()->Hide();
  TheGame::Get()->UnpauseScripts();
}

void DestroyChildren(Ref<SceneObject> parent, Ref<SceneObject> spared) {
  // Counting down keeps the indices still to be visited valid while children disappear.
  for (int i = parent->ChildCount() - 1; i >= 0; --i) {
    if (parent->Child(i) != spared) DestroyImmediately(parent->Child(i));
  }
}

}  // namespace Thornvale::WorldGen
