/*
 * One row of the site list: it shows the scene name from its asset and, when clicked, hands itself
 * to the window above it.
 */
#include "scenes/events/site_entry.h"

#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "scenes/combat/fps_scene_asset.h"
#include "scenes/events/random_event_window.h"

using namespace engine;

ENGINE_REGISTER(L_地点目标_窗口子目录);

void L_地点目标_窗口子目录::Describe(Type<L_地点目标_窗口子目录>& type) {
  type.Field("title", &L_地点目标_窗口子目录::title).Required();
  type.Field("sceneAsset", &L_地点目标_窗口子目录::sceneAsset).Required();
  type.Method("f_点击", &L_地点目标_窗口子目录::f_点击);
}

void L_地点目标_窗口子目录::OnFirstFrame() {
  刷新();
  m__随机事件窗口 = GetComponentInParent<L_随机事件窗口>();
}

void L_地点目标_窗口子目录::刷新() {
  title->text = sceneAsset->m_信息.sceneName;
  Owner()->SetName(title->text);
}

// Relies on OnFirstFrame having found the window.
void L_地点目标_窗口子目录::f_点击() { m__随机事件窗口->f_刷新(this); }
