/*
 * Shows the menu after death and writes into it how long the player survived, taken from the saved
 * day and hour.
 */
#include "survival_ui/menus/game_over_panel.h"

#include <limits>

#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(GameOverPanel);

Ref<GameOverPanel> GameOverPanel::Instance() {
  return _instance ? _instance : Scene::Find<GameOverPanel>(Inactive::kInclude);
}

void GameOverPanel::OnCreated() {
  RestartMenu::OnCreated();
  _instance = this;
}

// The highest sibling index makes the wrapper the last one drawn, so it covers its siblings.
void GameOverPanel::OnEnabled() { Owner()->Parent()->SetSiblingIndex(std::numeric_limits<int>::max()); }

void GameOverPanel::f_刷新生存时间() {
  const std::shared_ptr<PlayerData> save = PlayerData::Get();
  // Day 3 with day_time at half of kHoursPerDay gives 3.50.
  const float days = static_cast<float>(save->day) + save->day_time / PlayerData::kHoursPerDay;
  Owner()->Child(0)->GetComponent<ui::Text>()->text = "<color=red>我生存了" + ToFixed(days, 2) + "天。</color>";
}

}  // namespace Thornvale
