#pragma once

#include <memory>
#include <vector>

#include "engine/math/geometry.h"
#include "fps/equipment/equipment_item.h"

namespace Brackfell {

class ThrowingWeaponInfo;

/// A grenade or bottle, which leaves the inventory as it leaves the hand.
class ThrowingWeapon : public EquipmentItem {
 public:
  /// The model in the hand.
  struct ThrowingWeaponSettings {
    engine::Ref<engine::SceneObject> FPObject;
    float ModelDisableDelay = 0.9F;  ///< Not applied: the settings asset has the delay that counts.

    static void Describe(engine::Type<ThrowingWeaponSettings>& type);
  };

  ThrowingWeaponSettings m_ThrowingWeaponSettings;

  static void Describe(engine::Type<ThrowingWeapon>& type);

  void Initialize(engine::Ref<EquipmentHandler> handler) override;
  void Equip(std::shared_ptr<Items::Item> item) override;
  bool TryUseOnce(const std::vector<engine::Ray>& rays, int useType) override;
  bool CanBeUsed() const override { return !m_IsThrown; }

 private:
  /// A throw that is cut short must not leave switching locked.
  void OnDisabled() override;
  engine::Routine Throw(std::shared_ptr<Items::Item> thrown);
  void Release();
  void GiveUp(const std::shared_ptr<Items::Item>& thrown) const;
  void ShowModel(bool shown) const;

  engine::Ref<ThrowingWeaponInfo> m_TW;
  bool m_IsThrown = false;
};

}  // namespace Brackfell
