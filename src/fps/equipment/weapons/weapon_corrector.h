#pragma once

#include <vector>

#include "fps/equipment/i_equipment_component.h"
#include "fps/equipment/weapons/projectile_weapon.h"

namespace Brackfell {

class CartridgeObject;

/// Keeps a firearm's model true to its magazine, on top of the animation.
class WeaponCorrector : public engine::Component, public IEquipmentComponent {
 public:
  /// Parts that stay back while the magazine is empty. Every clip must pose them, or the offsets add up.
  struct MovingPartsCorrector {
    /// A slide or bolt, and its offset from the animated pose.
    struct MovingPart {
      engine::Ref<engine::SceneObject> MovingPartTransform;
      engine::Vec3 EmptyPosition;
      engine::Vec3 EmptyRotation;

      static void Describe(engine::Type<MovingPart>& type);
    };

    float MoveDelay = 0.1F;  ///< Seconds after the last shot.
    std::vector<MovingPart> MovingParts;

    static void Describe(engine::Type<MovingPartsCorrector>& type);
  };

  /// The rounds that are seen in the model.
  struct CartridgeCorrector {
    std::vector<engine::Ref<CartridgeObject>> Cartridges;  ///< Made from the template, if there is one.
    engine::Ref<CartridgeObject> CartridgeTemplate;
    std::vector<engine::Ref<engine::SceneObject>> CartridgeTransforms;  ///< The last is fired first.
    bool ReloadReverseOrderUpdate = false;                              ///< Not applied: all turn loaded together.
    float ReloadUpdateDelay = 0.5F;                                     ///< Seconds into a reload.

    static void Describe(engine::Type<CartridgeCorrector>& type);
  };

  MovingPartsCorrector m_MovingPartsCorrector;
  CartridgeCorrector m_CartridgeCorrector;

  static void Describe(engine::Type<WeaponCorrector>& type);

  void Initialize(engine::Ref<EquipmentItem> item) override;
  void OnSelected() override;

 protected:
  virtual void OnAmmoChanged(ProjectileWeapon::AmmoInfo ammo);
  virtual void OnReload();
  void OnLateFrame() override;
  bool IsReloading() const;
  /// Whether the magazine has come to this state by a shot.
  bool WasFired(ProjectileWeapon::AmmoInfo ammo) const;

 private:
  void OnDisabled() override;
  void ShowMagazine(int rounds);
  void ShowLoadedCartridges(int count);
  void UpdateMovingParts() const;

  engine::Ref<ProjectileWeapon> m_Weapon;
  float m_CanUpdateMovingPartsTime = 0;
  bool m_UpdateMovingParts = false;
};

}  // namespace Brackfell
