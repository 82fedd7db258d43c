#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/geometry.h"
#include "fps/core/entity/player_component.h"
#include "fps/core/items/item_property.h"
#include "fps/equipment/delayed_sound.h"

namespace engine {
class Animator;
}

namespace Brackfell {

class EquipmentItem;
class EquipmentPhysicsHandler;
class FPArmsHandler;

/// The root of one first-person rig. It shows one of the items below it at a time, times their use, and lends them its
/// audio sources and the arms' animator.
class EquipmentHandler : public PlayerComponent {
 public:
  /// Factors of an item's spread, by what the player is doing.
  struct UseRaySpread {
    float JumpSpreadMod = 0;
    float RunSpreadMod = 0;
    float CrouchSpreadMod = 0;
    float ProneSpreadMod = 0;
    float WalkSpreadMod = 0;
    float AimSpreadMod = 0;

    static void Describe(engine::Type<UseRaySpread>& type);
  };

  /// The names of the item properties that weapons read.
  struct ItemPropertiesDictionary {
    std::string m_AmmoProperty = Items::kAmmo;
    std::string m_AmmoTypeProperty = Items::kAmmoType;
    std::string m_FireModeProperty = Items::kFireMode;

    static void Describe(engine::Type<ItemPropertiesDictionary>& type);

    const std::string& AmmoProperty() const { return m_AmmoProperty; }
    const std::string& AmmoTypeProperty() const { return m_AmmoTypeProperty; }
    const std::string& FireModeProperty() const { return m_FireModeProperty; }
  };

  static constexpr int kBareHandsId = 0;

  Message<> OnChangeItem;  ///< After an item is shown, before its `Equip`.
  Activity UsingItem;      ///< From the first use of a sequence until uses stop coming.
  engine::Ref<Brackfell::FPArmsHandler> m_FPArmsHandler;
  engine::Ref<engine::SceneObject> m_ItemUseTransform;  ///< Where the use rays start, and which way they point.
  UseRaySpread m_UseRaySpread;
  ItemPropertiesDictionary m_ItemProperties;

  static void Describe(engine::Type<EquipmentHandler>& type);

  engine::Ref<EquipmentPhysicsHandler> EPhysicsHandler() const { return m_EquipmentPhysicsHandler; }
  engine::Ref<Brackfell::FPArmsHandler> FPArmsHandler() const { return m_FPArmsHandler; }
  engine::Ref<engine::SceneObject> ItemUseTransform() const { return m_ItemUseTransform; }
  const ItemPropertiesDictionary& ItemProperties() const { return m_ItemProperties; }
  /// Uses in the current sequence.
  int ContinuouslyUsedTimes() const { return m_ContinuouslyUsedTimes; }

  /// The item that is shown, or else the bare hands.
  engine::Ref<Brackfell::EquipmentItem> EquipmentItem() const;
  /// False before the first equip, and from death until the next.
  bool HasAttachedItem() const { return static_cast<bool>(m_AttachedEquipmentItem); }
  /// The inventory item in hand. While that is being put away, it is already the next one.
  std::shared_ptr<Items::Item> Item() const;
  engine::Ref<Brackfell::EquipmentItem> GetEquipmentItem(int itemId) const;
  bool ContainsEquipmentItem(int itemId) const { return m_EquipmentItems.contains(itemId); }

  /// An item that this rig cannot show leaves the hands bare.
  void EquipItem(std::shared_ptr<Items::Item> item);
  /// The item stays in view until the next one is equipped.
  void UnequipItem();
  /// Leaves nothing in view.
  void Reset();

  bool TryUse(bool continuously, int useType);
  std::vector<engine::Ray> GenerateItemUseRays(engine::Ref<Humanoid> humanoid, engine::Ref<engine::SceneObject> anchor,
                                               int raysAmount, float equipmentSpreadMod) const;
  /// Ends the sequence of uses, if there is one.
  void StopUsingItem();
  bool TryStartAim();
  void OnAimStop();
  bool TryStartReload();
  bool IsDoneReloading();
  void OnReloadStop();
  void OnGroundedChange(bool grounded);
  void SetCharacterMovementSpeed(float multiplier);

  void PlaySound(SoundPlayer& soundPlayer, float volume = 1,
                 ItemSelection::Method selectionMethod = ItemSelection::Method::RandomExcludeLast);
  /// These two play sounds that must outlast the item.
  void PlayPersistentAudio(SoundPlayer& soundPlayer, float volume = 1,
                           ItemSelection::Method selectionMethod = ItemSelection::Method::RandomExcludeLast);
  void PlayPersistentAudio(engine::Ref<engine::AudioClip> clip, float volume);
  /// The record is not copied, since it remembers its last clip: pass one of the item's settings.
  void PlayDelayedSound(DelayedSound& delayedSound);
  void PlayDelayedSounds(std::vector<DelayedSound>& delayedSounds);
  void ClearDelayedSounds() { m_QueuedSounds.clear(); }
  void ClearDelayedCamForces();

  /// These reach the animator of the shown item and that of the arms.
  void Animator_SetTrigger(engine::Name name);
  void Animator_SetBool(engine::Name name, bool value);
  void Animator_SetInteger(engine::Name name, int value);
  void Animator_SetFloat(engine::Name name, float value);

 private:
  /// A sound and the game time at which it is due.
  struct QueuedSound {
    Brackfell::DelayedSound* DelayedSound = nullptr;
    float PlayTime = 0;
  };

  void OnCreated() override;
  void OnFrame() override;
  void Adopt(engine::Ref<Brackfell::EquipmentItem> equipmentItem);
  void HideAttachedItem();
  float SpreadFactor(const Humanoid& humanoid) const;
  void PlayDueSounds();
  void ForEachAnimator(const auto& action) const;

  engine::Ref<EquipmentPhysicsHandler> m_EquipmentPhysicsHandler;
  engine::Ref<Brackfell::EquipmentItem> m_AttachedEquipmentItem;
  std::shared_ptr<Items::Item> m_AttachedItem;
  engine::Ref<Brackfell::EquipmentItem> m_Unarmed;
  engine::Ref<engine::AudioSource> m_AudioSource;
  engine::Ref<engine::AudioSource> m_PersistentAudioSource;
  int m_ContinuouslyUsedTimes = 0;
  float m_NextTimeCanUseItem = -1;
  std::vector<QueuedSound> m_QueuedSounds;
  std::unordered_map<int, engine::Ref<Brackfell::EquipmentItem>> m_EquipmentItems;  ///< By item id.
};

}  // namespace Brackfell
