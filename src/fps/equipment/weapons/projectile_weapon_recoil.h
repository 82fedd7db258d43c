#pragma once

#include <vector>

#include "fps/core/entity/player_component.h"
#include "fps/equipment/i_equipment_component.h"

namespace Brackfell {

struct RecoilForce;
class ProjectileWeapon;
class ProjectileWeaponRecoilInfo;

/// Kicks the weapon and the camera at every shot, turns the view while the fire lasts, and brings it back afterwards.
class ProjectileWeaponRecoil : public PlayerComponent, public IEquipmentComponent {
 public:
  engine::Ref<ProjectileWeaponRecoilInfo> m_RecoilInfo;

  static void Describe(engine::Type<ProjectileWeaponRecoil>& type);

  void Initialize(engine::Ref<EquipmentItem> item) override;
  void OnSelected() override;

 private:
  void OnFrame() override;
  void OnDisabled() override;

  // Kicks
  void AddImpulseRecoil(const std::vector<engine::Vec3>& points);
  void AddDryFireForce();
  void ChangeFireModeForce();
  void ApplyModelRecoilForce(const RecoilForce& force, float multiplier) const;
  void ApplyCamRecoilForce(const RecoilForce& force, float multiplier) const;
  float AimFactor() const;

  // The climb and the return
  void StartRecoil();
  void StopRecoil();
  void BeginReturn();
  void Climb();
  void Return();
  /// Takes the share `amount` off, stopping at zero.
  static void RemoveRecoil(engine::Vec2& recoil, float amount);

  engine::Ref<ProjectileWeapon> m_Weapon;
  bool m_AdditiveRecoilActive = false;
  bool m_RecoilControlActive = false;
  float m_RecoilStartTime = 0;
  engine::Vec2 m_RecoilToAdd;  ///< Pitch and yaw still to be given back.
  engine::Vec2 m_RecoilToAddStart;
  float m_RecoilFrameRemove = 0;  ///< Share of it given back a second.
  engine::RoutineHandle m_RecoilControlRoutine;
};

}  // namespace Brackfell
