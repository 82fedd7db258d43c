/*
 * Answers each question from the current FPS_Scene instance at the time of the call; without one,
 * the two flags are false, the pickup cap is the largest int, and time counts from the scene's
 * loading.
 */
#include "fps/core/bridge/scene_rules.h"

#include "engine/prelude.h"
#include "scenes/combat/fps_scene.h"

using namespace engine;

namespace Brackfell {

bool SceneRules::IsEncounter() {
  const auto scene = FPS_Scene::Instance();
  return scene && scene->m_场景信息.m_类型 == SceneType::遭遇战;
}

bool SceneRules::IsLampOn() {
  const auto scene = FPS_Scene::Instance();
  return scene && scene->m_场景管理文件 && scene->m_场景管理文件->m_开启灯光;
}

int SceneRules::PickupCap() {
  const auto scene = FPS_Scene::Instance();
  return scene ? scene->m_掉落装备上限 : std::numeric_limits<int>::max();
}

float SceneRules::CombatTime() { return FPS_Scene::Instance() ? FPS_Scene::sceneTime : Time::SinceSceneLoad(); }

}  // namespace Brackfell
