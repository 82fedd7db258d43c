/*
 * Changes scene in two steps: the static SceneLoading stores a request and loads the loading
 * scene, where a SceneLoad component fills the bar and then loads the scene asked for. The static
 * sceneLoadData carries the request across that change. OnPhysicsStep advances timeData, and the
 * ShowProgress routine only reads it.
 */
#include "scenes/scene_load.h"

#include "data/save/player_data.h"
#include "data/tools/bug.h"
#include "engine/platform/platform.h"
#include "engine/prelude.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

using namespace engine;
using Thornvale::PlayerData;

namespace {

constexpr char kLoadingScene[] = "过渡场景";
constexpr float kProgressPerDot = 0.1F;

}  // namespace

ENGINE_REGISTER(SceneLoad);

void SceneLoad::Describe(Type<SceneLoad>& type) {
  type.Field("m_slider", &SceneLoad::m_slider).Required();
  type.Field("m_infoText", &SceneLoad::m_infoText).Required();
}

void SceneLoad::SceneLoading(std::string sceneName, std::string info, float time) {
  sceneLoadData = {std::move(sceneName), std::move(info), time};
  if (sceneLoadData.sceneName.empty() || sceneLoadData.info.empty() || time <= 1) return;
  f_检测删档更新();
  Scene::Load(kLoadingScene);
}

void SceneLoad::f_检测删档更新() {
  const std::optional<float> saved = ParseFloat(PlayerData::Get()->version);
  const std::optional<float> running = ParseFloat(Platform::Application().version);
  if (!saved || !running) {
    BUG::Log("版本号错误");
  } else if (TruncateToInt(*saved) != TruncateToInt(*running)) {
    // Only the whole parts are compared: 1.2 against 1.9 keeps the save, 1.9 against 2.0 replaces
    // it.
    PlayerData::NewGame();
  }
}

void SceneLoad::OnFirstFrame() {
  m_slider->SetRange(0, 1);
  // The bar runs on scaled time, so it would never fill if the caller had left time stopped.
  Time::SetScale(1);
  StartRoutine(ShowProgress());
}

void SceneLoad::OnPhysicsStep() {
  timeData = timeData < sceneLoadData.time ? timeData + Time::Delta() : sceneLoadData.time;
}

Routine SceneLoad::ShowProgress() {
  m_infoText->text = sceneLoadData.info;
  while (timeData < sceneLoadData.time) {
    co_await NextFrame();
    m_slider->SetValue(timeData / sceneLoadData.time);
    // One dot for each full tenth of the bar: 0.35 gives three.
    m_infoText->text = sceneLoadData.info + std::string(TruncateToInt(m_slider->Value() / kProgressPerDot), '.');
  }
  // Started by itself, with nothing asked for, the screen simply stays.
  if (!sceneLoadData.sceneName.empty()) Scene::Load(sceneLoadData.sceneName);
}
