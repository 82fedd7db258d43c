/*
 * Lets the player choose a site and a difficulty, then asks SceneLoad for that site's scene. A
 * clicked list entry passes itself to f_刷新, which keeps it in m_选择 for f_进入 to read later, while
 * the slider writes straight to the static FPS_Scene::m_初始难度. Enabling the window stops time and
 * blocks character movement, and disabling it sets both going again.
 */
#include "scenes/events/random_event_window.h"

#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/combat/fps_scene.h"
#include "scenes/events/site_entry.h"
#include "scenes/scene_load.h"
#include "survival_ui/the_ui.h"

using namespace engine;
using Thornvale::TheUI;

namespace {

constexpr float kEasiest = 1;
constexpr float kHardest = 50;

}  // namespace

ENGINE_REGISTER(L_随机事件窗口);

void L_随机事件窗口::Describe(Type<L_随机事件窗口>& type) {
  type.Field("m_信息栏", &L_随机事件窗口::m_信息栏).Required();
  type.Field("m_玉米", &L_随机事件窗口::m_玉米).Required();
  type.Field("m_关卡信息", &L_随机事件窗口::m_关卡信息).Required();
  type.Field("m_关卡难度显示", &L_随机事件窗口::m_关卡难度显示).Required();
  type.Field("m_关卡强度滑动", &L_随机事件窗口::m_关卡强度滑动).Required();
  type.Field("m_进入", &L_随机事件窗口::m_进入).Required();
  // The lambda supplies the default argument, which a member pointer would lose, so the bound call
  // clears the choice.
  type.Method(
      "f_刷新", +[](L_随机事件窗口& window) { window.f_刷新(); });
}

void L_随机事件窗口::OnFirstFrame() {
  m_关卡强度滑动->SetRange(kEasiest, kHardest);
  m_关卡强度滑动->onChanged.Add(this, &L_随机事件窗口::f_难度刷新);
  // Called once by hand so that the stored difficulty and its label match the slider even if the
  // player never moves it.
  f_难度刷新(m_关卡强度滑动->Value());
  m_进入->onClick.Add(this, &L_随机事件窗口::f_进入);
  f_刷新();
}

void L_随机事件窗口::OnEnabled() {
  Owner()->MakeLastSibling();
  TheUI::Instance()->f_屏蔽角色移动(true);
  Time::SetScale(0);
  ShowCorn();  // No physics step comes while time stands.
}

void L_随机事件窗口::OnPhysicsStep() { ShowCorn(); }

void L_随机事件窗口::OnDisabled() {
  TheUI::Instance()->f_屏蔽角色移动(false);
  Time::SetScale(1);
}

void L_随机事件窗口::ShowCorn() { m_玉米->text = std::to_string(Thornvale::PlayerData::Get()->m_金玉米); }

void L_随机事件窗口::f_刷新(Ref<L_地点目标_窗口子目录> site) {
  m_选择 = site;
  m_信息栏->SetActive(site != nullptr);
  if (!site) return;
  const FPS_SceneInfo& info = site->sceneAsset->m_信息;
  m_关卡信息->text = fmt::format("事件：{}\n\n地点：{}   目标：{}", info.m_事件, info.sceneName, info.m_目标);
}

void L_随机事件窗口::f_难度刷新(float value) {
  // Truncation means 49.9 still counts as 49; 50 is reached only at the very end of the slider.
  FPS_Scene::m_初始难度 = TruncateToInt(value);
  m_关卡难度显示->text = fmt::format("关卡强度:({})", FPS_Scene::m_初始难度);
}

void L_随机事件窗口::f_进入() {
  if (!m_选择) return;
  const std::string& scene = m_选择->sceneAsset->m_信息.sceneName;
  SceneLoad::SceneLoading(scene, "前往" + scene, SceneLoad::kUsualSeconds);
}
