/*
 * Switches a light with a delay between press and effect. `TryUseOnce` flips the logical state at
 * once and plays the sound, animation and camera force, while the lamp itself catches up later
 * through `FollowSwitch`. `Equip` calls `FollowSwitch` too, which brings lamp and state back
 * together.
 */
#include "fps/equipment/items/flashlight.h"

#include "engine/prelude.h"
#include "fps/core/camera/camera_physics_handler.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/effects/light_effect.h"
#include "fps/equipment/equipment_handler.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(FlashlightInfo);
ENGINE_REGISTER(Flashlight);

void FlashlightInfo::Switch::Describe(Type<Switch>& type) {
  type.Field("SwitchDuration", &Switch::SwitchDuration);
  type.Field("AnimSwitchSpeed", &Switch::AnimSwitchSpeed);
  type.Field("SwitchOnClip", &Switch::SwitchOnClip);
  type.Field("SwitchOffClip", &Switch::SwitchOffClip);
  type.Field("SwitchPressCamForce", &Switch::SwitchPressCamForce);
}

void FlashlightInfo::Describe(Type<FlashlightInfo>& type) {
  type.Base<EquipmentItemInfo>();
  type.Field("FlashlightSettings", &FlashlightInfo::FlashlightSettings);
}

void Flashlight::Lamp::Describe(Type<Lamp>& type) {
  type.Field("Light", &Lamp::Light);
  type.Field("LightFadeIn", &Lamp::LightFadeIn);
}

void Flashlight::Describe(Type<Flashlight>& type) {
  type.Base<EquipmentItem>();
  type.Field("m_FlashlightSettings", &Flashlight::m_FlashlightSettings);
}

void Flashlight::Initialize(Ref<EquipmentHandler> eHandler) {
  EquipmentItem::Initialize(eHandler);
  m_F = EInfo().As<FlashlightInfo>();
  // The wait between presses equals the delay of the light. With 0.5 seconds, a press at 10.0
  // takes effect at 10.5, which is also the earliest time for the next press.
  m_UseThreshold = m_F->FlashlightSettings.SwitchDuration;
}

void Flashlight::Equip(std::shared_ptr<Items::Item> item) {
  EquipmentItem::Equip(item);
  EHandler()->Animator_SetFloat(animHash_UseSpeed, m_F->FlashlightSettings.AnimSwitchSpeed);
  // It may have been put away between a press and its effect.
  if (m_FlashlightSettings.Light) FollowSwitch();
}

bool Flashlight::TryUseOnce(const std::vector<Ray>& /*itemUseRays*/, int /*useType*/) {
  if (m_NextTimeCanUse > Time::Now()) return false;
  FlashlightInfo::Switch& press = m_F->FlashlightSettings;
  // Reads the state before it is flipped: a light that is on gets the switch-off sound.
  EHandler()->PlayDelayedSound(m_LastSwitchState ? press.SwitchOffClip : press.SwitchOnClip);
  EHandler()->Animator_SetTrigger(animHash_Use);
  Player()->Camera()->Physics()->PlayDelayedCameraForce(press.SwitchPressCamForce);
  m_LastSwitchState = !m_LastSwitchState;
  if (m_FlashlightSettings.Light) {
    // `FollowSwitch` reads the state when the delay ends and is not handed a value, so the lamp
    // matches whatever the state is by then.
    After(press.SwitchDuration, [this] {
      m_GeneralEvents.OnUse.Invoke();
      FollowSwitch();
    });
  }
  m_NextTimeCanUse = Time::Now() + m_UseThreshold;
  return true;
}

void Flashlight::FollowSwitch() {
  // Sets the lamp from the state instead of toggling it, so a repeated call doesn't reverse it.
  if (m_LastSwitchState) {
    m_FlashlightSettings.Light->Play(m_FlashlightSettings.LightFadeIn);
  } else {
    m_FlashlightSettings.Light->Stop(m_FlashlightSettings.LightFadeIn);
  }
}

}  // namespace Brackfell
