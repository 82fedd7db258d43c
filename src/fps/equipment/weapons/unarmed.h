#pragma once

#include "fps/equipment/weapons/melee_weapon.h"

namespace Brackfell {

class UnarmedInfo;

/// The bare hands. They stay out of sight until a press raises the fists; the next presses punch.
class Unarmed : public MeleeWeapon {
 public:
  void Initialize(engine::Ref<EquipmentHandler> handler) override;
  void Equip(std::shared_ptr<Items::Item> item) override;
  void Unequip() override;
  bool TryUseOnce(const std::vector<engine::Ray>& rays, int useType) override;

  bool ArmsAreVisible() const { return m_ArmsAreVisible; }
  void ChangeArmsVisibility(bool show);

 private:
  void OnFrame() override;
  void OnStartFalling(bool grounded);
  void OnStartRunning();
  void OnStopRunning();
  void OnStartJumping();
  /// For as long as the first swing takes.
  void HoldPunchesBack();

  engine::Ref<UnarmedInfo> m_U;
  float m_NextTimeToHideArms = 1;
  bool m_ArmsAreVisible = false;
};

}  // namespace Brackfell
