/*
 * Hands the player to the HUD's widgets and passes touch pick-up input on to the player.
 * AttachToPlayer stores the player before it calls the widgets, because they read it back through
 * this manager. After that, OnFrame reports mouse clicks and refreshes the interaction value.
 */
#include "fps/ui/ui_manager.h"

#include "data/settings/asset_manager.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "fps/core/entity/player.h"
#include "fps/core/input/fps_mobile_control.h"
#include "fps/ui/hud/ui_player_death.h"
#include "fps/ui/hud/ui_player_interaction.h"

using namespace engine;

namespace Brackfell::UserInterface {

namespace {

constexpr float kDimmedAlpha = 0.05F;

// Does nothing for a null widget or one without a CanvasGroup. Undimming sets alpha to 1, not to
// an earlier value.
void Dim(Ref<Component> widget, bool dimmed) {
  const auto group = widget ? widget->GetComponent<ui::CanvasGroup>() : nullptr;
  if (!group) return;
  group->alpha = dimmed ? kDimmedAlpha : 1;
  group->blocks_pointer = !dimmed;
}

}  // namespace

ENGINE_REGISTER(UIManager);

void UIManager::Describe(Type<UIManager>& type) {
  type.Field("uI_PlayerInteraction", &UIManager::uI_PlayerInteraction);
  type.Field("m_Canvas", &UIManager::m_Canvas);
  type.Field("m_AutoMoveKey", &UIManager::m_AutoMoveKey);
  type.Field("m_MainFont", &UIManager::m_MainFont);
  type.Method("f_独立显示", &UIManager::f_独立显示);
  type.Method("f_点击拾取", &UIManager::f_点击拾取);
  type.Method("f_交换装备", &UIManager::f_交换装备);
}

Ref<FPS_MobileControl> UIManager::fPS_MobileControl() { return FPS_MobileControl::Instance(); }

void UIManager::AttachToPlayer(Ref<Brackfell::Player> newPlayer) {
  if (m_Canvas && !m_Canvas->IsActiveAndEnabled()) m_Canvas->Owner()->SetActive(true);
  // Gathered once and reused for later players; the null checks below skip widgets destroyed
  // since.
  if (m_UIBehaviours.empty()) m_UIBehaviours = GetComponentsInChildren<UserInterfaceBehaviour>(Inactive::kInclude);
  player = newPlayer;

  // A container may replace its authored slots on the way.
  for (const auto widget : m_UIBehaviours) {
    if (widget) widget->OnAttachment();
  }
  for (const auto widget : m_UIBehaviours) {
    if (widget) widget->OnPostAttachment();
  }
}

void UIManager::OnFrame() {
  if (Input::KeyDown(Key::MouseLeft)) PointerDown.Send();
  f_检测交互();
}

void UIManager::f_检测交互() {
  // Written every frame under touch control, so the true set by a tap gives way to the hold flag
  // on the next frame.
  if (player && AssetManager::m_安卓控制系统()) player->Interact.Set(m_长按拾取);
}

void UIManager::f_点击拾取() {
  Log::Info("f_点击拾取");
  player->Interact.Set(true);
}

void UIManager::f_屏蔽(bool bo) {
  if (m_Canvas) m_Canvas->GetComponent<ui::CanvasGroup>()->blocks_pointer = !bo;
}

void UIManager::f_独立显示(bool bo) {
  // Searches again on later calls for as long as none has been found.
  if (!playerDeath) playerDeath = GetComponentInChildren<UI_PlayerDeath>();
  Dim(playerDeath, bo);
  Dim(fPS_MobileControl(), bo);
}

}  // namespace Brackfell::UserInterface
