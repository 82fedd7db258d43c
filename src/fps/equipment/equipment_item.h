#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "fps/core/entity/player_component.h"
#include "fps/equipment/rig/equipment_model_handler.h"

namespace engine {
class Animator;
}

namespace Brackfell {

class EquipmentAnimationInfo;
class EquipmentHandler;
class EquipmentItemInfo;
class EquipmentPhysicsInfo;

/// Base of everything that the player can hold. One stands for all inventory items of its name, so whatever must last
/// from one equip to the next belongs in the inventory item's properties.
class EquipmentItem : public PlayerComponent {
 public:
  /// What the item is made of.
  struct GeneralInfo {
    std::string CorrespondingItem;  ///< Its name in the item database.
    engine::Ref<EquipmentItemInfo> EquipmentInfo;
    engine::Ref<Brackfell::EquipmentAnimationInfo> EquipmentAnimationInfo;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<Brackfell::EquipmentPhysicsInfo> EquipmentPhysicsInfo;
    engine::Ref<engine::SceneObject> PhysicsPivot;  ///< What the view model sways round.
    EquipmentModelHandler EquipmentModel;

    static void Describe(engine::Type<GeneralInfo>& type);
  };

  /// What content can react to. The flags say whether the thing began or ended.
  struct GeneralEvents {
    engine::Event<bool> OnEquipped;
    engine::Event<bool> OnReload;
    engine::Event<bool> OnAim;
    engine::Event<> OnUse;  ///< At the moment that a use takes effect.
    engine::Event<> OnChangeUseMode;

    static void Describe(engine::Type<GeneralEvents>& type);
  };

  GeneralInfo m_GeneralInfo;
  GeneralEvents m_GeneralEvents;

  static void Describe(engine::Type<EquipmentItem>& type);

  engine::Ref<EquipmentHandler> EHandler() const { return handler; }
  engine::Ref<EquipmentItemInfo> EInfo() const { return m_GeneralInfo.EquipmentInfo; }
  engine::Ref<EquipmentAnimationInfo> EAnimation() const { return m_GeneralInfo.EquipmentAnimationInfo; }
  engine::Ref<EquipmentPhysicsInfo> EPhysics() const { return m_GeneralInfo.EquipmentPhysicsInfo; }
  engine::Ref<engine::SceneObject> PhysicsPivot() const { return m_GeneralInfo.PhysicsPivot; }
  EquipmentModelHandler& EModel() { return m_GeneralInfo.EquipmentModel; }
  engine::Ref<engine::Animator> Animator() const { return m_GeneralInfo.Animator; }
  const std::string& CorrespondingItemName() const { return m_GeneralInfo.CorrespondingItem; }

  /// Once, when the rig is created. The object may never have been active.
  virtual void Initialize(engine::Ref<EquipmentHandler> eHandler);
  /// `item` is empty for bare hands.
  virtual void Equip(std::shared_ptr<Items::Item> item);
  virtual void Unequip();

  /// The use type is 0 for the primary use and 1 for the alternate.
  virtual bool TryUseOnce(const std::vector<engine::Ray>& /*itemUseRays*/, int /*useType*/) { return false; }
  virtual bool TryUseContinuously(const std::vector<engine::Ray>& /*itemUseRays*/, int /*useType*/) { return false; }
  /// Round a sequence of uses.
  virtual void OnUseStart() {}
  virtual void OnUseEnd() {}
  virtual bool TryChangeUseMode() { return false; }
  /// Degrees.
  virtual float GetUseRaySpreadMod() const { return 1; }
  virtual float GetTimeBetweenUses() const { return m_UseThreshold; }
  virtual bool CanBeUsed() const { return true; }
  virtual int GetUseRaysAmount() const { return 1; }

  virtual bool TryStartReload() { return false; }
  /// Asked in every frame of a reload, which it may move on.
  virtual bool IsDoneReloading() { return false; }
  virtual void OnReloadStop() {}

  virtual bool CanAim() const;
  virtual void OnAimStart();
  virtual void OnAimStop();

 protected:
  static inline const engine::Name animHash_IdleIndex{"Idle Index"};
  static inline const engine::Name animHash_EquipSpeed{"Equip Speed"};
  static inline const engine::Name animHash_Equip{"Equip"};
  static inline const engine::Name animHash_Unequip{"Unequip"};
  static inline const engine::Name animHash_UnequipSpeed{"Unequip Speed"};

  /// Gives the arms this item's clips.
  void AssignArmAnimations() const;
  /// Dresses the model as `item` says and announces the equip: the last thing that `Equip` does.
  void Present(const std::shared_ptr<Items::Item>& item);

  float m_UseThreshold = 0.1F;  ///< Seconds between uses.
  float m_NextTimeCanUse = 0;
  float m_NextTimeCanAim = 0;

 private:
  engine::Ref<EquipmentHandler> handler;
};

}  // namespace Brackfell
