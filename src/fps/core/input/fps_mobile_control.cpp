#include "fps/core/input/fps_mobile_control.h"

#include "data/settings/asset_manager.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/touch_joystick.h"
#include "engine/ui/touch_pad.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/entity/player.h"
#include "fps/ui/bag/fps_bag.h"
#include "fps/ui/hud/canvas_fade.h"

using namespace engine;

using Brackfell::Player;

namespace {

constexpr float kSprintTilt = 0.9F;  ///< Of the stick, forwards.

}  // namespace

ENGINE_REGISTER(FPS_MobileControl);

void FPS_MobileControl::Describe(Type<FPS_MobileControl>& type) {
  type.Field("joystick", &FPS_MobileControl::joystick).Required();
  type.Field("lookPad", &FPS_MobileControl::lookPad).Required();
  type.Field("canvasGroup", &FPS_MobileControl::canvasGroup);
  type.Field("fadeSpeed", &FPS_MobileControl::fadeSpeed);
  type.Method("f_开始左侧开火", &FPS_MobileControl::f_开始左侧开火);
  type.Method("f_跳跃", &FPS_MobileControl::f_跳跃);
  type.Method("f_疾跑", &FPS_MobileControl::f_疾跑);
  type.Method("f_蹲伏", &FPS_MobileControl::f_蹲伏);
  type.Method("f_近瞄", &FPS_MobileControl::f_近瞄);
  type.Method("f_打药", &FPS_MobileControl::f_打药);
  type.Method("f_打开背包", &FPS_MobileControl::f_打开背包);
}

Ref<Player> FPS_MobileControl::m_player() { return Player::Instance(); }

void FPS_MobileControl::OnCreated() {
  if (!canvasGroup) canvasGroup = GetComponent<ui::CanvasGroup>();
}

// A dead player's controls do nothing, so they go with the rest of the HUD.
void FPS_MobileControl::OnFirstFrame() {
  m_player()->Death.AddListener(this, [this] { FadeTo(0); });
  m_player()->Respawn.AddListener(this, [this] { FadeTo(1); });
}

void FPS_MobileControl::FadeTo(float target) {
  StopRoutine(m_Fader);
  m_Fader = StartRoutine(Brackfell::UserInterface::FadeCanvasGroup(canvasGroup, target, fadeSpeed));
}

void FPS_MobileControl::OnFrame() {
  Player& player = *m_player();
  const auto settings = AssetManager::Instance();
  canvasGroup->blocks_pointer = player.Health.Get() > 0;
  player.MoveInput.Set(joystick->Value());
  player.LookInput.Set(lookPad->Smoothed(settings->m_视角平滑度, settings->m_视角灵敏度));

  sprintButtonHeld = joystick->Value().y > kSprintTilt;
  if (!sprintButtonHeld) {
    player.Run.ForceStop();
  } else if (player.IsGrounded.Get()) {
    player.Run.TryStart();
  }
}

void FPS_MobileControl::f_开始左侧开火(bool bo) { FPS_Player::isFire = bo; }

void FPS_MobileControl::f_跳跃() { m_player()->Jump.TryStart(); }

void FPS_MobileControl::f_蹲伏(bool bo) {
  if (bo) {
    m_player()->Crouch.TryStart();
  } else {
    m_player()->Crouch.TryStop();
  }
}

void FPS_MobileControl::f_近瞄() { FPS_Player::isAim = !FPS_Player::isAim; }

void FPS_MobileControl::f_打药() {
  if (!FPS_Player::isAim) m_player()->Healing.TryStart();
}

void FPS_MobileControl::f_打开背包(bool bo) { FPS_Bag::Instance()->Owner()->SetActive(bo); }
