#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace Thornvale {

/// Scene names and scene loading.
class SceneNav {
 public:
  /// The key of every save record that belongs to one scene.
  static std::string GetCurrentScene() { return engine::Scene::CurrentName(); }
  static bool DoSceneExist(const std::string& scene) { return engine::Scene::Exists(scene); }
  static void GoTo(const std::string& scene) { engine::Scene::Load(scene); }
  static void RestartLevel() { GoTo(GetCurrentScene()); }
};

}  // namespace Thornvale
