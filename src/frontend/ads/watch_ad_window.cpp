/*
 * Offers a video for a reward, within a daily cap. Opening stores the prompt and activates the
 * object; OnEnabled then fills the window from the configuration and the ready flag, and
 * confirming hides it and hands over to AdNetworkScript.
 */
#include "frontend/ads/watch_ad_window.h"

#include "data/save/player_data.h"
#include "data/tools/error_windows.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "frontend/ads/ad_network_script.h"
#include "frontend/configuration/cdn.h"
#include "frontend/windows/sole_window.h"

using namespace engine;

ENGINE_REGISTER(L_看广告窗口);

void L_看广告窗口::Describe(Type<L_看广告窗口>& type) {
  type.Field("m_确认按钮", &L_看广告窗口::m_确认按钮).Required();
  type.Field("m_取消按钮", &L_看广告窗口::m_取消按钮).Required();
  type.Field("m_信息", &L_看广告窗口::m_信息).Required();
}

void L_看广告窗口::OnCreated() {
  canvasGroup = GetComponent<ui::CanvasGroup>();
  canvasGroup->alpha = 1;
  m_确认按钮->onClick.Add(this, &L_看广告窗口::f_支持);
}

void L_看广告窗口::f_打开广告窗口(const std::string& prompt) {
  // The prompt must be stored before the activation, because OnEnabled reads it.
  info = prompt;
  const int cap = CDN::bate()->m_每日广告上限;
  // With a cap of 3, counts of 0, 1 and 2 open the window, and a count of 3 gives the message
  // instead.
  if (Thornvale::PlayerData::Get()->f_当日广告播放量() < cap) {
    Owner()->SetActive(true);
  } else {
    ErrorWindows::Log(fmt::format("感谢支持，今日{0}次广告播放结束！", cap));
  }
}

void L_看广告窗口::OnEnabled() {
  const bool has_video = CDN::bate()->m_开启广告 && AdNetworkScript::isReady;
  m_信息->text = fmt::format("<color=white>{0}</color>", has_video ? info : "感谢支持！可惜没有加载到广告。");
  m_信息->Owner()->Child(0)->SetActive(has_video);
  m_确认按钮->Owner()->SetActive(has_video);
  // With no video the confirm button is hidden, so the remaining button takes over its label.
  m_取消按钮->GetComponentInChildren<ui::Text>(Inactive::kInclude)->text = has_video ? "取消" : "确认";
  canvasGroup->ignore_parents = true;
  SetSoleWindowShown(true);
}

void L_看广告窗口::OnDisabled() {
  canvasGroup->ignore_parents = false;
  SetSoleWindowShown(false);
}

void L_看广告窗口::f_支持() {
  Owner()->SetActive(false);
  AdNetworkScript::Instance->ShowRewardAD();
}
