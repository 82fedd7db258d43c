/*
 * Keeps one manager alive, looks up the player and the interface after each scene load, and joins
 * the two. Scene changes go through `StartGame`, whose load leads back to `OnSceneLoaded` by way
 * of the subscription made in `OnEnabled`. Placing the player uses the reference found there, so
 * it needs a loaded scene with a player.
 */
#include "fps/core/entity/game_manager.h"

#include "data/settings/asset_manager.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/render/renderer.h"
#include "fps/core/entity/player.h"
#include "fps/core/player/player_spawn_points.h"
#include "fps/ui/ui_manager.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(GameManager);

void GameManager::Describe(Type<GameManager>& type) {
  type.Field("m_GameScenes", &GameManager::m_GameScenes);
  type.Method("StartGame", &GameManager::StartGame);
  type.Method("SetPlayerPosition", &GameManager::SetPlayerPosition);
  type.Method("Quit", &GameManager::Quit);
}

void GameManager::OnCreated() {
  if (Instance() == this) return;
  // Disabled before it is destroyed, so that a surplus manager does not react to scene loads in
  // the meantime.
  SetEnabled(false);
  Destroy(Owner());
}

void GameManager::OnEnabled() { Scene::Loaded().Add(this, &GameManager::OnSceneLoaded); }

void GameManager::OnDisabled() { Scene::Loaded().Remove(this); }

void GameManager::OnFirstFrame() { Renderer::WarmUpShaders(); }

void GameManager::OnSceneLoaded(const std::string& /*scene*/) {
  // Looked up anew at each load, and before the interface, which is handed this player.
  current_player = Player::Instance();
  current_interface = Scene::Find<UserInterface::UIManager>();
  if (current_interface) current_interface->AttachToPlayer(current_player);
}

void GameManager::StartGame(int index) {
  if (AssetManager::m_窗口控制系统()) {
    Screen::SetCursorVisible(false);
    Screen::SetCursorLocked(true);
  }
  // -1 loads the current scene again; any other index outside `m_GameScenes` makes `at` throw.
  Scene::Load(index == kActiveScene ? Scene::CurrentName() : m_GameScenes.at(index).SceneName());
}

void GameManager::Quit() { Platform::Quit(); }

void GameManager::SetPlayerPosition() {
  const Vec3 point = GetSpawnPoint();
  current_player->Owner()->SetPose(point, GetSpawnRotation());
}

Vec3 GameManager::GetSpawnPoint() const {
  const auto points = Scene::Find<PlayerSpawnPoints>();
  const Vec3 point = points ? points->GetRandomSpawnPoint() : kZero;
  // Zero stands for no spawn point, so a point at the origin also leaves the player in place.
  return Approximately(point, kZero) ? current_player->Position() : point;
}

Quat GameManager::GetSpawnRotation() const {
  // Decided apart from the position: a player who stays in place is still turned if the scene has
  // spawn points.
  return Scene::Find<PlayerSpawnPoints>() ? PlayerSpawnPoints::GetRandomRotation() : current_player->Rotation();
}

}  // namespace Brackfell
