/*
 * Holds the main menu back until a toggle is ticked, and keeps the answer in the preferences. The
 * stored answer goes through the same handler as a click.
 */
#include "frontend/menu/privacy_consent.h"

#include "engine/platform/platform.h"
#include "engine/prelude.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"
#include "frontend/menu/main_menu.h"

using namespace engine;

namespace {

constexpr char kConsentKey[] = "隐私";
constexpr float kDimmedAlpha = 0.5F;

}  // namespace

ENGINE_REGISTER(L_隐私协议);

void L_隐私协议::Describe(Type<L_隐私协议>& type) {
  type.Field("mainMenu", &L_隐私协议::mainMenu).Required();
  type.Method("f_退出游戏", &L_隐私协议::f_退出游戏);
}

void L_隐私协议::OnCreated() {
  // The menu is disabled this early because its first frame starts loading the configuration.
  mainMenu->SetEnabled(false);
  mainMenu->f_赋值按钮点击音();
}

void L_隐私协议::OnFirstFrame() {
  toggle = GetComponentInChildren<ui::Toggle>();
  toggle->SetOn(Preferences::GetInt(kConsentKey) != 0);
  // The listener is added after the stored answer is set, and the Invoke below then applies that
  // answer.
  toggle->onChanged.Add(this, &L_隐私协议::f_协议开关);
  toggle->onChanged.Invoke(toggle->IsOn());
}

void L_隐私协议::f_协议开关(bool bo) {
  const Ref<ui::CanvasGroup> menu = mainMenu->GetComponent<ui::CanvasGroup>();
  menu->blocks_pointer = bo;
  menu->alpha = bo ? 1 : kDimmedAlpha;
  GetComponent<ui::CanvasGroup>()->alpha = bo ? kDimmedAlpha : 1;
  // Taking consent back only dims the menu and blocks the pointer; the component stays enabled, so
  // loading already begun goes on.
  if (bo) mainMenu->SetEnabled(true);
  Preferences::SetInt(kConsentKey, bo ? 1 : 0);
}

void L_隐私协议::f_退出游戏() { Platform::Quit(); }
