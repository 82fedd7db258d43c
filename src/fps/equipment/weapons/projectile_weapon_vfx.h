/*
 * Declares the component that listens to one weapon and spawns its effects at the scene objects
 * assigned here. The muzzle, the ejection points and the light may each be left unset, which
 * leaves out the effects that need them.
 */
#pragma once

#include <vector>

#include "fps/core/entity/player_component.h"
#include "fps/equipment/i_equipment_component.h"

namespace Brackfell {

class LightEffect;
class ProjectileWeapon;
class ProjectileWeaponVFXInfo;

/// Shows a weapon's shots: flash, light, tracers and casing, and the magazine that an empty reload drops.
class ProjectileWeaponVFX : public PlayerComponent, public IEquipmentComponent {
 public:
  // Registered as required, and used without a check.
  engine::Ref<ProjectileWeaponVFXInfo> m_VFXInfo;
  engine::Ref<engine::SceneObject> m_Muzzle;
  engine::Ref<engine::SceneObject> m_CasingEjectionPoint;
  engine::Ref<engine::SceneObject> m_MagazineEjectionPoint;
  engine::Ref<LightEffect> m_LightEffect;

  static void Describe(engine::Type<ProjectileWeaponVFX>& type);

  void Initialize(engine::Ref<EquipmentItem> item) override;
  void OnSelected() override;

 private:
  void OnDisabled() override;
  void SpawnEffects(const std::vector<engine::Vec3>& hitPoints);
  void SpawnTracers(const std::vector<engine::Vec3>& hitPoints) const;
  void SpawnMuzzleFlash() const;
  void EjectCasing() const;
  void SpawnMagazine();
  void EjectMagazine() const;

  // Set by Initialize and unset until then; the listeners added in OnSelected depend on it.
  engine::Ref<ProjectileWeapon> m_Weapon;
};

}  // namespace Brackfell
