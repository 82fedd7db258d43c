#pragma once

#include <string>
#include <vector>

#include "data/settings/scene_field.h"
#include "fps/core/entity/singleton.h"

namespace Brackfell {

class Player;

namespace UserInterface {
class UIManager;
}

/// Binds a combat scene's player to its interface, places the player, and changes between first-person scenes.
class GameManager : public Singleton<GameManager> {
 public:
  static constexpr int kActiveScene = -1;

  std::vector<SceneField> m_GameScenes;

  static void Describe(engine::Type<GameManager>& type);

  /// Both are known once the scene has loaded, before any first frame.
  engine::Ref<Player> CurrentPlayer() const { return current_player; }
  engine::Ref<UserInterface::UIManager> CurrentInterface() const { return current_interface; }

  /// Loads that entry of `m_GameScenes`, or `kActiveScene` again.
  void StartGame(int index);
  void Quit();

  void SetPlayerPosition();
  /// One of the scene's spawn points; without any, where the player stands.
  engine::Vec3 GetSpawnPoint() const;
  engine::Quat GetSpawnRotation() const;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDisabled() override;
  void OnSceneLoaded(const std::string& scene);

  engine::Ref<Player> current_player;
  engine::Ref<UserInterface::UIManager> current_interface;
};

}  // namespace Brackfell
