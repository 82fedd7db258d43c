/*
 * Finds the held items below it once, keeps them by database id and shows at most one, with the
 * bare hands standing in for what it cannot match. EquipItem switches the shown item and sets a
 * time before which use and aiming are refused. TryUse builds the rays, passes them to the item
 * and keeps count of the sequence, which OnFrame ends after a pause. Delayed sounds wait in a
 * queue that is played from in each frame and emptied when an item is hidden.
 */
#include "fps/equipment/equipment_handler.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "fps/core/camera/camera_physics_handler.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/effects/audio_utils.h"
#include "fps/core/items/item.h"
#include "fps/core/items/item_database.h"
#include "fps/core/items/item_info.h"
#include "fps/equipment/equipment_item.h"
#include "fps/equipment/equipment_item_info.h"
#include "fps/equipment/i_equipment_component.h"
#include "fps/equipment/rig/equipment_physics_handler.h"
#include "fps/equipment/rig/fp_arms_handler.h"
#include "fps/equipment/weapons/unarmed.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kSoundMinDistance = 1;
constexpr float kPersistentSoundMinDistance = 2.5F;
constexpr float kSoundMaxDistance = 500;
constexpr float kLongestPauseInUse = 0.3F;  ///< Seconds between two uses of one sequence.

}  // namespace

ENGINE_REGISTER(EquipmentHandler);

void EquipmentHandler::UseRaySpread::Describe(Type<UseRaySpread>& type) {
  type.Field("JumpSpreadMod", &UseRaySpread::JumpSpreadMod);
  type.Field("RunSpreadMod", &UseRaySpread::RunSpreadMod);
  type.Field("CrouchSpreadMod", &UseRaySpread::CrouchSpreadMod);
  type.Field("ProneSpreadMod", &UseRaySpread::ProneSpreadMod);
  type.Field("WalkSpreadMod", &UseRaySpread::WalkSpreadMod);
  type.Field("AimSpreadMod", &UseRaySpread::AimSpreadMod);
}

void EquipmentHandler::ItemPropertiesDictionary::Describe(Type<ItemPropertiesDictionary>& type) {
  type.Field("m_AmmoProperty", &ItemPropertiesDictionary::m_AmmoProperty);
  type.Field("m_AmmoTypeProperty", &ItemPropertiesDictionary::m_AmmoTypeProperty);
  type.Field("m_FireModeProperty", &ItemPropertiesDictionary::m_FireModeProperty);
}

void EquipmentHandler::Describe(Type<EquipmentHandler>& type) {
  type.Field("m_FPArmsHandler", &EquipmentHandler::m_FPArmsHandler).Required();
  type.Field("m_ItemUseTransform", &EquipmentHandler::m_ItemUseTransform).Required();
  type.Field("m_UseRaySpread", &EquipmentHandler::m_UseRaySpread);
  type.Field("m_ItemProperties", &EquipmentHandler::m_ItemProperties);
}

void EquipmentHandler::OnCreated() {
  // Must be found before the loop: Adopt compares each item with it, to keep the bare hands out of
  // the database lookup.
  m_Unarmed = GetComponentInChildren<Unarmed>(Inactive::kInclude);
  m_EquipmentPhysicsHandler = GetComponent<EquipmentPhysicsHandler>();
  for (const auto item : GetComponentsInChildren<Brackfell::EquipmentItem>(Inactive::kInclude)) Adopt(item);

  m_AudioSource = AudioUtils::CreateAudioSource("Audio Source", Owner(), kZero, false, 1, kSoundMinDistance);
  m_PersistentAudioSource =
      AudioUtils::CreateAudioSource("Persistent Audio Source", Owner(), kZero, true, 1, kPersistentSoundMinDistance);
  m_AudioSource->max_distance = kSoundMaxDistance;
  m_PersistentAudioSource->max_distance = kSoundMaxDistance;
}

// Files an item under its database id, lets it and its components initialize, then hides it. An
// item without a database entry, or a second one for a taken id, is still initialized, but no id
// leads to it.
void EquipmentHandler::Adopt(Ref<Brackfell::EquipmentItem> equipmentItem) {
  if (equipmentItem != m_Unarmed) {
    const auto definition = Items::ItemDatabase::GetItemByName(equipmentItem->CorrespondingItemName());
    if (!definition) {
      Log::Warning("{} corresponds to no item of the database", equipmentItem->Path());
    } else if (!m_EquipmentItems.emplace(definition->Id(), equipmentItem).second) {
      Log::Warning("There are multiple equipment items that correspond to the same item under '{}'",
                   Owner()->GetName());
    }
  }
  equipmentItem->Initialize(this);
  for (const auto component : equipmentItem->GetComponents<IEquipmentComponent>()) component->Initialize(equipmentItem);
  equipmentItem->Owner()->SetActive(false);
}

void EquipmentHandler::OnFrame() {
  PlayDueSounds();
  if (!m_AttachedEquipmentItem) return;
  // The gap allowed is twice the item's own interval, up to the cap: 0.1 seconds gives 0.2, while
  // 0.25 would give 0.5 and is cut to 0.3. An item whose uses lie further apart than the cap
  // starts a new sequence with each.
  const float pause = Clamp(2 * m_AttachedEquipmentItem->GetTimeBetweenUses(), 0, kLongestPauseInUse);
  if (Player()->UseItem.LastExecutionTime() + pause < Time::Now()) StopUsingItem();
}

Ref<EquipmentItem> EquipmentHandler::EquipmentItem() const {
  return m_AttachedEquipmentItem ? m_AttachedEquipmentItem : m_Unarmed;
}

std::shared_ptr<Items::Item> EquipmentHandler::Item() const {
  return m_AttachedItem ? m_AttachedItem : Player()->EquippedItem.Get();
}

Ref<EquipmentItem> EquipmentHandler::GetEquipmentItem(int itemId) const {
  // Adopt leaves the bare hands out of the map, so their id is answered here. An unknown id yields
  // null, which EquipItem turns into bare hands.
  if (itemId == kBareHandsId) return m_Unarmed;
  const auto found = m_EquipmentItems.find(itemId);
  return found == m_EquipmentItems.end() ? nullptr : found->second;
}

void EquipmentHandler::EquipItem(std::shared_ptr<Items::Item> item) {
  // Comes first because hiding empties the sound and camera queues; after Equip, it would drop
  // what the new item has just queued.
  HideAttachedItem();
  m_AttachedItem = item;
  const auto matching = GetEquipmentItem(item ? item->Id() : kBareHandsId);
  const auto shown = m_AttachedEquipmentItem = matching ? matching : m_Unarmed;
  shown->Owner()->SetActive(true);
  for (const auto component : shown->GetComponents<IEquipmentComponent>()) component->OnSelected();

  // An aim that is still active takes the new item's aiming speed. The shown item must already be
  // set, since the base speed is read from it.
  SetCharacterMovementSpeed(Player()->Aim.Active() ? shown->EInfo()->Aiming.AimMovementSpeedMod : 1);
  m_NextTimeCanUseItem = Time::Now() + shown->EInfo()->Equipping.Duration;
  OnChangeItem.Send();
  shown->Equip(item);
}

void EquipmentHandler::UnequipItem() {
  if (!m_AttachedEquipmentItem) return;
  // From here Item() falls back on the player's equipped item. The shown object stays attached,
  // since its unequip animation has yet to play.
  m_AttachedItem = nullptr;
  m_NextTimeCanUseItem = Time::Now() + m_AttachedEquipmentItem->EInfo()->Unequipping.Duration;
  m_AttachedEquipmentItem->Unequip();
}

// The order matters: OnUseEnd and Unequip must reach the item while it is still attached, and the
// use time comes last because UnequipItem moves it into the future.
void EquipmentHandler::Reset() {
  StopUsingItem();
  UnequipItem();
  HideAttachedItem();
  m_NextTimeCanUseItem = -1;
}

void EquipmentHandler::HideAttachedItem() {
  ClearDelayedSounds();
  ClearDelayedCamForces();
  if (m_AttachedEquipmentItem) m_AttachedEquipmentItem->Owner()->SetActive(false);
  m_AttachedEquipmentItem = nullptr;
}

// A refusal by the item leaves the sequence untouched. During the item's own attempt the count
// still holds the uses before it, 0 for the first, since it is raised only after success;
// OnUseStart likewise follows the first use.
bool EquipmentHandler::TryUse(bool continuously, int useType) {
  const auto item = m_AttachedEquipmentItem;
  if (!item || m_NextTimeCanUseItem >= Time::Now()) return false;
  const auto rays =
      GenerateItemUseRays(Player(), m_ItemUseTransform, item->GetUseRaysAmount(), item->GetUseRaySpreadMod());
  if (!(continuously ? item->TryUseContinuously(rays, useType) : item->TryUseOnce(rays, useType))) return false;

  if (UsingItem.Active()) {
    ++m_ContinuouslyUsedTimes;
  } else {
    UsingItem.ForceStart();
    item->OnUseStart();
    m_ContinuouslyUsedTimes = 1;
  }
  return true;
}

void EquipmentHandler::StopUsingItem() {
  // OnFrame keeps calling this while no uses come, so the check holds OnUseEnd to one call per
  // sequence.
  if (!UsingItem.Active()) return;
  UsingItem.ForceStop();
  EquipmentItem()->OnUseEnd();
  m_ContinuouslyUsedTimes = 0;
}

std::vector<Ray> EquipmentHandler::GenerateItemUseRays(Ref<Humanoid> humanoid, Ref<SceneObject> anchor, int raysAmount,
                                                       float equipmentSpreadMod) const {
  // Without a humanoid the factor is 1. A walk factor of 0.8, an aim factor of 0.5 and an item
  // spread of 2 give 0.8, so pitch and yaw are each drawn between -0.8 and 0.8.
  const float spread = (humanoid ? SpreadFactor(*humanoid) : 1) * equipmentSpreadMod;
  std::vector<Ray> rays;
  for (int i = 0; i < raysAmount; ++i) {
    const float pitch = Random::Range(-spread, spread);
    const float yaw = Random::Range(-spread, spread);
    rays.emplace_back(anchor->Position(), Euler(anchor->VectorToWorld({pitch, yaw, 0})) * anchor->Forward());
  }
  return rays;
}

// The first active state wins, so a jump while running uses the jump factor alone; aiming
// multiplies whichever applies. A factor of 0 removes the spread in its state.
float EquipmentHandler::SpreadFactor(const Humanoid& humanoid) const {
  const float aim = humanoid.Aim.Active() ? m_UseRaySpread.AimSpreadMod : 1;
  if (humanoid.Jump.Active()) return aim * m_UseRaySpread.JumpSpreadMod;
  if (humanoid.Run.Active()) return aim * m_UseRaySpread.RunSpreadMod;
  if (humanoid.Crouch.Active()) return aim * m_UseRaySpread.CrouchSpreadMod;
  if (humanoid.Prone.Active()) return aim * m_UseRaySpread.ProneSpreadMod;
  if (humanoid.Walk.Active()) return aim * m_UseRaySpread.WalkSpreadMod;
  return aim;
}

bool EquipmentHandler::TryStartAim() {
  const auto item = m_AttachedEquipmentItem;
  if (!item || m_NextTimeCanUseItem > Time::Now()) return false;
  const EquipmentItemInfo::AimingSettings& aiming = item->EInfo()->Aiming;
  // Aiming in the air needs the item's leave; OnGroundedChange applies the same setting to an aim
  // already under way when the player leaves the ground.
  if (!aiming.Enabled || !(aiming.AimWhileAirborne || Player()->IsGrounded.Get()) || !item->CanAim()) return false;
  SetCharacterMovementSpeed(aiming.AimMovementSpeedMod);
  item->OnAimStart();
  return true;
}

void EquipmentHandler::OnAimStop() {
  SetCharacterMovementSpeed(1);
  if (m_AttachedEquipmentItem) m_AttachedEquipmentItem->OnAimStop();
}

bool EquipmentHandler::TryStartReload() { return m_AttachedEquipmentItem && m_AttachedEquipmentItem->TryStartReload(); }

bool EquipmentHandler::IsDoneReloading() {
  // With no item attached a reload counts as done, so it does not wait for one that is gone.
  return !m_AttachedEquipmentItem || m_AttachedEquipmentItem->IsDoneReloading();
}

void EquipmentHandler::OnReloadStop() {
  ClearDelayedCamForces();
  if (m_AttachedEquipmentItem) m_AttachedEquipmentItem->OnReloadStop();
}

void EquipmentHandler::OnGroundedChange(bool grounded) {
  if (grounded || !m_AttachedEquipmentItem) return;
  if (!m_AttachedEquipmentItem->EInfo()->Aiming.AimWhileAirborne) Player()->Aim.ForceStop();
}

void EquipmentHandler::SetCharacterMovementSpeed(float multiplier) {
  // Replaces the player's factor, so repeated calls do not build up: an item modifier of 0.9 with
  // a multiplier of 0.5 sets 0.45, and a multiplier of 1 goes back to 0.9.
  Player()->MovementSpeedFactor.Set(EquipmentItem()->EInfo()->General.MovementSpeedMod * multiplier);
}

void EquipmentHandler::PlaySound(SoundPlayer& soundPlayer, float volume, ItemSelection::Method selectionMethod) {
  soundPlayer.Play(selectionMethod, m_AudioSource, volume);
}

void EquipmentHandler::PlayPersistentAudio(SoundPlayer& soundPlayer, float volume,
                                           ItemSelection::Method selectionMethod) {
  soundPlayer.Play(selectionMethod, m_PersistentAudioSource, volume);
}

void EquipmentHandler::PlayPersistentAudio(Ref<AudioClip> clip, float volume) {
  m_PersistentAudioSource->PlayOneShot(clip, volume);
}

void EquipmentHandler::PlayDelayedSound(DelayedSound& delayedSound) {
  // Keeps the record's address, so the record must stay in place until it has played or the queue
  // is cleared.
  m_QueuedSounds.push_back({&delayedSound, Time::Now() + delayedSound.Delay});
}

void EquipmentHandler::PlayDelayedSounds(std::vector<DelayedSound>& delayedSounds) {
  for (DelayedSound& sound : delayedSounds) PlayDelayedSound(sound);
}

void EquipmentHandler::PlayDueSounds() {
  const auto is_due = [](const QueuedSound& queued) { return queued.PlayTime <= Time::Now(); };
  for (const QueuedSound& queued : m_QueuedSounds) {
    if (is_due(queued)) PlaySound(queued.DelayedSound->Sound);
  }
  // Removal waits until the loop is over, since erasing inside it would invalidate its iterators.
  std::erase_if(m_QueuedSounds, is_due);
}

void EquipmentHandler::ClearDelayedCamForces() { Player()->Camera()->Physics()->ClearQueuedCamForces(); }

void EquipmentHandler::ForEachAnimator(const auto& action) const {
  // Either animator may be absent; the call then reaches just the other.
  if (m_AttachedEquipmentItem && m_AttachedEquipmentItem->Animator()) action(*m_AttachedEquipmentItem->Animator());
  if (m_FPArmsHandler->Animator()) action(*m_FPArmsHandler->Animator());
}

void EquipmentHandler::Animator_SetTrigger(Name name) {
  ForEachAnimator([&](Animator& animator) { animator.SetTrigger(name); });
}

void EquipmentHandler::Animator_SetBool(Name name, bool value) {
  ForEachAnimator([&](Animator& animator) { animator.SetBool(name, value); });
}

void EquipmentHandler::Animator_SetInteger(Name name, int value) {
  ForEachAnimator([&](Animator& animator) { animator.SetInteger(name, value); });
}

void EquipmentHandler::Animator_SetFloat(Name name, float value) {
  ForEachAnimator([&](Animator& animator) { animator.SetFloat(name, value); });
}

}  // namespace Brackfell
