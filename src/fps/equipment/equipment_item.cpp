/*
 * Gives held items their shared behaviour on equip, unequip and aiming: animation, sounds, camera
 * forces and content events. Animator and sound calls go through the handler that Initialize
 * stores, so it must run before the item is equipped or aimed. Equip ends in Present, which
 * dresses the model and announces the item.
 */
#include "fps/equipment/equipment_item.h"

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "fps/core/camera/camera_physics_handler.h"
#include "fps/core/camera/player_camera.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/equipment_item_info.h"
#include "fps/equipment/rig/equipment_animation_info.h"
#include "fps/equipment/rig/equipment_physics_info.h"
#include "fps/equipment/rig/fp_arms_handler.h"
#include "fps/ui/bag/fps_bag.h"

using namespace engine;

namespace Brackfell {

namespace {

// Values of "Idle Index".
constexpr int kAimedIdle = 0;
constexpr int kHipIdle = 1;

}  // namespace

void EquipmentItem::GeneralInfo::Describe(Type<GeneralInfo>& type) {
  type.Field("CorrespondingItem", &GeneralInfo::CorrespondingItem);
  type.Field("EquipmentInfo", &GeneralInfo::EquipmentInfo).Required();
  type.Field("EquipmentAnimationInfo", &GeneralInfo::EquipmentAnimationInfo);
  type.Field("Animator", &GeneralInfo::Animator);
  type.Field("EquipmentPhysicsInfo", &GeneralInfo::EquipmentPhysicsInfo);
  type.Field("PhysicsPivot", &GeneralInfo::PhysicsPivot);
  type.Field("EquipmentModel", &GeneralInfo::EquipmentModel);
}

void EquipmentItem::GeneralEvents::Describe(Type<GeneralEvents>& type) {
  type.Field("OnEquipped", &GeneralEvents::OnEquipped);
  type.Field("OnReload", &GeneralEvents::OnReload);
  type.Field("OnAim", &GeneralEvents::OnAim);
  type.Field("OnUse", &GeneralEvents::OnUse);
  type.Field("OnChangeUseMode", &GeneralEvents::OnChangeUseMode);
}

void EquipmentItem::Describe(Type<EquipmentItem>& type) {
  type.Field("m_GeneralInfo", &EquipmentItem::m_GeneralInfo);
  type.Field("m_GeneralEvents", &EquipmentItem::m_GeneralEvents);
}

void EquipmentItem::Initialize(Ref<EquipmentHandler> eHandler) {
  handler = eHandler;
  m_GeneralEvents.OnReload.Add(this, [](bool has_begun) {
    // The flag is false when a reload ends, so the bag is called then and not at the start.
    if (!has_begun) FPS_Bag::f_静态刷新();
  });
  // The item's own animator is set up once here. The arms are shared by the rig's items, so they
  // get their clips anew at each equip.
  if (EAnimation()) EAnimation()->AssignEquipmentAnimation(Animator());
}

void EquipmentItem::Equip(std::shared_ptr<Items::Item> item) {
  EquipmentItemInfo& info = *EInfo();
  // Comes before the trigger, or the arms would start the equip with the clips of the item held
  // before.
  AssignArmAnimations();
  handler->Animator_SetTrigger(animHash_Equip);
  // Set already at equip, so that Unequip has only to fire its trigger.
  handler->Animator_SetFloat(animHash_UnequipSpeed, info.Unequipping.AnimationSpeed);
  handler->Animator_SetFloat(animHash_EquipSpeed, info.Equipping.AnimationSpeed);
  handler->PlayDelayedSounds(info.Equipping.Audio);

  const auto camera = Player()->Camera()->Physics();
  camera->PlayDelayedCameraForces(info.Equipping.CameraForces);
  // Unequip does not restore this, so each equip has to set its own value.
  camera->AimHeadbobMod = info.Aiming.AimCamHeadbobMod;
  Present(item);
}

void EquipmentItem::AssignArmAnimations() const {
  if (EAnimation()) EAnimation()->AssignArmAnimations(handler->FPArmsHandler()->Animator());
}

void EquipmentItem::Present(const std::shared_ptr<Items::Item>& item) {
  EModel().UpdateSkinIDProperty(item);
  EModel().UpdateMaterialsFov();
  m_GeneralEvents.OnEquipped.Invoke(true);
}

void EquipmentItem::Unequip() {
  EquipmentItemInfo::ToggleWeaponStateModule& unequipping = EInfo()->Unequipping;
  // Plays at once on the persistent source, because a sound in the delayed queue would be dropped
  // when the next equip hides this item.
  if (!unequipping.Audio.empty()) handler->PlayPersistentAudio(unequipping.Audio.front().Sound);
  Player()->Camera()->Physics()->PlayDelayedCameraForces(unequipping.CameraForces);
  handler->Animator_SetTrigger(animHash_Unequip);
  m_GeneralEvents.OnEquipped.Invoke(false);
}

bool EquipmentItem::CanAim() const { return m_NextTimeCanAim < Time::Now(); }

void EquipmentItem::OnAimStart() {
  handler->Animator_SetInteger(animHash_IdleIndex, kAimedIdle);
  // The wait runs from the start of an aim, not its end: with a threshold of 0.3, an aim begun at
  // 10 and stopped at 10.1 cannot be followed by another until after 10.3.
  m_NextTimeCanAim = Time::Now() + EInfo()->Aiming.AimThreshold;
  m_GeneralEvents.OnAim.Invoke(true);
}

void EquipmentItem::OnAimStop() {
  handler->Animator_SetInteger(animHash_IdleIndex, kHipIdle);
  m_GeneralEvents.OnAim.Invoke(false);
}

}  // namespace Brackfell
